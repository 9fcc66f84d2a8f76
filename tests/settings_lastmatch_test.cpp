// The last match: the "game settings" page remembered in lastmatch.ini beside lastsettings.zks,
// written at close and before every run, and shown again at the next start.

#include <gtest/gtest.h>

#include <filesystem>

#include "mapview/mapdrawing.h"
#include "platform/textfile.h"
#include "settings/lastmatch.h"
#include "settings_helpers.h"
#include "support/laid_out_game.h"
#include "support/unprivileged.h"
#include "ui/levels.h"
#include "ui/options.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Names = std::vector<std::string>;

std::string MatchFile(const TGameFolder& folder) {
  return folder.ProgramDir() + "lastmatch.ini";
}

void WriteMatch(const TGameFolder& folder, const std::string& text) {
  folder.WriteProgramFile("lastmatch.ini", text);
}

// Every remembered value at one end of its range.
TLastMatch Lowest(const std::string& userMap) {
  TLastMatch m;
  m.Map = {false, 0, 0, userMap, 0, true};
  m.Game = {1, false, 0, false, false, false, false, false};
  m.RespawnMonstersKept = false;
  return m;
}

TLastMatch Highest(const std::string& userMap) {
  TLastMatch m;
  m.Map = {true, 3, 10, userMap, 7, false};
  m.Game = {4, true, kMaxPlayerBots, true, true, true, true, true};
  m.RespawnMonstersKept = true;
  return m;
}

// What the page shows when its options are those of the match; "respawn monsters" follows the
// difficulty as a pick of it would leave it.
void ExpectPageShows(const TForm1& w, const TLastMatch& m) {
  EXPECT_EQ(w.ComboBox4->Items(), LevelNames(m.Map.Episode));
  EXPECT_EQ(w.RadioButton1->Checked(), !m.Map.GameLevel);
  EXPECT_EQ(w.CheckBox7->Enabled(), m.Game.Skill != 0);
  if (m.Game.Skill == 0) {
    EXPECT_FALSE(w.CheckBox7->Checked());
  }
}

// A start-up with the match file, closed again: both ways through the file and the window.
TEST(LastMatch, EveryValueComesBackAtItsEnds) {
  struct TCase {
    const char* what;
    TLastMatch match;
  };
  const TCase cases[] = {
      {"lowest, a user map with blanks and letters beyond ASCII",
       Lowest("/home/Zoë/My Maps/Ärger über 100% Sümpfe.map")},
      {"highest, a Windows path", Highest("C:\\Spiele\\Duke Nukem 3D\\maps\\Größe #1=2.MAP")},
      {"no monsters, respawn kept aside",
       [] {
         TLastMatch m = Highest("");
         m.Game.Skill = 0;
         m.Game.RespawnMonsters = false;
         return m;
       }()},
      {"a path with what ends a line in it", Lowest("/maps/two\nlines\r%41\x7f.map")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LastMatchFromText(LastMatchText(c.match)), c.match);

    TGameFolder folder{TGameFolder::WithGame};
    {
      TFormFixture f(folder);
      ApplyLastMatch(*f.form, c.match);
      EXPECT_EQ(ReadLastMatch(*f.form), c.match);
      EXPECT_TRUE(f.form->CloseQuery());
    }
    const TLines lines = LoadLines(MatchFile(folder));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].substr(0, 1), "#");
    TFormFixture g(folder);
    EXPECT_EQ(ReadLastMatch(*g.form), c.match);
    ExpectPageShows(*g.form, c.match);
    EXPECT_TRUE(g.dialogs.shown.empty());
  }
}

// The player's own picks with the mouse survive a close, and only the bot settings come from
// lastsettings.zks; a named set loaded afterwards changes only its own values.
TEST(LastMatch, PlayersPicksComeBackBesideTheBotSettings) {
  TGameFolder folder{TGameFolder::WithGame};
  folder.WriteNamed("fast", DefaultSettingsLines());
  {
    TFormFixture f(folder);
    TForm1& w = *f.form;
    w.ComboBox3->UserPick(2);
    w.ComboBox4->UserPick(5);
    w.CSpinEdit1->UserStep(+1);
    w.CSpinEdit2->UserStep(+1);
    w.ComboBox2->UserPick(3);
    w.CheckBox7->SetChecked(true);
    w.CheckBox8->SetChecked(false);
    w.CheckBox12->SetChecked(true);
    w.CSpinEdit3->SetValue(99);
    EXPECT_TRUE(w.CloseQuery());
  }
  TFormFixture g(folder);
  TForm1& w = *g.form;
  EXPECT_EQ(w.ComboBox3->Text(), "Shrapnel City");
  EXPECT_EQ(w.ComboBox4->Text(), "Rabit Transit");
  EXPECT_TRUE(w.RadioButton2->Checked());
  EXPECT_EQ(w.CSpinEdit1->Value(), 4);
  EXPECT_EQ(w.CSpinEdit2->Value(), 1);
  EXPECT_EQ(w.ComboBox2->Text(), "Come get some");
  EXPECT_TRUE(w.CheckBox7->Enabled() && w.CheckBox7->Checked());
  EXPECT_FALSE(w.CheckBox8->Checked());
  EXPECT_TRUE(w.CheckBox12->Checked());
  EXPECT_EQ(w.CSpinEdit3->Value(), 99);

  const TLastMatch before = ReadLastMatch(w);
  w.ComboBox1->UserPick(0);
  EXPECT_EQ(w.CSpinEdit3->Value(), 10);
  EXPECT_EQ(ReadLastMatch(w), before);

  // "No monsters" keeps "respawn monsters" aside, also over a restart.
  w.ComboBox2->UserPick(0);
  EXPECT_TRUE(w.CloseQuery());
  TFormFixture h(folder);
  EXPECT_FALSE(h.form->CheckBox7->Enabled() || h.form->CheckBox7->Checked());
  h.form->ComboBox2->UserPick(1);
  EXPECT_TRUE(h.form->CheckBox7->Checked());
  EXPECT_TRUE(g.dialogs.shown.empty() && h.dialogs.shown.empty());
}

// A file that is damaged, or was edited by hand, never stops the start and never shows a box:
// what it cannot give keeps the designed default.
TEST(LastMatch, DamagedFilesGiveTheDefaultsForWhatTheyCannotGive) {
  const TLastMatch defaults;
  const auto with = [&](auto change) {
    TLastMatch m = defaults;
    change(m);
    return m;
  };
  struct TCase {
    const char* what;
    std::string text;
    TLastMatch expected;
  };
  const std::string big(kLastMatchMaxBytes, '#');
  const TCase cases[] = {
      {"empty", "", defaults},
      {"only blank lines and comments", "\r\n\n; note=1\n# bots=5\n", defaults},
      {"a line without \"=\" among good ones", "bots=5\nbots 6\nppbots=2\n",
       with([](TLastMatch& m) { m.Map.BotCount = 5, m.Game.PlayerBots = 2; })},
      {"unknown names", "colour=red\nbots=1\nbots.extra=7\n",
       with([](TLastMatch& m) { m.Map.BotCount = 1; })},
      {"numbers beyond the ranges land on the ends",
       "bots=99\nppbots=-4\ndifficulty=2\nepisode=2\nlevel=11\n", with([](TLastMatch& m) {
         m.Map.BotCount = 7, m.Game.PlayerBots = 0, m.Game.Skill = 2;
         m.Map.Episode = 1, m.Map.Level = 10;
       })},
      {"picks beyond their lists give the designed picks", "episode=9\nlevel=3\ndifficulty=5\n",
       defaults},
      {"a level beyond its episode", "episode=1\nlevel=7\n", defaults},
      {"numbers that do not parse", "bots=three\nppbots=\nepisode=1x\nrecorddemo=yes\n", defaults},
      {"a number past the int range", "ppbots=99999999999999999999\n", defaults},
      {"a NUL spoils only its line", "bots=5\nppbots=2\0\nreincarnation=1\n"s,
       with([](TLastMatch& m) { m.Map.BotCount = 5, m.Game.Reincarnation = true; })},
      {"a broken escape in the path", "map=usermap\nusermap=/maps/100%.map\n",
       with([](TLastMatch& m) { m.Map.GameLevel = false; })},
      {"an unknown map source", "map=somewhere\n", defaults},
      {"letter case, blanks and CR LF as Notepad leaves them",
       "  Bots = 6 \r\nMAP = UserMap\r\nUserMap=C:\\m\\a b.map\r\n", with([](TLastMatch& m) {
         m.Map.BotCount = 6, m.Map.GameLevel = false, m.Map.UserMapFile = "C:\\m\\a b.map";
       })},
      {"the last of two lines wins", "bots=2\nbots=4\n",
       with([](TLastMatch& m) { m.Map.BotCount = 4; })},
      {"a file larger than any we write", "bots=5\n" + big, defaults},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TGameFolder folder{TGameFolder::WithGame};
    WriteMatch(folder, c.text);
    TFormFixture f(folder);
    ASSERT_FALSE(f.form->TerminateRequested());
    EXPECT_EQ(ReadLastMatch(*f.form), c.expected);
    ExpectPageShows(*f.form, c.expected);
    EXPECT_TRUE(f.dialogs.shown.empty());
  }
}

TEST(LastMatch, WithoutTheFileTheStartShowsTheDesignAndTheCloseWritesIt) {
  TGameFolder folder{TGameFolder::WithGame};
  TFormFixture f(folder);
  EXPECT_EQ(ReadLastMatch(*f.form), TLastMatch{});
  EXPECT_FALSE(Exists(MatchFile(folder)));
  EXPECT_TRUE(f.form->CloseQuery());
  EXPECT_EQ(LastMatchFromText(ReadBytes(MatchFile(folder))), TLastMatch{});
  EXPECT_TRUE(f.dialogs.shown.empty());
}

// A file start-up could not read is the player's, not ours to write over: it stays as it was,
// and the start goes on silently with the defaults.
TEST(LastMatch, UnreadableFileIsLeftAsItWas) {
  ZK_SKIP_ON_WINDOWS("permissions for another user");
  TGameFolder folder{TGameFolder::WithGame};
  WriteMatch(folder, "bots=6\n");
  SetMode(MatchFile(folder), fs::perms::owner_write);
  LetOthersReach(folder.ProgramDir());
  SetMode(folder.ProgramDir(),
          kEveryoneWrites | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
  RunUnprivileged([&] {
    TFormFixture f(folder);
    EXPECT_EQ(f.form->CSpinEdit1->Value(), 3);
    f.form->CSpinEdit1->SetValue(1);
    EXPECT_TRUE(f.form->CloseQuery());
    EXPECT_TRUE(f.dialogs.shown.empty());
  });
  SetMode(MatchFile(folder), kEveryoneReads);
  EXPECT_EQ(ReadBytes(MatchFile(folder)), "bots=6\n");
}

// Both files are on the disk before the game starts (and after "generate map"), with the
// choices of this run; a file that cannot be written stops no run, and the close reports it.
TEST(LastMatch, EveryRunWritesBothFilesFirst) {
  for (const bool launch : {true, false}) {
    SCOPED_TRACE(launch ? "LAUNCH" : "generate map");
    TGameFolder folder{TGameFolder::WithGame};
    LayOutGame(folder);
    TFormFixture f(folder);
    TForm1& w = *f.form;
    w.ComboBox2->UserPick(2);
    w.CSpinEdit1->SetValue(6);
    w.CSpinEdit3->SetValue(42);
    std::string seenMatch;
    TLines seenSettings;
    f.runner.whileRunning = [&] {
      seenMatch = ReadBytes(MatchFile(folder));
      seenSettings = LoadLines(folder.Last());
    };
    (launch ? w.Button1 : w.Button5)->Click();
    if (!launch) {
      seenMatch = ReadBytes(MatchFile(folder));
      seenSettings = LoadLines(folder.Last());
    }
    EXPECT_EQ(f.runner.calls, launch ? 1 : 0);
    const TLastMatch seen = LastMatchFromText(seenMatch);
    EXPECT_EQ(seen.Game.Skill, 2);
    EXPECT_EQ(seen.Map.BotCount, 6);
    ASSERT_EQ(seenSettings.size(), 39u);
    EXPECT_EQ(seenSettings[0], "42");
    EXPECT_TRUE(f.dialogs.shown.empty()) << f.dialogs.Messages()[0];
  }

  TGameFolder folder{TGameFolder::WithGame};
  LayOutGame(folder);
  TFormFixture f(folder);
  fs::create_directories(FsPath(folder.Last()));  // a folder where the file should go
  f.form->Button1->Click();
  EXPECT_EQ(f.runner.calls, 1);
  EXPECT_TRUE(f.dialogs.shown.empty());
  EXPECT_TRUE(Exists(MatchFile(folder)));
  EXPECT_TRUE(f.form->CloseQuery());
  EXPECT_EQ(f.dialogs.Messages(), Names{"Zeb-Kin|Cannot create file " + folder.Last()});
}

// A user map deleted since the last start comes back as it was chosen; the map page and LAUNCH!
// say it is missing, as for a map deleted while the launcher runs.
TEST(LastMatch, AUserMapThatHasGoneIsRestoredAndSaidMissing) {
  TGameFolder folder{TGameFolder::WithGame};
  LayOutGame(folder);
  const std::string gone = folder.GameDir() + "maps" + kDelim + "gone.map";
  WriteMatch(folder, LastMatchText(Lowest(gone)));
  TFormFixture f(folder);
  TForm1& w = *f.form;
  EXPECT_EQ(w.Edit1->Text(), gone);
  EXPECT_TRUE(w.RadioButton1->Checked());

  w.PageControl1->UserSelectPage(w.PageControl1->IndexOf(w.TabSheet6));
  std::string red;
  for (const TDrawText& t : w.PaintBox1->Drawing().Texts)
    if (t.Colour == mapcolour::kWarning) red += t.Text;
  EXPECT_EQ(red, "The map file gone.map is missing.");

  w.Button1->Click();
  EXPECT_EQ(f.dialogs.Messages(), Names{"map modifying failed. Sorry :-(|couldn't create the "
                                        "modified map file. Are\nyou running this program from a "
                                        "ROM drive?"});
  EXPECT_EQ(f.runner.calls, 0);
}

}  // namespace
}  // namespace zk::test
