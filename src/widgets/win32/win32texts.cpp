// The controls of text: a label (STATIC, sized to its caption), an edit (EN_CHANGE on every
// change of its text, ours included, hence the host's Syncing), the memo (a multi-line EDIT) and
// the status bar (one panel that spans it).

#include <string>

#include "platform/wide.h"
#include "widgets/win32/win32controls.h"

namespace zk::win32 {

void TLabelPeer::Create(HWND parent) {
  window_ = CreateChild(L"STATIC", Widen(model_.Caption()), SS_LEFT | SS_NOPREFIX, parent);
}

void TLabelPeer::Place() {
  ApplyFont();
  TBounds b = host_.Scaling().Scaled(model_.Bounds());
  const SIZE size = CaptionSize();
  b.Width = size.cx;
  b.Height = size.cy;
  MoveTo(b);
}

void TEditPeer::Create(HWND parent) {
  window_ = CreateChild(L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, parent, WS_EX_CLIENTEDGE);
}

bool TEditPeer::Command(WORD code) {
  if (code != EN_CHANGE) return false;
  const int length = GetWindowTextLengthW(window_);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window_, text.data(), length + 1)));
  model_.UserSetText(Narrow(text));
  return true;
}

// Set only when it differs: a new text puts the caret back at the start.
void TEditPeer::SyncOwn() {
  const std::wstring text = Widen(model_.Text());
  const int length = GetWindowTextLengthW(window_);
  std::wstring shown(static_cast<std::size_t>(length) + 1, L'\0');
  shown.resize(static_cast<std::size_t>(GetWindowTextW(window_, shown.data(), length + 1)));
  if (shown != text) SetWindowTextW(window_, text.c_str());
}

void TMemoPeer::Create(HWND parent) {
  std::string text;
  for (const std::string& line : model_.Lines()) text += line + "\r\n";
  DWORD style = WS_TABSTOP | ES_MULTILINE;
  if (model_.ReadOnly) style |= ES_READONLY;
  if (!model_.WordWrap) style |= ES_AUTOHSCROLL;
  window_ = CreateChild(L"EDIT", Widen(text), style, parent, WS_EX_CLIENTEDGE);
}

HBRUSH TMemoPeer::Colours(HDC dc) {
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  return GetSysColorBrush(COLOR_WINDOW);
}

void TStatusBarPeer::Create(HWND parent) {
  window_ =
      CreateChild(STATUSCLASSNAMEW, L"", CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER, parent);
  int right = -1;
  SendMessageW(window_, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(&right));
}

void TStatusBarPeer::SyncOwn() {
  SendMessageW(window_, SB_SETTEXTW, 0,
               reinterpret_cast<LPARAM>(Widen(model_.PanelText()).c_str()));
}

}  // namespace zk::win32
