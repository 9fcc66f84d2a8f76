// The controls that hold a value: the track bar (it reports a move to its parent as WM_HSCROLL),
// the spin edit (an edit beside an up-down control, whose UDN_DELTAPOS steps the model) and the
// drop-down list (CBN_SELCHANGE on a user's pick only, never on CB_SETCURSEL) and the open list
// (LBN_SELCHANGE likewise, for a click and for the arrow keys).

#include <string>

#include "platform/wide.h"
#include "widgets/win32/win32controls.h"

namespace zk::win32 {

namespace {

// Sizes of our own, like the design's bounds, at 96 dpi.
constexpr int kSpinButtonWidth = 16;
constexpr int kComboListHeight = 240;

}  // namespace

void TTrackBarPeer::Create(HWND parent) {
  const DWORD ticks = model_.Ticks() ? TBS_AUTOTICKS | TBS_BOTTOM : TBS_NOTICKS;
  window_ =
      CreateChild(TRACKBAR_CLASSW, L"", WS_TABSTOP | TBS_HORZ | TBS_FIXEDLENGTH | ticks, parent);
  SendMessageW(window_, TBM_SETRANGEMIN, FALSE, model_.Min());
  SendMessageW(window_, TBM_SETRANGEMAX, FALSE, model_.Max());
  SendMessageW(window_, TBM_SETTICFREQ, 1, 0);
  SendMessageW(window_, TBM_SETPAGESIZE, 0, 1);
}

void TTrackBarPeer::Place() {
  SendMessageW(window_, TBM_SETTHUMBLENGTH,
               static_cast<WPARAM>(host_.Scaling().Scale(TTrackBar::ThumbLength)), 0);
  TWin32Peer::Place();
}

bool TTrackBarPeer::Scrolled() {
  model_.UserSetPosition(static_cast<int>(SendMessageW(window_, TBM_GETPOS, 0, 0)));
  return true;
}

void TTrackBarPeer::SyncOwn() {
  SendMessageW(window_, TBM_SETPOS, TRUE, model_.Position());
}

void TSpinEditPeer::Create(HWND parent) {
  window_ =
      CreateChild(L"EDIT", L"", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, parent, WS_EX_CLIENTEDGE);
  SetWindowSubclass(window_, EditProc, 1, reinterpret_cast<DWORD_PTR>(this));
  arrows_ = CreateChild(UPDOWN_CLASSW, L"", UDS_ARROWKEYS, parent);
  // A position in the middle, so that either arrow reports a step.
  SendMessageW(arrows_, UDM_SETRANGE32, 0, 100);
  SendMessageW(arrows_, UDM_SETPOS32, 0, 50);
}

void TSpinEditPeer::Place() {
  TScaling& scaling = host_.Scaling();
  ApplyFont();
  SendMessageW(arrows_, WM_SETFONT, reinterpret_cast<WPARAM>(scaling.Font(model_)), FALSE);
  TBounds b = scaling.Scaled(model_.Bounds());
  const int arrows = scaling.Scale(kSpinButtonWidth);
  MoveWindow(arrows_, b.Left + b.Width - arrows, b.Top, arrows, b.Height, FALSE);
  b.Width -= arrows;
  MoveTo(b);
}

bool TSpinEditPeer::Notify(const NMHDR& header, LRESULT& result) {
  if (header.code != UDN_DELTAPOS) return false;
  const auto& delta = reinterpret_cast<const NMUPDOWN&>(header);
  model_.UserStep(delta.iDelta > 0 ? 1 : -1);
  result = TRUE;  // the arrows keep no position of their own
  return true;
}

void TSpinEditPeer::SyncOwn() {
  SetWindowTextW(window_, std::to_wstring(model_.Value()).c_str());
}

// The number takes no typing: only the Up and Down keys step it.
LRESULT CALLBACK TSpinEditPeer::EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR data) {
  auto* peer = reinterpret_cast<TSpinEditPeer*>(data);
  switch (message) {
    case WM_KEYDOWN:
      if (wParam == VK_UP || wParam == VK_DOWN) {
        peer->model_.UserStep(wParam == VK_UP ? 1 : -1);
        return 0;
      }
      if (wParam == VK_DELETE || wParam == VK_PRIOR || wParam == VK_NEXT) return 0;
      break;
    case WM_CHAR:
      if (wParam == VK_TAB || wParam == VK_RETURN || wParam == VK_ESCAPE) break;
      return 0;
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case WM_MOUSEWHEEL:
      return 0;
    case WM_GETDLGCODE:
      return DefSubclassProc(hwnd, message, wParam, lParam) | DLGC_WANTARROWS;
    default:
      break;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

void TComboBoxPeer::Create(HWND parent) {
  window_ = CreateChild(WC_COMBOBOXW, L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, parent);
}

void TComboBoxPeer::Place() {
  ApplyFont();
  TBounds b = host_.Scaling().Scaled(model_.Bounds());
  b.Height += host_.Scaling().Scale(kComboListHeight);  // a drop-down's height includes its list
  MoveTo(b);
}

bool TComboBoxPeer::Command(WORD code) {
  if (code != CBN_SELCHANGE) return false;
  model_.UserPick(static_cast<int>(SendMessageW(window_, CB_GETCURSEL, 0, 0)));
  return true;
}

void TComboBoxPeer::SyncOwn() {
  if (shownItems_ != model_.Items()) {
    SendMessageW(window_, CB_RESETCONTENT, 0, 0);
    for (const std::string& item : model_.Items())
      SendMessageW(window_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
    shownItems_ = model_.Items();
  }
  SendMessageW(window_, CB_SETCURSEL, static_cast<WPARAM>(model_.ItemIndex()), 0);
  SendMessageW(window_, CB_SETMINVISIBLE, static_cast<WPARAM>(model_.DropDownCount), 0);
}

void TListBoxPeer::Create(HWND parent) {
  window_ =
      CreateChild(L"LISTBOX", L"", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                  parent, WS_EX_CLIENTEDGE);
}

bool TListBoxPeer::Command(WORD code) {
  if (code != LBN_SELCHANGE) return false;
  model_.UserPick(static_cast<int>(SendMessageW(window_, LB_GETCURSEL, 0, 0)));
  return true;
}

void TListBoxPeer::SyncOwn() {
  const std::vector<std::string>& items = model_.Items();
  const std::size_t kept = KeptItems(shownItems_, items);
  if (kept == 0) SendMessageW(window_, LB_RESETCONTENT, 0, 0);
  for (std::size_t i = kept; i < items.size(); ++i)
    SendMessageW(window_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(items[i]).c_str()));
  shownItems_ = items;
  SendMessageW(window_, LB_SETCURSEL, static_cast<WPARAM>(model_.ItemIndex()), 0);
}

}  // namespace zk::win32
