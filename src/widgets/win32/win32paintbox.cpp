// The paint box: a window of our own class that paints the model's drawing, scaled to the
// window's DPI, off screen first and then put on at once (no flicker while the map is redrawn).

#include <algorithm>
#include <string>

#include "platform/wide.h"
#include "widgets/win32/win32controls.h"

namespace zk::win32 {

namespace {

// The drawing's primitives with GDI, in the window's pixels.
class TGdiPainter : public IDrawingPainter {
 public:
  TGdiPainter(HDC dc, const RECT& area, TScaling& scaling)
      : dc_(dc), area_(area), scaling_(scaling) {}

  void Ground(std::uint32_t colour) override {
    HBRUSH ground = CreateSolidBrush(ToColorRef(colour));
    FillRect(dc_, &area_, ground);
    DeleteObject(ground);
  }
  void Dot(const TDrawDot& dot) override {
    HBRUSH brush = CreateSolidBrush(ToColorRef(dot.Colour));
    {
      const TSelected noPen(dc_, GetStockObject(NULL_PEN));
      const TSelected fill(dc_, brush);
      Ellipse(dc_, At(dot.Centre.X - dot.Radius), At(dot.Centre.Y - dot.Radius),
              At(dot.Centre.X + dot.Radius) + 1, At(dot.Centre.Y + dot.Radius) + 1);
    }
    DeleteObject(brush);
  }
  void Line(const TDrawLine& line) override {
    HPEN pen = CreatePen(PS_SOLID, std::max(1, At(line.Width)), ToColorRef(line.Colour));
    {
      const TSelected selected(dc_, pen);
      MoveToEx(dc_, At(line.From.X), At(line.From.Y), nullptr);
      LineTo(dc_, At(line.To.X), At(line.To.Y));
    }
    DeleteObject(pen);
  }
  void Text(const TDrawText& text) override {
    const TSelected font(dc_, scaling_.Font(text.Bold, text.PixelSize));
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, ToColorRef(text.Colour));
    const std::wstring wide = Widen(text.Text);
    TextOutW(dc_, At(text.Place.X), At(text.Place.Y), wide.c_str(), static_cast<int>(wide.size()));
  }

 private:
  int At(double designPixels) const { return static_cast<int>(scaling_.Scale(designPixels) + 0.5); }
  HDC dc_;
  RECT area_;
  TScaling& scaling_;
};

}  // namespace

void TPaintBoxPeer::Create(HWND parent) {
  window_ = CreateChild(kContainerClass, L"", 0, parent);
}

bool TPaintBoxPeer::Paint() {
  PAINTSTRUCT ps;
  HDC screen = BeginPaint(window_, &ps);
  RECT rc;
  GetClientRect(window_, &rc);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, rc.right, rc.bottom);
  {
    const TSelected selected(dc, bitmap);
    TGdiPainter painter(dc, rc, host_.Scaling());
    PaintDrawing(model_.Drawing(), painter);
    BitBlt(screen, 0, 0, rc.right, rc.bottom, dc, 0, 0, SRCCOPY);
  }
  DeleteObject(bitmap);
  DeleteDC(dc);
  EndPaint(window_, &ps);
  return true;
}

}  // namespace zk::win32
