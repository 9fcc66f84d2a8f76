// The controls that hold controls: the page control (a tab control, TCN_SELCHANGE on a user's
// pick only), its pages and the group box, both windows of our own class that hand their
// children's notifications on.

#include "platform/wide.h"
#include "widgets/win32/win32controls.h"

namespace zk::win32 {

namespace {

// Sets (or, with TCM_INSERTITEMW, adds) the text of a tab.
void SetTabText(HWND tabs, UINT message, int index, std::wstring text) {
  TCITEMW item = {};
  item.mask = TCIF_TEXT;
  item.pszText = text.data();
  SendMessageW(tabs, message, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

}  // namespace

// A tab for each page; the page's peer shows its caption there from then on.
void TPageControlPeer::Create(HWND parent) {
  window_ = CreateChild(WC_TABCONTROLW, L"", WS_TABSTOP | WS_CLIPCHILDREN, parent);
  for (const auto& page : model_.Children())
    SetTabText(window_, TCM_INSERTITEMW, model_.IndexOf(page.get()), Widen(page->Caption()));
}

// The tabs take their size from their padding (the control's own at 96 dpi) when the font is
// set; the pages fill the display area below them.
void TPageControlPeer::Place() {
  const TScaling& scaling = host_.Scaling();
  SendMessageW(window_, TCM_SETPADDING, 0, MAKELPARAM(scaling.Scale(6), scaling.Scale(3)));
  TWin32Peer::Place();
  RECT area;
  GetClientRect(window_, &area);
  TabCtrl_AdjustRect(window_, FALSE, &area);
  for (const auto& page : model_.Children()) {
    const auto* peer = static_cast<const TWin32Peer*>(page->Peer());
    if (!peer) continue;  // not realised yet: they are all placed once they are
    MoveWindow(peer->Window(), area.left, area.top, area.right - area.left, area.bottom - area.top,
               FALSE);
  }
}

bool TPageControlPeer::Notify(const NMHDR& header, LRESULT& result) {
  if (header.code != TCN_SELCHANGE) return false;
  model_.UserSelectPage(static_cast<int>(SendMessageW(window_, TCM_GETCURSEL, 0, 0)));
  result = 0;
  return true;
}

void TPageControlPeer::SyncOwn() {
  SendMessageW(window_, TCM_SETCURSEL, static_cast<WPARAM>(model_.ActivePageIndex()), 0);
  for (const auto& page : model_.Children())
    if (auto* peer = page->Peer()) peer->Sync();
}

void TTabSheetPeer::Create(HWND parent) {
  window_ = CreateChild(kContainerClass, Widen(model_.Caption()), WS_CLIPSIBLINGS, parent,
                        WS_EX_CONTROLPARENT);
}

bool TTabSheetPeer::Shown() const {
  return model_.Visible() &&
         static_cast<const TPageControl*>(model_.Parent())->IsActivePage(&model_);
}

void TTabSheetPeer::ShowCaption(const std::wstring& caption) {
  const auto& pages = static_cast<const TPageControl&>(*model_.Parent());
  SetTabText(GetParent(window_), TCM_SETITEMW, pages.IndexOf(&model_), caption);
}

void TTabSheetPeer::RealiseChildren() {
  if (Shown()) {
    TWin32Peer::RealiseChildren();
  } else {
    deferred_ = true;
    host_.Defer(*this);
  }
}

void TTabSheetPeer::RealiseDeferred() {
  if (!deferred_) return;
  deferred_ = false;
  host_.Undefer(*this);
  TWin32Peer::RealiseChildren();
}

void TTabSheetPeer::SyncOwn() {
  if (Shown()) RealiseDeferred();
}

void TGroupBoxPeer::Create(HWND parent) {
  window_ = CreateChild(kContainerClass, Widen(model_.Caption()), WS_CLIPSIBLINGS, parent,
                        WS_EX_CONTROLPARENT);
}

bool TGroupBoxPeer::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window_, &ps);
  RECT rc;
  GetClientRect(window_, &rc);
  FillRect(dc, &rc, host_.FaceBrush());
  {
    const TSelected font(dc, host_.Scaling().Font(model_));
    TEXTMETRICW tm;
    GetTextMetricsW(dc, &tm);
    RECT frame = rc;
    frame.top = tm.tmHeight / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    const std::wstring caption = Widen(model_.Caption());
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    SetBkMode(dc, OPAQUE);
    SetTextColor(dc, model_.Font().Color != kDefaultColor ? ToColorRef(model_.Font().Color)
                                                          : GetSysColor(COLOR_BTNTEXT));
    TextOutW(dc, host_.Scaling().Scale(8), 0, caption.c_str(), static_cast<int>(caption.size()));
  }
  EndPaint(window_, &ps);
  return true;
}

}  // namespace zk::win32
