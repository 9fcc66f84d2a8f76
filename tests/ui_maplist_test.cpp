// The map page's list in the window: read only once the page is shown, in slices between the
// window's events; a pick is the map choice, and the choice made elsewhere is the list's pick.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gamedata/mapfile.h"
#include "mapview/mapdrawing.h"
#include "support/laid_out_game.h"
#include "support/window_test.h"
#include "ui/maplist.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

std::string MapWithStarts(int starts) {
  MapBuilder map;
  map.Room(0, 0, 4096, 4096);
  for (int i = 0; i < starts; ++i) map.AddSprite(PlayerStart(64 + 64 * i, 512));
  return map.Bytes();
}

class MapList : public TWindowTest {
 protected:
  MapList() {
    folder.WriteGameFile(
        "Duke3D.grp",
        GrpBuilder().Add("E1L1.MAP", MapWithStarts(4)).Add("E2L3.MAP", MapWithStarts(1)).Bytes());
    folder.WriteGameFile("dm.map", MapWithStarts(6));
    folder.WriteGameFile("maps/Crowd.MAP", MapWithStarts(20));
    folder.WriteGameFile("maps/broken.map", MapWithStarts(3).substr(0, 50));
  }
  void ShowMapPage() { w.PageControl1->UserSelectPage(w.PageControl1->IndexOf(w.TabSheet6)); }
  void ShowFirstPage() { w.PageControl1->UserSelectPage(0); }
  // Runs the window's work between events to its end, as the backend would.
  int ReadToTheEnd() {
    int slices = 0;
    while (w.HasIdleWork() && slices < 1000) {
      w.RunIdleWork();
      ++slices;
    }
    return slices;
  }
  std::string Title() const {
    const auto& texts = w.PaintBox1->Drawing().Texts;
    return texts.empty() ? std::string() : texts.front().Text;
  }
  std::string Path(const std::string& name) const { return folder.GameDir() + Native(name); }
  const std::string sep = std::string(1, kDelim);
};

TEST_F(MapList, ReadOnlyOnceThePageIsShownAndEachEntrySaysWhatItTakes) {
  EXPECT_FALSE(w.HasIdleWork());
  w.ComboBox3->UserPick(1);
  EXPECT_TRUE(w.ListBox1->Items().empty());
  EXPECT_FALSE(w.HasIdleWork());

  ShowMapPage();
  EXPECT_TRUE(w.HasIdleWork());
  EXPECT_GE(ReadToTheEnd(), 1);
  EXPECT_EQ(
      w.ListBox1->Items(),
      (Names{"E1L1 Hollywood Holocaust: 4 starts for bots", "E2L3 Warp Factor: 1 start for bots",
             "dm.map: 6 starts for bots", "maps" + sep + "broken.map: damaged",
             "maps" + sep + "Crowd.MAP: too many player starts for the game (20)"}));
  // The level picked on the first page is the list's pick.
  EXPECT_EQ(w.ListBox1->ItemIndex(), -1);  // Lunar Apocalypse's first level is not in the archive
  EXPECT_TRUE(f.dialogs.shown.empty());
}

TEST_F(MapList, APickIsTheMapChoiceAndStepsRedrawThePage) {
  ShowMapPage();
  ReadToTheEnd();
  ASSERT_EQ(w.ListBox1->ItemIndex(), 0);  // E1L1, the design's choice

  w.ListBox1->UserPick(2);  // as Down twice
  EXPECT_TRUE(w.RadioButton1->Checked());
  EXPECT_FALSE(w.RadioButton2->Checked());
  EXPECT_EQ(w.Edit1->Text(), Path("dm.map"));
  EXPECT_EQ(w.ComboBox3->ItemIndex(), 0);  // Browse too leaves the level pickers as they were
  EXPECT_EQ(Title(), "dm.map");

  w.ListBox1->UserPick(1);  // Up
  EXPECT_TRUE(w.RadioButton2->Checked());
  EXPECT_EQ(w.ComboBox3->Text(), "Lunar Apocalypse");
  EXPECT_EQ(w.ComboBox4->Items().size(), 11u);
  EXPECT_EQ(w.ComboBox4->Text(), "Warp Factor");
  EXPECT_EQ(w.Edit1->Text(), Path("dm.map"));  // the level pickers leave the path
  EXPECT_EQ(Title(), "Warp Factor");

  w.ListBox1->UserPick(4);
  EXPECT_TRUE(w.RadioButton1->Checked());
  std::string red;
  for (const TDrawText& t : w.PaintBox1->Drawing().Texts)
    if (t.Colour == mapcolour::kWarning) red += (red.empty() ? "" : " ") + t.Text;
  EXPECT_EQ(red, "The game refuses this map: it takes at most 16 player starts.");

  // "generate map" makes the picked map, with the bots.
  LayOutGame(folder);
  w.Button5->Click();
  EXPECT_EQ(w.ListBox1->ItemIndex(), 4);
  TMap made;
  ASSERT_EQ(made.LoadFromFile(Path("Zeb-Kin.map"), 0), 0);
  EXPECT_EQ(made.SpriteCount, 20 + 3);
}

TEST_F(MapList, AChoiceMadeElsewhereIsThePickWhenThePageShows) {
  ShowMapPage();
  ReadToTheEnd();
  ShowFirstPage();
  w.ComboBox3->UserPick(1);
  w.ComboBox4->UserPick(2);
  ShowMapPage();
  EXPECT_EQ(w.ListBox1->Text(), "E2L3 Warp Factor: 1 start for bots");

  // Browse, by another path to the same file.
  ShowFirstPage();
  f.dialogs.openFileAnswers = {{true, Path("maps/../dm.map")}};
  w.Button2->Click();
  ShowMapPage();
  EXPECT_EQ(w.ListBox1->ItemIndex(), 2);

  // A map not listed leaves no pick.
  ShowFirstPage();
  w.RadioButton2->UserClick();
  w.ComboBox3->UserPick(3);
  ShowMapPage();
  EXPECT_EQ(w.ListBox1->ItemIndex(), -1);
}

TEST_F(MapList, ReadAgainOnlyAfterTheFolderChanged) {
  ShowMapPage();
  ReadToTheEnd();
  ShowFirstPage();
  ShowMapPage();
  EXPECT_FALSE(w.HasIdleWork());
  EXPECT_EQ(w.ListBox1->Items().size(), 5u);

  ShowFirstPage();
  folder.WriteGameFile("maps/new/added.map", MapWithStarts(2));
  ShowMapPage();
  EXPECT_TRUE(w.HasIdleWork());
  ReadToTheEnd();
  EXPECT_EQ(w.ListBox1->Items().size(), 6u);
  EXPECT_EQ(w.ListBox1->Items()[5], "maps" + sep + "new" + sep + "added.map: 2 starts for bots");
  EXPECT_EQ(w.ListBox1->ItemIndex(), 0);
}

}  // namespace
}  // namespace zk::test
