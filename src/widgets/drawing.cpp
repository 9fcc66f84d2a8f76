/*
 * Feeds a drawing to a backend painter one primitive at a time; within each kind the vector's
 * order holds.
 */
#include "widgets/drawing.h"

namespace zk {

void PaintDrawing(const TDrawing& drawing, IDrawingPainter& painter) {
  painter.Ground(drawing.Ground);
  for (const TDrawDot& dot : drawing.Dots) painter.Dot(dot);
  for (const TDrawLine& line : drawing.Lines) painter.Line(line);
  for (const TDrawText& text : drawing.Texts) painter.Text(text);
}

}  // namespace zk
