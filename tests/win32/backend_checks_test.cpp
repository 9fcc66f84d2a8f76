// The backends' table of checks (support/backend_checks.h) against the Win32 window under wine:
// the driver reads the real controls with their own messages and works them with the messages
// a player's mouse and keyboard send. Needs a display (run under Xvfb through wine).

#include <gtest/gtest.h>

#include "platform/winapi.h"

#include <commctrl.h>

#include <map>
#include <string>

#include "platform/wide.h"
#include "support/backend_checks.h"
#include "widgets/win32/win32form.h"

namespace zk::test {
namespace {

// Asks for the length first and allots one more character for the terminator, then trims to the
// count actually copied.
std::string TextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return win32::Narrow(text);
}

// Drives a Win32 view of the shared form only through window messages, and maps each window handle
// back to its control to answer the checks.
class TWin32Driver : public IBackendDriver {
 public:
  explicit TWin32Driver(TForm& form) : form_(form), view_(form) {
    // The window of the row before ended the thread's message loop on its way out (as the
    // program's own window does); that quit would come before any timer's tick.
    MSG quit;
    // Throws away every pending quit message before the new window shows.
    while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    // The screen's pixels per inch, used to turn the checks' 96-dpi coordinates into device
    // pixels: at 144 dpi, x = 100 becomes 150.
    HDC screen = GetDC(nullptr);
    dpi_ = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    view_.Show();
    // Handles the messages that showing the window queued before any check reads it.
    form_.ProcessMessages();
  }

  std::string Shown(const TControl& c) override {
    HWND w = Of(c);
    switch (c.Kind()) {
      case TControlKind::CheckBox:
      case TControlKind::RadioButton:
        // Only BST_CHECKED reads as checked; an indeterminate box reads as unchecked.
        return SendMessageW(w, BM_GETCHECK, 0, 0) == BST_CHECKED ? "checked" : "unchecked";
      case TControlKind::ComboBox: {
        const LRESULT pick = SendMessageW(w, CB_GETCURSEL, 0, 0);
        // A combo box with no pick reads as an empty string.
        if (pick == CB_ERR) return {};
        std::wstring text(static_cast<std::size_t>(SendMessageW(w, CB_GETLBTEXTLEN, pick, 0)) + 1,
                          L'\0');
        text.resize(static_cast<std::size_t>(
            SendMessageW(w, CB_GETLBTEXT, pick, reinterpret_cast<LPARAM>(text.data()))));
        return win32::Narrow(text);
      }
      case TControlKind::ListBox: {
        const LRESULT pick = SendMessageW(w, LB_GETCURSEL, 0, 0);
        if (pick == LB_ERR) return {};
        std::wstring text(static_cast<std::size_t>(SendMessageW(w, LB_GETTEXTLEN, pick, 0)) + 1,
                          L'\0');
        text.resize(static_cast<std::size_t>(
            SendMessageW(w, LB_GETTEXT, pick, reinterpret_cast<LPARAM>(text.data()))));
        return win32::Narrow(text);
      }
      case TControlKind::TrackBar:
        return std::to_string(SendMessageW(w, TBM_GETPOS, 0, 0));
      case TControlKind::PageControl:
        return std::to_string(SendMessageW(w, TCM_GETCURSEL, 0, 0));
      case TControlKind::TabSheet: {
        // The tab text is read into a fixed buffer of 64 characters, so longer titles come back
        // cut short.
        wchar_t text[64] = {};
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 64;
        // The tab's position among the page control's pages is the tab index the message asks for.
        const auto& pages = static_cast<const TPageControl&>(*c.Parent());
        SendMessageW(Of(pages), TCM_GETITEMW, static_cast<WPARAM>(pages.IndexOf(&c)),
                     reinterpret_cast<LPARAM>(&item));
        return win32::Narrow(text);
      }
      case TControlKind::StatusBar: {
        // The text length is in the low word of the result, hence LOWORD on both calls.
        std::wstring text(LOWORD(SendMessageW(w, SB_GETTEXTLENGTHW, 0, 0)) + 1u, L'\0');
        text.resize(LOWORD(SendMessageW(w, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text.data()))));
        return win32::Narrow(text);
      }
      case TControlKind::Memo: {
        std::string lines;
        // Drops carriage returns and trailing newlines, so "a\r\nb\r\n" reads "a\nb".
        for (char ch : TextOf(w))
          if (ch != '\r') lines += ch;
        while (!lines.empty() && lines.back() == '\n') lines.pop_back();
        return lines;
      }
      default:
        return TextOf(w);
    }
  }
  bool Enabled(const TControl& c) override { return IsWindowEnabled(Of(c)) != FALSE; }

  // As the mouse does it: pressed and let go over the button.
  void Click(const TControl& c) override {
    SendMessageW(Of(c), BM_CLICK, 0, 0);
    form_.ProcessMessages();
  }
  void PressKey(const TControl& c, TKey key) override {
    // keys.at throws std::out_of_range for any key not in this map.
    static const std::map<TKey, WPARAM> keys = {
        {TKey::Up, VK_UP}, {TKey::Down, VK_DOWN}, {TKey::Right, VK_RIGHT}};
    // The key messages go to the control after it takes focus, as a real key press would find it.
    SetFocus(Of(c));
    SendMessageW(Of(c), WM_KEYDOWN, keys.at(key), 0);
    SendMessageW(Of(c), WM_KEYUP, keys.at(key), 0);
    form_.ProcessMessages();
  }
  // On the upper or the lower half of the arrows beside the number.
  void ClickArrow(const TCSpinEdit& spin, bool up) override {
    HWND arrows = FindWindowExW(GetParent(Of(spin)), nullptr, UPDOWN_CLASSW, nullptr);
    RECT area;
    GetClientRect(arrows, &area);
    // Clicks at a quarter or three quarters of the arrows' height: with a client bottom of 20, up
    // is y = 5 and down is y = 15.
    const LPARAM at = MAKELPARAM(area.right / 2, up ? area.bottom / 4 : area.bottom * 3 / 4);
    SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(arrows, WM_LBUTTONUP, 0, at);
    form_.ProcessMessages();
  }
  void Type(const TEdit& edit, const std::string& text) override {
    SetFocus(Of(edit));
    SendMessageW(Of(edit), EM_SETSEL, 0, -1);
    for (wchar_t ch : win32::Widen(text)) SendMessageW(Of(edit), WM_CHAR, ch, 0);
    form_.ProcessMessages();
  }
  void ClickTab(const TPageControl& pages, int index) override {
    RECT tab;
    SendMessageW(Of(pages), TCM_GETITEMRECT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&tab));
    // The middle of the tab's rectangle, in the page control's client coordinates.
    const LPARAM at = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
    SendMessageW(Of(pages), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(Of(pages), WM_LBUTTONUP, 0, at);
    form_.ProcessMessages();
  }
  // Through the message loop, with Shift and Ctrl held as the keyboard's state says.
  void PressTab(bool shift, bool ctrl) override {
    BYTE keys[256];
    GetKeyboardState(keys);
    // Setting the high bit marks a key as down in the keyboard state the window reads.
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    keys[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(keys);
    HWND focus = GetFocus();
    // Posted rather than sent, so ProcessMessages carries it through the message loop; with no
    // focus it goes to the view's own window.
    PostMessageW(focus ? focus : view_.Window(), WM_KEYDOWN, VK_TAB, 0);
    form_.ProcessMessages();
    // Lets Shift and Ctrl up again so later steps do not see them held.
    keys[VK_SHIFT] = keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
  }
  void Focus(const TControl& c) override { SetFocus(Of(c)); }
  const TControl* Focused() override {
    // Climbs from the focused window through its parents until one is a known control, since focus
    // may rest on a window that no control owns.
    for (HWND w = GetFocus(); w; w = GetParent(w))
      if (const TControl* c = ControlOf(w)) return c;
    return nullptr;
  }

  // The topmost child under the point, level by level, as the mouse finds it.
  const TControl* ControlAt(const TControl& container, int x, int y) override {
    HWND at = Of(container);
    POINT p = {MulDiv(x, dpi_, 96), MulDiv(y, dpi_, 96)};
    for (;;) {
      // Descends one child at a time, skipping hidden and transparent ones; MapWindowPoints moves
      // p into the child's client coordinates before the next step.
      HWND child = ChildWindowFromPointEx(at, p, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
      // The call returns the window itself when the point lies in it but in none of its children,
      // which ends the descent.
      if (!child || child == at) break;
      MapWindowPoints(at, child, &p, 1);
      at = child;
    }
    for (HWND w = at; w; w = GetParent(w))
      if (const TControl* c = ControlOf(w)) return c;
    return nullptr;
  }
  std::uint32_t PixelAt(const TPaintBox& box, int x, int y) override {
    HWND w = Of(box);
    // Paints anything still pending so the pixel read shows the current drawing.
    UpdateWindow(w);
    HDC dc = GetDC(w);
    const COLORREF pixel = GetPixel(dc, MulDiv(x, dpi_, 96), MulDiv(y, dpi_, 96));
    ReleaseDC(w, dc);
    // COLORREF keeps red in the low byte; this repacks the channels as 0xRRGGBB.
    return (GetRValue(pixel) << 16) | (GetGValue(pixel) << 8) | GetBValue(pixel);
  }

 private:
  HWND Of(const TControl& c) const { return view_.WindowOf(&c); }
  const TControl* ControlOf(HWND w) const { return Find(form_, w); }
  // Depth-first search over the control tree, comparing each control's window with w.
  const TControl* Find(const TControl& c, HWND w) const {
    if (view_.WindowOf(&c) == w) return &c;
    for (const auto& child : c.Children())
      if (const TControl* found = Find(*child, w)) return found;
    return nullptr;
  }

  TForm& form_;
  TWin32Form view_;
  int dpi_ = 96;
};

using Win32Backend = TBackendChecks<TWin32Driver>;

TEST_P(Win32Backend, Passes) {
  RunCheck();
}

// Each entry of BackendChecks becomes its own test case, named by CheckName.
INSTANTIATE_TEST_SUITE_P(Checks, Win32Backend, ::testing::ValuesIn(BackendChecks()), CheckName);

}  // namespace
}  // namespace zk::test
