/*
 * Gives every Win32 peer its shared behaviour: placing a control at the window's DPI, showing the
 * model's common state, and answering colour and caption-size queries. Sync raises the host's
 * syncing flag around SyncCommon and SyncOwn, so what the control reports while its state is set
 * reaches no model. SyncCommon remembers the caption, bounds and font it last showed, and
 * re-places and repaints the control only when one of them changed after the first sync.
 */
#include "widgets/win32/win32peer.h"

#include "platform/wide.h"

namespace zk::win32 {

const wchar_t* const kContainerClass = L"ZebKinSetupContainer";

namespace {

bool operator!=(const TBounds& a, const TBounds& b) {
  return a.Left != b.Left || a.Top != b.Top || a.Width != b.Width || a.Height != b.Height;
}

bool operator!=(const TFontTraits& a, const TFontTraits& b) {
  return a.Bold != b.Bold || a.PixelSize != b.PixelSize || a.Color != b.Color;
}

}  // namespace

void TWin32Peer::Place() {
  ApplyFont();
  MoveTo(host_.Scaling().Scaled(model_.Bounds()));
}

void TWin32Peer::ApplyFont() const {
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(host_.Scaling().Font(model_)), FALSE);
}

void TWin32Peer::MoveTo(const TBounds& b) const {
  MoveWindow(window_, b.Left, b.Top, b.Width, b.Height, FALSE);
}

void TWin32Peer::Sync() {
  // Restoring the previous value rather than clearing it keeps the flag raised when one Sync runs
  // inside another.
  const bool was = host_.syncing_;
  host_.syncing_ = true;
  SyncCommon();
  SyncOwn();
  host_.syncing_ = was;
}

// The states every kind has; each touched only when it changed since the last time.
void TWin32Peer::SyncCommon() {
  // Enabled and shown state go to each of the control's windows on every call, not only on a
  // change.
  for (HWND window : Windows()) {
    EnableWindow(window, model_.Enabled());
    ShowWindow(window, Shown() ? SW_SHOWNA : SW_HIDE);
  }
  const bool captionChanged = caption_ != model_.Caption();
  if (first_ || captionChanged) ShowCaption(Widen(model_.Caption()));
  caption_ = model_.Caption();
  // Realising placed the control already; a label or a check box sizes to its caption.
  if (!first_ && (captionChanged || bounds_ != model_.Bounds() || font_ != model_.Font())) {
    Place();
    InvalidateRect(window_, nullptr, TRUE);
  }
  bounds_ = model_.Bounds();
  font_ = model_.Font();
  first_ = false;
}

void TWin32Peer::Repaint() {
  InvalidateRect(window_, nullptr, TRUE);
  UpdateWindow(window_);
}

HBRUSH TWin32Peer::Colours(HDC dc) {
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  // With kDefaultColor the context keeps the system's text colour.
  if (model_.Font().Color != kDefaultColor) SetTextColor(dc, ToColorRef(model_.Font().Color));
  return host_.FaceBrush();
}

SIZE TWin32Peer::CaptionSize() const {
  const std::wstring caption = Widen(model_.Caption());
  HWND parent = GetParent(window_);
  HDC dc = GetDC(parent);
  SIZE size = {};
  {
    // The control's font is selected into a context of the parent only for the measurement and
    // deselected before the context is released.
    const TSelected font(dc, host_.Scaling().Font(model_));
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
  }
  ReleaseDC(parent, dc);
  return size;
}

}  // namespace zk::win32
