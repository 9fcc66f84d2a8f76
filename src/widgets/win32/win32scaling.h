#pragma once
// Screen scaling of the Win32 backend: the window's DPI, the design's 96-dpi pixels scaled to it,
// and the fonts at it. Every size of the design and every size of the backend's own goes
// through here; the models keep the design's bounds.
//
// Windows 10 (1607 on) gives each window the DPI of its screen and tells it when that changes
// (WM_DPICHANGED); older Windows has one DPI for the whole system.

#include "platform/winapi.h"

#include <map>
#include <string>
#include <utility>

#include "widgets/controls.h"

namespace zk::win32 {

inline constexpr int kDesignDpi = 96;

// The DPI a window is shown at.
int DpiOf(HWND window);
// The outer size of a window of `style` whose client area is `width` x `height` at `dpi`.
SIZE OuterSize(int width, int height, DWORD style, int dpi);

// The window's DPI and its fonts. A font is made the first time a control asks for it.
class TScaling {
 public:
  // The design's family where the system has it (else the one the widgets layer picks, else the
  // system's message font) at the form's pixel size.
  explicit TScaling(const TForm& form);
  ~TScaling();
  TScaling(const TScaling&) = delete;
  TScaling& operator=(const TScaling&) = delete;

  int Dpi() const { return dpi_; }
  int Scale(int designPixels) const { return MulDiv(designPixels, dpi_, kDesignDpi); }
  double Scale(double designPixels) const { return designPixels * dpi_ / kDesignDpi; }
  // Each edge on its own, so that controls which meet in the design still meet.
  TBounds Scaled(const TBounds& design) const;
  // A system metric at this DPI.
  int SystemMetric(int index) const;
  // The window's font, bold or not, at a design pixel size (0: the window's own).
  HFONT Font(bool bold, int pixelSize);
  HFONT Font(const TControl& control) {
    return Font(control.Font().Bold, control.Font().PixelSize);
  }

 private:
  friend class TDpiChange;
  int dpi_ = kDesignDpi;
  int pixelSize_;
  LOGFONTW base_ = {};
  std::map<std::pair<bool, int>, HFONT> fonts_;  // (bold, design pixel size) -> font at dpi_
};

// A change of the window's DPI, for the scope of putting every control at its new size: the
// fonts of the old DPI stay until the scope ends, since the controls still use them until then.
class TDpiChange {
 public:
  TDpiChange(TScaling& scaling, int dpi);
  ~TDpiChange();
  TDpiChange(const TDpiChange&) = delete;
  TDpiChange& operator=(const TDpiChange&) = delete;

 private:
  std::map<std::pair<bool, int>, HFONT> old_;
};

}  // namespace zk::win32
