// The Win32 backend on screens of other DPIs: the design's 96-dpi bounds, its font and the
// sizes the backend adds scaled by DPI / 96 when the window moves to another screen, while the
// models keep the design's bounds. Wine never changes a window's DPI by itself, so the tests
// send the window what Windows sends it. Needs a display (run under Xvfb through wine).

#include <gtest/gtest.h>

#include "platform/winapi.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "widgets/controls.h"
#include "widgets/win32/win32form.h"

namespace zk::test {
namespace {

// The controls whose sizes the backend works out, on two pages as in the launcher.
struct TDpiForm : TForm {
  TDpiForm() : TForm("Form1", 409, 385, "DPI Form") {
    Pages = Add<TPageControl>("Pages", TBounds{0, 0, 410, 328});
    Launch = Add<TButton>("Launch", TBounds{0, 328, 409, 38}, "LAUNCH!");
    Page1 = Pages->Add<TTabSheet>("Page1", "first");
    Page2 = Pages->Add<TTabSheet>("Page2", "second");
    Group = Page1->Add<TGroupBox>("Group", TBounds{8, 8, 385, 105}, "  group  ");
    Check = Group->Add<TCheckBox>("Check", TBounds{8, 16, 57, 17}, "a caption wider than its box",
                                  false);
    Combo = Group->Add<TComboBox>("Combo", TBounds{96, 48, 137, 21},
                                  std::vector<std::string>{"Hollywood Holocaust"}, 0);
    Spin = Page1->Add<TCSpinEdit>("Spin", TBounds{8, 135, 89, 22}, 0, 7, 1, 3);
    Bar = Page1->Add<TTrackBar>("Bar", TBounds{88, 170, 89, 25}, 1, 7, 1, true);
    Later = Page2->Add<TEdit>("Later", TBounds{72, 16, 257, 21});
  }
  TPageControl* Pages;
  TButton* Launch;
  TTabSheet* Page1;
  TTabSheet* Page2;
  TGroupBox* Group;
  TCheckBox* Check;
  TComboBox* Combo;
  TCSpinEdit* Spin;
  TTrackBar* Bar;
  TEdit* Later;
};

int Scale(int designPixels, int dpi) {
  return MulDiv(designPixels, dpi, 96);
}

// A window's rectangle in its parent's client area.
RECT PlaceOf(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Expects the window at the design's bounds scaled edge by edge (so that neighbours still meet).
void ExpectScaledPlace(HWND window, const TBounds& design, int dpi, const char* what) {
  const RECT r = PlaceOf(window);
  EXPECT_EQ(r.left, Scale(design.Left, dpi)) << what << " at " << dpi << " dpi";
  EXPECT_EQ(r.top, Scale(design.Top, dpi)) << what << " at " << dpi << " dpi";
  EXPECT_EQ(r.right, Scale(design.Left + design.Width, dpi)) << what << " at " << dpi << " dpi";
  EXPECT_EQ(r.bottom, Scale(design.Top + design.Height, dpi)) << what << " at " << dpi << " dpi";
}

int FontHeightOf(HWND window) {
  LOGFONTW font = {};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font.lfHeight;
}

class Win32FormDpiTest : public ::testing::Test {
 protected:
  // What Windows sends a window that went to a screen of another DPI: the new DPI and the
  // rectangle it suggests, whose top left corner the window takes.
  void MoveToScreenOf(int dpi, POINT topLeft) {
    RECT suggested = {topLeft.x, topLeft.y, topLeft.x + Scale(409, dpi),
                      topLeft.y + Scale(385, dpi)};
    SendMessageW(view.Window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
  }
  HWND Of(const TControl* control) const { return view.WindowOf(control); }

  TDpiForm form;
  TWin32Form view{form};
};

TEST_F(Win32FormDpiTest, MadeAtTheScreensDpi) {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  RECT client;
  GetClientRect(view.Window(), &client);
  EXPECT_EQ(client.right, Scale(409, dpi));
  EXPECT_EQ(client.bottom, Scale(385, dpi));
  ExpectScaledPlace(Of(form.Launch), form.Launch->Bounds(), dpi, "LAUNCH!");
  EXPECT_EQ(FontHeightOf(Of(form.Spin)), -Scale(11, dpi));
}

// One window taken through screens of several DPIs and back: every change starts again from
// the design, never from the last DPI's sizes.
TEST_F(Win32FormDpiTest, ChangeOfScreenScalesEveryControlFromTheDesign) {
  const struct {
    int dpi;
    POINT topLeft;
  } screens[] = {{144, {40, 30}}, {192, {60, 20}}, {120, {10, 10}}, {96, {0, 0}}};
  for (const auto& screen : screens) {
    const int dpi = screen.dpi;
    MoveToScreenOf(dpi, screen.topLeft);

    RECT outer, client;
    GetWindowRect(view.Window(), &outer);
    GetClientRect(view.Window(), &client);
    EXPECT_EQ(outer.left, screen.topLeft.x) << dpi << " dpi: the suggested place";
    EXPECT_EQ(outer.top, screen.topLeft.y) << dpi << " dpi: the suggested place";
    EXPECT_EQ(client.right, Scale(409, dpi)) << dpi << " dpi";
    EXPECT_EQ(client.bottom, Scale(385, dpi)) << dpi << " dpi";

    ExpectScaledPlace(Of(form.Launch), form.Launch->Bounds(), dpi, "LAUNCH!");
    ExpectScaledPlace(Of(form.Pages), form.Pages->Bounds(), dpi, "the page control");
    ExpectScaledPlace(Of(form.Group), form.Group->Bounds(), dpi, "the group");
    EXPECT_EQ(FontHeightOf(Of(form.Check)), -Scale(11, dpi)) << dpi << " dpi";

    // The page fills the tab control's display area, below tabs of the new font.
    RECT area;
    GetClientRect(Of(form.Pages), &area);
    TabCtrl_AdjustRect(Of(form.Pages), FALSE, &area);
    const RECT page = PlaceOf(Of(form.Page1));
    EXPECT_EQ(page.top, area.top) << dpi << " dpi";
    EXPECT_EQ(page.right, area.right) << dpi << " dpi";
    EXPECT_GT(area.top, Scale(16, dpi)) << dpi << " dpi: tabs as tall as their text";

    // The spin edit's arrows take their share of the design's width.
    const RECT edit = PlaceOf(Of(form.Spin));
    HWND arrows = FindWindowExW(GetParent(Of(form.Spin)), nullptr, UPDOWN_CLASSW, nullptr);
    const RECT arrowsPlace = PlaceOf(arrows);
    EXPECT_EQ(edit.left, Scale(8, dpi)) << dpi << " dpi";
    EXPECT_EQ(arrowsPlace.left, edit.right) << dpi << " dpi";
    EXPECT_EQ(arrowsPlace.right, Scale(8 + 89, dpi)) << dpi << " dpi";
    EXPECT_EQ(arrowsPlace.right - arrowsPlace.left, Scale(16, dpi)) << dpi << " dpi";

    EXPECT_EQ(SendMessageW(Of(form.Bar), TBM_GETTHUMBLENGTH, 0, 0), Scale(10, dpi))
        << dpi << " dpi";
    const RECT combo = PlaceOf(Of(form.Combo));
    EXPECT_EQ(combo.left, Scale(96, dpi)) << dpi << " dpi";
    EXPECT_EQ(combo.right, Scale(96 + 137, dpi)) << dpi << " dpi";

    // The check box grows to its caption in the new font, within its group.
    const RECT check = PlaceOf(Of(form.Check));
    EXPECT_EQ(check.left, Scale(8, dpi)) << dpi << " dpi";
    EXPECT_GT(check.right - check.left, Scale(57 * 2, dpi)) << dpi << " dpi";
    EXPECT_LE(check.right, Scale(385, dpi)) << dpi << " dpi";

    // Scaling is the backend's business: the models keep the design's bounds.
    EXPECT_EQ(form.Launch->Bounds().Top, 328);
    EXPECT_EQ(form.Check->Bounds().Width, 57);
  }
}

TEST_F(Win32FormDpiTest, PageShownAfterAChangeTakesTheNewDpi) {
  MoveToScreenOf(192, {0, 0});
  form.Pages->SetActivePageIndex(1);
  ASSERT_NE(Of(form.Later), nullptr);
  ExpectScaledPlace(Of(form.Later), form.Later->Bounds(), 192, "an edit of the later page");
  EXPECT_EQ(FontHeightOf(Of(form.Later)), -22);
}

}  // namespace
}  // namespace zk::test
