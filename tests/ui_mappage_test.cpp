// The map page in the window: drawn when it is shown, never before, and again when the map
// choice, the bots' number or the monster difficulty changes while it is shown.

#include <gtest/gtest.h>

#include <string>

#include "support/laid_out_game.h"
#include "support/window_test.h"

namespace zk::test {
namespace {

// The texts of the page's drawing, one a line.
std::string PageTexts(const TForm1& w) {
  std::string texts;
  for (const TDrawText& text : w.PaintBox1->Drawing().Texts) texts += text.Text + "\n";
  return texts;
}

bool Says(const TForm1& w, const std::string& words) {
  return PageTexts(w).find(words) != std::string::npos;
}

class MapPage : public TWindowTest {
 protected:
  MapPage() { LayOutGame(folder); }
  void ShowMapPage() { w.PageControl1->UserSelectPage(w.PageControl1->IndexOf(w.TabSheet6)); }
};

TEST_F(MapPage, DrawnWhenShownAndAgainWhenTheChoiceChanges) {
  w.CSpinEdit1->UserStep(+1);  // changes while the page is hidden draw nothing
  w.ComboBox2->UserPick(2);
  EXPECT_TRUE(w.PaintBox1->Drawing().Lines.empty());
  EXPECT_TRUE(w.PaintBox1->Drawing().Texts.empty());

  // e1l1 of the laid-out game: a room with four free player starts and one monster.
  ShowMapPage();
  EXPECT_FALSE(w.PaintBox1->Drawing().Lines.empty());
  EXPECT_TRUE(Says(w, "Hollywood Holocaust")) << PageTexts(w);
  EXPECT_TRUE(Says(w, "4 of 4 bots placed")) << PageTexts(w);
  EXPECT_FALSE(Says(w, "removed")) << PageTexts(w);

  w.CSpinEdit1->UserStep(+1);
  EXPECT_TRUE(Says(w, "4 of 5 bots placed")) << PageTexts(w);
  w.ComboBox2->UserPick(0);  // "No monsters"
  EXPECT_TRUE(Says(w, "removed")) << PageTexts(w);

  // Another level, then a user map: each is drawn as chosen.
  w.ComboBox4->UserPick(1);
  EXPECT_TRUE(Says(w, "Redlight District")) << PageTexts(w);
  EXPECT_TRUE(w.PaintBox1->Drawing().Lines.empty());  // not in the laid-out archive
  folder.WriteGameFile("maps/arena.map", FirstLevel());
  f.dialogs.openFileAnswers.push_back({true, folder.GameDir() + Native("maps/arena.map")});
  w.Button2->Click();
  EXPECT_TRUE(Says(w, "arena.map")) << PageTexts(w);
  EXPECT_FALSE(w.PaintBox1->Drawing().Lines.empty());
  w.RadioButton2->UserClick();
  EXPECT_TRUE(Says(w, "Redlight District")) << PageTexts(w);
  EXPECT_TRUE(f.dialogs.Messages().empty());
}

// Ctrl+Tab and Ctrl+Shift+Tab go round the pages, and reaching the map page draws it.
TEST_F(MapPage, CtrlTabGoesRoundThePagesToTheMap) {
  w.UserStepPage(-1);
  EXPECT_TRUE(w.PageControl1->IsActivePage(w.TabSheet6));
  EXPECT_TRUE(Says(w, "Hollywood Holocaust")) << PageTexts(w);
  w.UserStepPage(+1);
  EXPECT_TRUE(w.PageControl1->IsActivePage(w.TabSheet2));
}

}  // namespace
}  // namespace zk::test
