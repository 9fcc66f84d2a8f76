// The rules of the control models that every backend follows: the focus order and the Tab keys,
// which controls show, the stacking order, the font family, the order a drawing is painted in, a
// check box's width for its caption, and the guard around the user's events.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "widgets/controls.h"

namespace zk::test {
namespace {

std::vector<std::string> Names(const std::vector<TControl*>& controls) {
  std::vector<std::string> names;
  for (const TControl* c : controls) names.push_back(c->Name());
  return names;
}

// Two pages in a page control, a group on the first, a button and a status bar beside them.
struct TLayout : TForm {
  TLayout() : TForm("Layout", 300, 200, "Layout") {
    Status = Add<TStatusBar>("Status", TBounds{0, 180, 300, 20});
    Launch = Add<TButton>("Launch", TBounds{0, 150, 300, 30}, "go");
    Pages = Add<TPageControl>("Pages", TBounds{0, 0, 300, 150});
    First = Pages->Add<TTabSheet>("First", "one");
    Second = Pages->Add<TTabSheet>("Second", "two");
    Group = First->Add<TGroupBox>("Group", TBounds{0, 0, 200, 100}, "group");
    Label = Group->Add<TLabel>("Label", 4, 4, "a label");
    Box = Group->Add<TCheckBox>("Box", TBounds{4, 20, 50, 17}, "box", false);
    Edit = Group->Add<TEdit>("Edit", TBounds{4, 40, 50, 21});
    Other = Second->Add<TButton>("Other", TBounds{4, 4, 50, 21}, "other");
    Pages->TabOrder = 0;
    Launch->TabOrder = 1;
    Status->TabOrder = 2;
  }
  TStatusBar* Status;
  TButton* Launch;
  TPageControl* Pages;
  TTabSheet* First;
  TTabSheet* Second;
  TGroupBox* Group;
  TLabel* Label;
  TCheckBox* Box;
  TEdit* Edit;
  TButton* Other;
};

TEST(Controls, FocusWalksTheControlsTheUserCanReachInTabOrder) {
  TLayout f;
  EXPECT_EQ(Names(f.ChildrenInTabOrder()), (std::vector<std::string>{"Pages", "Launch", "Status"}));
  EXPECT_EQ(Names(FocusChain(f)), (std::vector<std::string>{"Pages", "Box", "Edit", "Launch"}));

  f.Edit->TabOrder = -1;  // before its siblings
  f.Box->SetEnabled(false);
  EXPECT_EQ(Names(FocusChain(f)), (std::vector<std::string>{"Pages", "Edit", "Launch"}));
  f.Group->SetVisible(false);  // and all it holds
  EXPECT_EQ(Names(FocusChain(f)), (std::vector<std::string>{"Pages", "Launch"}));

  f.Pages->SetActivePageIndex(1);
  EXPECT_EQ(Names(FocusChain(f)), (std::vector<std::string>{"Pages", "Other", "Launch"}));
  EXPECT_TRUE(f.Other->Showing());
  EXPECT_FALSE(f.Label->Showing());
  EXPECT_TRUE(f.Pages->IsActivePage(f.Second));
  EXPECT_EQ(f.Pages->IndexOf(f.First), 0);
  EXPECT_EQ(f.Pages->IndexOf(f.Launch), -1);
}

// Tab and Shift+Tab from wherever the focus is; Ctrl changes the page and moves no focus.
TEST(Controls, TabMovesAlongTheFocusChainRoundTheEndsAndCtrlTabChangesThePage) {
  TLayout f;  // the chain: Pages, Box, Edit, Launch
  const struct {
    const TControl* focused;
    bool shift;
    const TControl* next;
  } cases[] = {
      {f.Pages, false, f.Box},   {f.Edit, false, f.Launch}, {f.Launch, false, f.Pages},
      {f.Pages, true, f.Launch}, {f.Box, true, f.Pages},    {nullptr, false, f.Pages},
      {nullptr, true, f.Launch}, {f.Label, false, f.Pages},  // not in the chain: from its start
  };
  for (const auto& c : cases)
    EXPECT_EQ(f.UserTab(c.focused, c.shift, false), c.next)
        << (c.focused ? c.focused->Name() : "none") << (c.shift ? " Shift+Tab" : " Tab");

  EXPECT_EQ(f.UserTab(f.Box, false, true), nullptr);
  EXPECT_EQ(f.Pages->ActivePageIndex(), 1);
  EXPECT_EQ(f.UserTab(f.Other, true, true), nullptr);
  EXPECT_EQ(f.Pages->ActivePageIndex(), 0);

  // The later sibling lies above: the button over the page control it overlaps.
  EXPECT_EQ(Names(StackingOrder(f)), (std::vector<std::string>{"Status", "Launch", "Pages"}));
}

TEST(Controls, TheDesignsFontWhereInstalledElseOneOfItsWidths) {
  const struct {
    std::vector<std::string> installed;
    std::string family;
  } cases[] = {
      {{"MS Sans Serif", "Liberation Sans"}, "MS Sans Serif"},
      {{"Nimbus Sans", "Liberation Sans", "DejaVu Sans"}, "Liberation Sans"},
      {{"Nimbus Sans", "DejaVu Sans"}, "Nimbus Sans"},
      {{"DejaVu Sans", "Tahoma"}, ""},  // the backend's own
  };
  for (const auto& c : cases) {
    const auto installed = [&](const std::string& family) {
      return std::find(c.installed.begin(), c.installed.end(), family) != c.installed.end();
    };
    EXPECT_EQ(ChooseFontFamily("MS Sans Serif", installed), c.family) << c.family;
  }
}

// Each primitive lies over those painted before it.
TEST(Controls, ADrawingIsPaintedGroundDotsLinesThenTexts) {
  struct TRecorder : IDrawingPainter {
    std::string order;
    void Ground(std::uint32_t) override { order += "G"; }
    void Dot(const TDrawDot&) override { order += "d"; }
    void Line(const TDrawLine&) override { order += "l"; }
    void Text(const TDrawText&) override { order += "t"; }
  } painter;
  TDrawing drawing;
  drawing.Texts.resize(1);
  drawing.Lines.resize(2);
  drawing.Dots.resize(2);
  PaintDrawing(drawing, painter);
  EXPECT_EQ(painter.order, "Gddllt");
}

TEST(Controls, ACheckBoxWidensForItsCaptionAsFarAsItsParentLeavesRoom) {
  TLayout f;  // the box: 50 wide at 4 in a group 200 wide, so 192 at most
  const struct {
    int needed, width;
  } cases[] = {{30, 50}, {50, 50}, {51, 51}, {120, 120}, {192, 192}, {400, 192}};
  for (const auto& c : cases) EXPECT_EQ(f.Box->WidthForCaption(c.needed), c.width) << c.needed;
}

TEST(Controls, AnEventsErrorGoesToTheWindowsReportAndNeverFurther) {
  TLayout f;
  f.Launch->OnClick = [](TControl*) { throw std::runtime_error("disk full"); };
  f.Box->OnClick = [](TControl* sender) { throw std::runtime_error(sender->Name()); };
  EXPECT_NO_THROW(f.Launch->Click());  // no report set: dropped

  std::vector<std::string> reports;
  f.OnException = [&](const std::exception_ptr& error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      reports.push_back(e.what());
    }
  };
  f.Launch->Click();
  f.Box->UserClick();
  EXPECT_EQ(reports, (std::vector<std::string>{"disk full", "Box"}));
  EXPECT_TRUE(f.Box->Checked());  // the click itself stands
}

// A user's page pick, radio click or spin step fires its event; the same from code fires none.
TEST(Controls, UsersChangesFireTheirEventsAndCtrlTabWalksThePages) {
  TLayout f;
  auto* radio = f.Group->Add<TRadioButton>("Radio", TBounds{4, 60, 50, 17}, "r", false);
  auto* spin = f.Group->Add<TCSpinEdit>("Spin", TBounds{4, 80, 50, 21}, 0, 2, 1, 1);
  std::vector<std::string> events;
  const auto record = [&](TControl* sender) { events.push_back(sender->Name()); };
  f.Pages->OnChange = record;
  radio->OnClick = record;
  spin->OnChange = record;

  f.Pages->SetActivePageIndex(1);
  radio->SetChecked(true);
  spin->SetValue(2);
  EXPECT_TRUE(events.empty());

  f.Pages->UserSelectPage(1);  // already shown: no change
  f.Pages->UserSelectPage(0);
  radio->UserClick();
  spin->UserStep(+1);  // at its top: no change
  spin->UserStep(-1);
  EXPECT_EQ(events, (std::vector<std::string>{"Pages", "Radio", "Spin"}));

  const int pages = static_cast<int>(f.Pages->Children().size());
  f.UserStepPage(-1);  // round the start
  EXPECT_EQ(f.Pages->ActivePageIndex(), pages - 1);
  f.UserStepPage(+1);  // round the end
  EXPECT_EQ(f.Pages->ActivePageIndex(), 0);
  EXPECT_EQ(events.size(), 5u);
}

}  // namespace
}  // namespace zk::test
