// The buttons: a push button and a check box (the radio button is all TCheckablePeer). Each
// reports a click to its parent as BN_CLICKED.

#include "platform/wide.h"
#include "widgets/win32/win32controls.h"

namespace zk::win32 {

void TButtonPeer::Create(HWND parent) {
  // A caption in a colour of its own needs a button that draws itself.
  const bool coloured = model_.Font().Color != kDefaultColor;
  window_ = CreateChild(L"BUTTON", Widen(model_.Caption()),
                        WS_TABSTOP | (coloured ? BS_OWNERDRAW : BS_PUSHBUTTON), parent);
}

bool TButtonPeer::Command(WORD code) {
  if (code != BN_CLICKED) return false;
  static_cast<TButton&>(model_).Click();
  return true;
}

bool TButtonPeer::DrawItem(const DRAWITEMSTRUCT& item) {
  if (item.CtlType != ODT_BUTTON) return false;
  TScaling& scaling = host_.Scaling();
  RECT rc = item.rcItem;
  const bool pushed = (item.itemState & ODS_SELECTED) != 0;
  DrawFrameControl(item.hDC, &rc, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
  const std::wstring text = Widen(model_.Caption());
  SetBkMode(item.hDC, TRANSPARENT);
  const bool enabled = (item.itemState & ODS_DISABLED) == 0;
  SetTextColor(item.hDC, enabled ? ToColorRef(model_.Font().Color) : GetSysColor(COLOR_GRAYTEXT));
  if (pushed) OffsetRect(&rc, 1, 1);
  {
    const TSelected font(item.hDC, scaling.Font(model_));
    DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &rc,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  if (item.itemState & ODS_FOCUS) {
    RECT focus = item.rcItem;
    InflateRect(&focus, -scaling.Scale(4), -scaling.Scale(4));
    DrawFocusRect(item.hDC, &focus);
  }
  return true;
}

// What the caption needs in the design's 96-dpi pixels (the box, its gap and a margin, and the
// text in the window's font, rounded up) decides the width; the model says how far it may go.
void TCheckBoxPeer::Place() {
  ApplyFont();
  const TScaling& scaling = host_.Scaling();
  const int pixels = scaling.SystemMetric(SM_CXMENUCHECK) + scaling.Scale(12) + CaptionSize().cx;
  const int needed = (pixels * kDesignDpi + scaling.Dpi() - 1) / scaling.Dpi();
  TBounds design = model_.Bounds();
  design.Width = model_.WidthForCaption(needed);
  MoveTo(scaling.Scaled(design));
}

}  // namespace zk::win32
