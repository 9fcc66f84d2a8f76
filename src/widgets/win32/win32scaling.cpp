/*
 * Finds a window's DPI, scales the design's 96-dpi sizes to it, and makes and caches the fonts the
 * controls use. Where user32 exports the per-window DPI functions they answer; otherwise the
 * screen's DPI and the classic functions stand in. TScaling picks its face once, at construction,
 * and Font makes each (bold, size) font the first time it is asked for, keeping it until the cache
 * is dropped. TDpiChange moves the cache aside and sets the new DPI, so later Font calls build
 * fresh fonts while the old ones are deleted only when its scope ends.
 */
#include "widgets/win32/win32scaling.h"

#include "platform/wide.h"

namespace zk::win32 {

namespace {

// GetProcAddress hands every function out under one type; the real one is known here.
template <typename Function>
Function Lookup(const char* name) {
  // A name user32 does not export yields null, which each caller tests before calling.
  const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32"), name);
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

// The per-window DPI functions of Windows 10 (1607 on): looked up at run time, since importing
// them keeps the program from starting on older Windows, where the system's DPI is every
// window's and the classic functions already answer for it.
struct TDpiFunctions {
  using TGetDpiForWindow = UINT(WINAPI*)(HWND);
  using TAdjustWindowRectExForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  using TGetSystemMetricsForDpi = int(WINAPI*)(int, UINT);
  TGetDpiForWindow getDpiForWindow = Lookup<TGetDpiForWindow>("GetDpiForWindow");
  TAdjustWindowRectExForDpi adjustWindowRectExForDpi =
      Lookup<TAdjustWindowRectExForDpi>("AdjustWindowRectExForDpi");
  TGetSystemMetricsForDpi getSystemMetricsForDpi =
      Lookup<TGetSystemMetricsForDpi>("GetSystemMetricsForDpi");

  static const TDpiFunctions& Get() {
    // Looked up once, on the first call, and shared after.
    static const TDpiFunctions functions;
    return functions;
  }
};

bool Installed(const std::string& family) {
  LOGFONTW wanted = {};
  wanted.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(wanted.lfFaceName, Widen(family).c_str(), LF_FACESIZE);
  bool present = false;
  HDC dc = GetDC(nullptr);
  // The callback sets the flag and returns 0, which stops the enumeration at the first matching
  // face.
  EnumFontFamiliesExW(
      dc, &wanted,
      [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) -> int {
        *reinterpret_cast<bool*>(found) = true;
        return 0;
      },
      reinterpret_cast<LPARAM>(&present), 0);
  ReleaseDC(nullptr, dc);
  return present;
}

}  // namespace

int DpiOf(HWND window) {
  if (const auto getDpiForWindow = TDpiFunctions::Get().getDpiForWindow)
    return static_cast<int>(getDpiForWindow(window));
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi;
}

SIZE OuterSize(int width, int height, DWORD style, int dpi) {
  // The client size is scaled before the frame is added: 400 x 300 at 144 dpi gives 600 x 450.
  RECT frame = {0, 0, MulDiv(width, dpi, kDesignDpi), MulDiv(height, dpi, kDesignDpi)};
  if (const auto adjust = TDpiFunctions::Get().adjustWindowRectExForDpi)
    adjust(&frame, style, FALSE, 0, static_cast<UINT>(dpi));
  else
    AdjustWindowRectEx(&frame, style, FALSE, 0);
  // The adjusted frame's left and top are negative, so the size is taken from both edges.
  return {frame.right - frame.left, frame.bottom - frame.top};
}

TScaling::TScaling(const TForm& form) : pixelSize_(form.FontPixelSize) {
  base_.lfCharSet = DEFAULT_CHARSET;
  base_.lfWeight = FW_NORMAL;
  // An empty family means no choice is installed, and the system's message font is used instead.
  const std::string family = ChooseFontFamily(form.FontFamily, Installed);
  if (!family.empty()) {
    lstrcpynW(base_.lfFaceName, Widen(family).c_str(), LF_FACESIZE);
  } else {
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    lstrcpynW(base_.lfFaceName, metrics.lfMessageFont.lfFaceName, LF_FACESIZE);
  }
}

TScaling::~TScaling() {
  for (const auto& [key, font] : fonts_) DeleteObject(font);
}

TBounds TScaling::Scaled(const TBounds& b) const {
  const int left = Scale(b.Left);
  const int top = Scale(b.Top);
  // Left 2, Width 2 at 120 dpi: left 3, right Scale(4) = 5, width 2; a neighbour at design 4
  // starts at 5, whereas scaling the width alone would give 3 and overlap it.
  return {left, top, Scale(b.Left + b.Width) - left, Scale(b.Top + b.Height) - top};
}

int TScaling::SystemMetric(int index) const {
  const auto forDpi = TDpiFunctions::Get().getSystemMetricsForDpi;
  return forDpi ? forDpi(index, static_cast<UINT>(dpi_)) : GetSystemMetrics(index);
}

HFONT TScaling::Font(bool bold, int pixelSize) {
  // A pixel size of 0 takes the form's.
  const int size = pixelSize ? pixelSize : pixelSize_;
  const auto key = std::make_pair(bold, size);
  const auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  LOGFONTW lf = base_;
  // A negative height asks GDI for the character height rather than the cell height.
  lf.lfHeight = -Scale(size);
  lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  return fonts_[key] = CreateFontIndirectW(&lf);
}

TDpiChange::TDpiChange(TScaling& scaling, int dpi) : old_(std::move(scaling.fonts_)) {
  // A moved-from map is only valid, not known to be empty, so it is cleared before new fonts go
  // in.
  scaling.fonts_.clear();
  scaling.dpi_ = dpi;
}

TDpiChange::~TDpiChange() {
  for (const auto& [key, font] : old_) DeleteObject(font);
}

}  // namespace zk::win32
