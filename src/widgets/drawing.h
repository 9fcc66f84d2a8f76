#pragma once
// A drawing that a window shows as it is: lines, dots and texts in the drawing's own pixels (the
// design's, at 96 dpi), on a ground of one colour. Made once, without a toolkit; each backend
// only paints it, scaled as it scales the design.

#include <cstdint>
#include <string>
#include <vector>

namespace zk {

struct TDrawPoint {
  double X = 0;
  double Y = 0;
};

struct TDrawLine {
  TDrawPoint From;
  TDrawPoint To;
  std::uint32_t Colour = 0xFFFFFF;  // 0xRRGGBB
  double Width = 1;
};

// A filled circle.
struct TDrawDot {
  TDrawPoint Centre;
  double Radius = 1;
  std::uint32_t Colour = 0xFFFFFF;
};

// One line of text; Place is the top left corner of its box.
struct TDrawText {
  TDrawPoint Place;
  std::string Text;
  std::uint32_t Colour = 0xFFFFFF;
  bool Bold = false;
  int PixelSize = 0;  // 0: the window's font size
};

struct TDrawing {
  std::uint32_t Ground = 0x000000;
  std::vector<TDrawDot> Dots;
  std::vector<TDrawLine> Lines;
  std::vector<TDrawText> Texts;
};

// A backend's painter: each primitive in the drawing's own pixels, scaled as the backend scales
// the design.
class IDrawingPainter {
 public:
  virtual ~IDrawingPainter() = default;
  virtual void Ground(std::uint32_t colour) = 0;
  virtual void Dot(const TDrawDot& dot) = 0;
  virtual void Line(const TDrawLine& line) = 0;
  virtual void Text(const TDrawText& text) = 0;
};

// Paints the ground, then the dots, the lines and the texts, each over what came before: a
// wall's line crosses a monster's dot, and a start's number stays readable over both.
void PaintDrawing(const TDrawing& drawing, IDrawingPainter& painter);

}  // namespace zk
