// The launcher's map page in the Win32 backend: reached with Ctrl+Shift+Tab as a player's
// keyboard does it, its drawing shown in the paint box's window, and the summary read back from
// the model. Needs a display (run under Xvfb through wine).

#include <gtest/gtest.h>

#include "platform/winapi.h"

#include <commctrl.h>

#include <string>

#include "support/laid_out_game.h"
#include "widgets/win32/win32form.h"

namespace zk::test {
namespace {

// Ctrl and Shift held while Tab goes to the focused control, as the keyboard sends it.
void PressCtrlShiftTab(TForm1& form, HWND focus) {
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_CONTROL] = keys[VK_SHIFT] = 0x80;
  SetKeyboardState(keys);
  PostMessageW(focus, WM_KEYDOWN, VK_TAB, 0);
  form.ProcessMessages();
  keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
}

TEST(Win32MapPage, CtrlShiftTabShowsTheMapWithItsSummary) {
  TGameFolder folder{TGameFolder::WithGame};
  LayOutGame(folder);
  TScriptedDialogs dialogs;
  TRecordingRunner runner;
  TForm1 form(folder.ExeFile(), dialogs, runner);
  ASSERT_FALSE(form.TerminateRequested());
  TWin32Form view(form);
  view.Show();
  form.ProcessMessages();
  EXPECT_TRUE(form.PaintBox1->Drawing().Lines.empty());  // nothing drawn before it is shown

  PressCtrlShiftTab(form, view.WindowOf(form.Button1));

  EXPECT_TRUE(form.PageControl1->IsActivePage(form.TabSheet6));
  HWND tabs = view.WindowOf(form.PageControl1);
  EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 4);
  HWND box = view.WindowOf(form.PaintBox1);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(IsWindowVisible(box));
  std::string summary;
  for (const TDrawText& text : form.PaintBox1->Drawing().Texts) summary += text.Text + "\n";
  EXPECT_NE(summary.find("Hollywood Holocaust"), std::string::npos) << summary;
  EXPECT_NE(summary.find("3 of 3 bots placed"), std::string::npos) << summary;

  // Painted: the middle of the box shows the map's dark ground.
  UpdateWindow(box);
  RECT area;
  GetClientRect(box, &area);
  HDC dc = GetDC(box);
  const COLORREF middle = GetPixel(dc, area.right / 2, area.bottom / 2);
  ReleaseDC(box, dc);
  EXPECT_EQ(middle, RGB(0x10, 0x14, 0x18));
}

}  // namespace
}  // namespace zk::test
