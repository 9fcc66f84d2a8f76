/*
 * Realises a TForm as a Win32 window. It registers the window classes, creates the top-level
 * window at the DPI of its screen, makes a peer and a child window for each control through
 * MakePeer, and routes messages back to those peers. TImpl owns every peer and is the TWin32Host
 * they call: CreateChild records each child window in byWindow, and Dispatch uses that map to hand
 * notifications, owner drawing and colour queries to the peer behind the sending window. Pages not
 * on show defer their controls; Show posts kRealiseWaitingPage, which realises one waiting page
 * per message until none are left. The destructor detaches every peer from its model before the
 * window goes.
 */
#include "widgets/win32/win32form.h"

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/wide.h"
#include "widgets/controls.h"
#include "widgets/win32/win32controls.h"
#include "widgets/win32/win32scaling.h"

namespace zk {

namespace {

using win32::TWin32Peer;

const wchar_t* const kFormClass = L"ZebKinSetupForm";
// There is no WS_THICKFRAME or maximize box, so the design alone sets the size; WS_CLIPCHILDREN
// keeps the form's painting off its children.
constexpr DWORD kFormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// Posted to the form once it shows: realise the next page that waits.
constexpr UINT kRealiseWaitingPage = WM_APP + 1;
// The form's work between events runs at its ticks: WM_TIMER comes only when no other message
// waits, so the window answers between slices.
constexpr UINT_PTR kIdleWorkTimer = 1;

// The window itself: its caption, its enabled state, a close posted as its close box does.
class TFormPeer : public IFormPeer {
 public:
  // processMessages lets the model pump messages without knowing TImpl.
  TFormPeer(TForm& form, HWND window, std::function<void()> processMessages)
      : form_(form), window_(window), processMessages_(std::move(processMessages)) {}
  void Sync() override {
    SetWindowTextW(window_, win32::Widen(form_.Caption()).c_str());
    EnableWindow(window_, form_.Enabled());
  }
  // Posted, not sent, so the close query runs later from the message loop, just as a click on the
  // close box would.
  void Close() override { PostMessageW(window_, WM_CLOSE, 0, 0); }
  void ProcessMessages() override { processMessages_(); }
  // USER_TIMER_MINIMUM asks for ticks as often as Windows gives them; the timer runs only while
  // the form has idle work.
  void IdleWorkChanged() override {
    if (form_.HasIdleWork())
      SetTimer(window_, kIdleWorkTimer, USER_TIMER_MINIMUM, nullptr);
    else
      KillTimer(window_, kIdleWorkTimer);
  }

 private:
  TForm& form_;
  HWND window_;
  std::function<void()> processMessages_;
};

}  // namespace

namespace win32 {

// Picks the peer by the control's kind, casting to the model class that peer works on. Form yields
// null, and Realise then skips that control and its children.
std::unique_ptr<TWin32Peer> MakePeer(TWin32Host& host, TControl& control) {
  switch (control.Kind()) {
    case TControlKind::PageControl:
      return std::make_unique<TPageControlPeer>(host, static_cast<TPageControl&>(control));
    case TControlKind::TabSheet:
      return std::make_unique<TTabSheetPeer>(host, control);
    case TControlKind::GroupBox:
      return std::make_unique<TGroupBoxPeer>(host, control);
    case TControlKind::Label:
      return std::make_unique<TLabelPeer>(host, control);
    case TControlKind::TrackBar:
      return std::make_unique<TTrackBarPeer>(host, static_cast<TTrackBar&>(control));
    case TControlKind::SpinEdit:
      return std::make_unique<TSpinEditPeer>(host, static_cast<TCSpinEdit&>(control));
    case TControlKind::CheckBox:
      return std::make_unique<TCheckBoxPeer>(host, static_cast<TCheckBox&>(control));
    case TControlKind::RadioButton:
      return std::make_unique<TRadioButtonPeer>(host, static_cast<TRadioButton&>(control));
    case TControlKind::ComboBox:
      return std::make_unique<TComboBoxPeer>(host, static_cast<TComboBox&>(control));
    case TControlKind::Edit:
      return std::make_unique<TEditPeer>(host, static_cast<TEdit&>(control));
    case TControlKind::Memo:
      return std::make_unique<TMemoPeer>(host, static_cast<TMemo&>(control));
    case TControlKind::Button:
      return std::make_unique<TButtonPeer>(host, control);
    case TControlKind::StatusBar:
      return std::make_unique<TStatusBarPeer>(host, static_cast<TStatusBar&>(control));
    case TControlKind::PaintBox:
      return std::make_unique<TPaintBoxPeer>(host, static_cast<TPaintBox&>(control));
    case TControlKind::ListBox:
      return std::make_unique<TListBoxPeer>(host, static_cast<TListBox&>(control));
    case TControlKind::Form:
      break;
  }
  return nullptr;
}

}  // namespace win32

// The window and the host of every peer: it makes the controls, hands each notification to
// the peer of the control that sent it, and walks the focus as the form answers.
struct TWin32Form::TImpl : win32::TWin32Host {
  // scaling starts from the form; CreateFormWindow then moves it to the screen's DPI.
  explicit TImpl(TForm& f) : form(f), scaling(f) {}

  TForm& form;
  win32::TScaling scaling;
  HWND window = nullptr;
  std::unique_ptr<TFormPeer> formPeer;
  std::vector<std::unique_ptr<TWin32Peer>> peers;
  // Filled by CreateChild; PeerOf finds the peer behind a message's window here, and windows made
  // any other way are not in it.
  std::map<HWND, TWin32Peer*> byWindow;
  // Pages whose controls wait to be made, in the order they deferred; kRealiseWaitingPage takes
  // them from the front.
  std::vector<win32::TTabSheetPeer*> waitingPages;
  HBRUSH faceBrush = GetSysColorBrush(COLOR_BTNFACE);

  // TWin32Host
  win32::TScaling& Scaling() override { return scaling; }
  HBRUSH FaceBrush() const override { return faceBrush; }
  HWND CreateChild(TWin32Peer& peer, const wchar_t* windowClass, const std::wstring& text,
                   DWORD style, HWND parent, DWORD exStyle) override;
  void RealiseChildren(const TControl& control, HWND parent) override;
  // Only pages defer, hence the cast.
  void Defer(TWin32Peer& page) override {
    waitingPages.push_back(static_cast<win32::TTabSheetPeer*>(&page));
  }
  // Removes every entry for the page; a page that is not waiting leaves the list unchanged.
  void Undefer(TWin32Peer& page) override {
    waitingPages.erase(std::remove(waitingPages.begin(), waitingPages.end(), &page),
                       waitingPages.end());
  }

  static LRESULT CALLBACK FormProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK ContainerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  void RegisterClasses();
  void CreateFormWindow();
  void SizeFormWindow(int left, int top);
  void ChangeDpi(int newDpi, const RECT& suggested);
  void Realise(TControl& control, HWND parent);
  bool HandleKeyboard(const MSG& msg);
  bool Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  void ProcessMessages();
  TWin32Peer* PeerOf(HWND hwnd) const {
    const auto it = byWindow.find(hwnd);
    return it == byWindow.end() ? nullptr : it->second;
  }
};

// Runs once per process: the static flag stops a second form from registering the classes again.
// The container class keeps the form class's cursor and background but gets its own procedure and
// no icon.
void TWin32Form::TImpl::RegisterClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  INITCOMMONCONTROLSEX common = {sizeof common, ICC_WIN95_CLASSES | ICC_TAB_CLASSES |
                                                    ICC_BAR_CLASSES | ICC_UPDOWN_CLASS |
                                                    ICC_STANDARD_CLASSES};
  // The common controls are initialised before any tab, track bar or up-down window is created.
  InitCommonControlsEx(&common);
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = FormProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(1));
  wc.lpszClassName = kFormClass;
  RegisterClassExW(&wc);
  wc.lpfnWndProc = ContainerProc;
  wc.hIcon = nullptr;
  wc.lpszClassName = win32::kContainerClass;
  RegisterClassExW(&wc);
}

// The window takes the DPI of the screen it is made on: made hidden where Windows puts a new
// window, it learns its DPI and only then gets its size and its place in the middle of that
// screen.
void TWin32Form::TImpl::CreateFormWindow() {
  // this goes in as the create parameter, which FormProc stores at WM_NCCREATE, so messages sent
  // during creation already reach TImpl.
  window = CreateWindowExW(0, kFormClass, win32::Widen(form.Caption()).c_str(), kFormStyle,
                           CW_USEDEFAULT, CW_USEDEFAULT, form.Bounds().Width, form.Bounds().Height,
                           nullptr, nullptr, GetModuleHandleW(nullptr), this);
  const win32::TDpiChange atScreen(scaling, win32::DpiOf(window));
  const SIZE size =
      win32::OuterSize(form.Bounds().Width, form.Bounds().Height, kFormStyle, scaling.Dpi());
  MONITORINFO screen = {};
  screen.cbSize = sizeof screen;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &screen);
  const RECT& desk = screen.rcWork;
  // Centred in the work area: with a work area 1920 wide starting at 0 and an outer width of 600,
  // left is (1920 - 600) / 2 = 660.
  SizeFormWindow(desk.left + (desk.right - desk.left - size.cx) / 2,
                 desk.top + (desk.bottom - desk.top - size.cy) / 2);
  // The form gets its peer only once the window exists; Sync then pushes the caption and enabled
  // state once.
  formPeer = std::make_unique<TFormPeer>(form, window, [this] { ProcessMessages(); });
  form.SetFormPeer(formPeer.get());
  formPeer->Sync();
}

// Moves the window and gives it the design's client area at its DPI. Where Windows scales
// only the client area (per-monitor awareness of the first kind) the frame keeps the system's
// DPI: what the client area got is measured and made up for.
void TWin32Form::TImpl::SizeFormWindow(int left, int top) {
  const SIZE size =
      win32::OuterSize(form.Bounds().Width, form.Bounds().Height, kFormStyle, scaling.Dpi());
  SetWindowPos(window, nullptr, left, top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  RECT client;
  GetClientRect(window, &client);
  // The gap between the design's client size at this DPI and what the client area got. If the
  // design's 400 scales to 600 and the client came out 594, the window grows by 6.
  const int dx = scaling.Scale(form.Bounds().Width) - client.right;
  const int dy = scaling.Scale(form.Bounds().Height) - client.bottom;
  // A second resize happens only when needed and keeps the place just set.
  if (dx != 0 || dy != 0)
    SetWindowPos(window, nullptr, 0, 0, size.cx + dx, size.cy + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window went to a screen of another DPI: it takes the place Windows suggests, and every
// control its size and font for the new DPI.
void TWin32Form::TImpl::ChangeDpi(int newDpi, const RECT& suggested) {
  {
    const win32::TDpiChange change(scaling, newDpi);
    SizeFormWindow(suggested.left, suggested.top);
    // Peers were stored parents before children, so each container is placed before the controls
    // inside it are placed again.
    for (const auto& peer : peers) peer->Place();
  }
  // After every control has moved, the whole window and all its children are invalidated and
  // erased at once.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

HWND TWin32Form::TImpl::CreateChild(TWin32Peer& peer, const wchar_t* windowClass,
                                    const std::wstring& text, DWORD style, HWND parent,
                                    DWORD exStyle) {
  // Created at zero size at the origin; the peer's Place gives the bounds. WS_CLIPSIBLINGS on
  // every child keeps overlapping siblings from painting over each other.
  HWND hwnd =
      CreateWindowExW(exStyle, windowClass, text.c_str(), WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0,
                      0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  // ContainerProc reads TImpl back from this slot; it is set on every child, whatever its class.
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  byWindow[hwnd] = &peer;
  return hwnd;
}

// The peer is owned before Create makes its window. The model gets its peer, then the children are
// made inside that window. Place and Sync come last, so a container's Place finds its children's
// peers.
void TWin32Form::TImpl::Realise(TControl& control, HWND parent) {
  std::unique_ptr<TWin32Peer> made = win32::MakePeer(*this, control);
  if (!made) return;
  TWin32Peer& peer = *made;
  peers.push_back(std::move(made));
  peer.Create(parent);
  control.SetPeer(&peer);
  peer.RealiseChildren();
  peer.Place();
  peer.Sync();
}

// Later siblings lie above earlier ones, as the widgets layer stacks them.
void TWin32Form::TImpl::RealiseChildren(const TControl& control, HWND parent) {
  for (const auto& child : control.Children()) Realise(*child, parent);
  // Walking StackingOrder from its end, each window goes just below the one placed before it,
  // starting at the top. With order A, B, C, C is topmost, then B, then A. Within one peer the
  // first window listed stays above the rest, so the spin edit's arrows lie above its edit.
  HWND above = HWND_TOP;
  const std::vector<TControl*> order = StackingOrder(control);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const auto* peer = static_cast<const TWin32Peer*>((*it)->Peer());
    // A child with no peer has no window to stack.
    if (!peer) continue;
    for (HWND hwnd : peer->Windows()) {
      SetWindowPos(hwnd, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      above = hwnd;
    }
  }
}

// Tab with Shift and Ctrl as held: the form answers which control takes the focus, or shows
// another page (the dialog manager would follow the z-order instead).
bool TWin32Form::TImpl::HandleKeyboard(const MSG& msg) {
  // Only Tab key-downs aimed at this form or its descendants are taken; everything else goes on to
  // TranslateMessage.
  if (msg.message != WM_KEYDOWN || msg.wParam != VK_TAB) return false;
  if (!IsChild(window, msg.hwnd) && msg.hwnd != window) return false;
  const TControl* focused = nullptr;
  // Walks up from the focused window to the first one with a peer, so a focused window without a
  // peer of its own still names its control. Reaching the form leaves null.
  for (HWND h = GetFocus(); h && h != window && !focused; h = GetParent(h))
    if (const TWin32Peer* peer = PeerOf(h)) focused = &peer->Model();
  const TControl* next =
      form.UserTab(focused, GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0);
  if (next) SetFocus(static_cast<const TWin32Peer*>(next->Peer())->Window());
  // The Tab is consumed even when UserTab returns null, so it never reaches the focused control.
  return true;
}

// What a control tells its parent goes to its peer; a user's action, never our own showing.
bool TWin32Form::TImpl::Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND: {
      TWin32Peer* peer = PeerOf(reinterpret_cast<HWND>(lParam));
      // While Syncing, notifications raised by code setting a widget are not passed on, so no
      // event fires. Returning false sends the message to the default procedure.
      if (Syncing() || !peer || !peer->Command(HIWORD(wParam))) return false;
      result = 0;
      return true;
    }
    case WM_HSCROLL: {
      TWin32Peer* peer = PeerOf(reinterpret_cast<HWND>(lParam));
      if (Syncing() || !peer || !peer->Scrolled()) return false;
      result = 0;
      return true;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      TWin32Peer* peer = PeerOf(header->hwndFrom);
      return !Syncing() && peer && peer->Notify(*header, result);
    }
    // Owner drawing is not muted during syncing: the button must still paint.
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      TWin32Peer* peer = PeerOf(item->hwndItem);
      if (!peer || !peer->DrawItem(*item)) return false;
      result = TRUE;
      return true;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      TWin32Peer* peer = PeerOf(reinterpret_cast<HWND>(lParam));
      // Windows without a peer get the face colour and brush, so their background matches the
      // form.
      if (peer) {
        result = reinterpret_cast<LRESULT>(peer->Colours(dc));
      } else {
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        result = reinterpret_cast<LRESULT>(faceBrush);
      }
      return true;
    }
    default:
      return false;
  }
}

// Pumps every waiting message and returns once the queue is empty, so long work inside an event
// can keep the window answering.
void TWin32Form::TImpl::ProcessMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // The loop in Run must still see it.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    if (HandleKeyboard(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

LRESULT CALLBACK TWin32Form::TImpl::FormProc(HWND hwnd, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  // Any message before WM_NCCREATE finds an empty slot and goes to DefWindowProcW.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* impl = reinterpret_cast<TImpl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!impl) return DefWindowProcW(hwnd, message, wParam, lParam);
  LRESULT result = 0;
  switch (message) {
    case WM_CLOSE:
      // The form may refuse; then the window stays. The message returns 0 either way.
      if (impl->form.CloseQuery()) DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY:
      // Destroying the form ends the loop in Run.
      PostQuitMessage(0);
      return 0;
    case WM_GETDPISCALEDSIZE:
      // Windows then suggests the size that WM_DPICHANGED gives the window.
      *reinterpret_cast<SIZE*>(lParam) = win32::OuterSize(
          impl->form.Bounds().Width, impl->form.Bounds().Height, kFormStyle, LOWORD(wParam));
      return TRUE;
    case WM_DPICHANGED:
      // LOWORD of wParam is the new horizontal DPI; lParam points to the rectangle Windows
      // suggests.
      impl->ChangeDpi(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_TIMER:
      // Any other timer goes to the default procedure.
      if (wParam != kIdleWorkTimer) return DefWindowProcW(hwnd, message, wParam, lParam);
      impl->form.RunIdleWork();
      return 0;
    case kRealiseWaitingPage:
      if (!impl->waitingPages.empty()) {
        // RealiseDeferred takes the page off the list. Posting again after each page realises one
        // page per message, so other messages are handled in between.
        impl->waitingPages.front()->RealiseDeferred();
        if (!impl->waitingPages.empty()) PostMessageW(hwnd, kRealiseWaitingPage, 0, 0);
      }
      return 0;
    default:
      if (impl->Dispatch(message, wParam, lParam, result)) return result;
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

// Pages, groups and the paint box: their children's notifications go to the peers, and the
// window paints through its own peer.
LRESULT CALLBACK TWin32Form::TImpl::ContainerProc(HWND hwnd, UINT message, WPARAM wParam,
                                                  LPARAM lParam) {
  // Container windows find TImpl in the slot CreateChild set; a message before that finds null.
  auto* impl = reinterpret_cast<TImpl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!impl) return DefWindowProcW(hwnd, message, wParam, lParam);
  LRESULT result = 0;
  if (impl->Dispatch(message, wParam, lParam, result)) return result;
  // With no peer, or a Paint that returns false, painting falls to the default procedure.
  if (message == WM_PAINT) {
    TWin32Peer* peer = impl->PeerOf(hwnd);
    if (peer && peer->Paint()) return 0;
  }
  if (message == WM_ERASEBKGND) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    FillRect(reinterpret_cast<HDC>(wParam), &rc, impl->faceBrush);
    // Returning nonzero tells Windows the background is erased.
    return 1;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Classes first, then the form window, then the controls inside it; Show and Run come after this.
TWin32Form::TWin32Form(TForm& form) : impl_(std::make_unique<TImpl>(form)) {
  impl_->RegisterClasses();
  impl_->CreateFormWindow();
  impl_->RealiseChildren(form, impl_->window);
}

TWin32Form::~TWin32Form() {
  // Models lose their peer pointers before the peers are destroyed with impl_, so no model is left
  // pointing at a destroyed peer.
  for (const auto& peer : impl_->peers) peer->Model().SetPeer(nullptr);
  impl_->form.SetFormPeer(nullptr);
  // After a close the window may already be destroyed; IsWindow keeps it from being destroyed
  // twice.
  if (IsWindow(impl_->window)) DestroyWindow(impl_->window);
}

HWND TWin32Form::Window() const {
  return impl_->window;
}

HWND TWin32Form::WindowOf(const TControl* control) const {
  // The form is answered directly, since its window is not a control peer's.
  if (control == &impl_->form) return impl_->window;
  const auto* peer = static_cast<const TWin32Peer*>(control->Peer());
  return peer ? peer->Window() : nullptr;
}

void TWin32Form::Show() {
  ShowWindow(impl_->window, SW_SHOWNORMAL);
  const std::vector<TControl*> chain = FocusChain(impl_->form);
  // Focus goes to the first control in the form's focus chain, if there is one.
  if (!chain.empty()) SetFocus(WindowOf(chain.front()));
  UpdateWindow(impl_->window);
  // Posted after UpdateWindow has painted, so hidden pages are realised only once the window is
  // up.
  PostMessageW(impl_->window, kRealiseWaitingPage, 0, 0);
}

int TWin32Form::Run() {
  MSG msg;
  // GetMessageW returns 0 on WM_QUIT and -1 on error; both end the loop.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (impl_->HandleKeyboard(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  // After WM_QUIT, wParam is the code given to PostQuitMessage, which is 0 from WM_DESTROY.
  return static_cast<int>(msg.wParam);
}

}  // namespace zk
