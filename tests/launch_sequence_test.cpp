// LAUNCH and "generate map" through the window's model, with a runner that records what it was
// asked to start: the progress shown, what the game is handed, which files each end leaves, and
// the run protocol (one run at a time, a close held until the cleanup).

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "gamedata/mapfile.h"
#include "launch/gameprocess.h"
#include "mapview/mapdrawing.h"
#include "platform/gamestart.h"
#include "support/laid_out_game.h"
#include "support/small_filesystem.h"
#include "support/unprivileged.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

const char* const kNotFoundAnymore =
    "Duke Nukem 3D not found anymore|You moron deleted the Duke Nukem 3D main executable after\n"
    "you started this launcher. trying to crash me, eh? I should\nturn off your PC for this, but "
    "I'm to nice...";

bool StartsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

int CountTile(const TMap& map, int picnum) {
  int n = 0;
  for (int i = 0; i < map.SpriteCount; ++i) n += map.Sprites[i].picnum == picnum;
  return n;
}

// What a backend would have painted: the status text at each repaint of the panel, and the text
// showing whenever the window processed its events while the game ran.
struct TPaintedTexts : IControlPeer {
  explicit TPaintedTexts(TStatusBar* bar) : bar_(bar) { bar->SetPeer(this); }
  ~TPaintedTexts() override { bar_->SetPeer(nullptr); }
  void Sync() override {}
  void Repaint() override { texts.push_back(bar_->PanelText()); }
  Texts texts;

 private:
  TStatusBar* bar_;
};

// The window's backend: events processed during the wait paint the status bar; a close asks the
// form first, as a real window's close box does.
struct TFormBackend : IFormPeer {
  TFormBackend(TForm1& form, TPaintedTexts& painted) : form_(form), painted_(painted) {
    form.SetFormPeer(this);
  }
  ~TFormBackend() override { form_.SetFormPeer(nullptr); }
  void Sync() override {}
  void Close() override { closed = closed || form_.CloseQuery(); }
  void ProcessMessages() override { painted_.Repaint(); }
  bool closed = false;

 private:
  TForm1& form_;
  TPaintedTexts& painted_;
};

class LaunchSequence : public ::testing::Test {
 protected:
  LaunchSequence() { LayOutGame(folder); }
  TForm1& Open() {
    f = std::make_unique<TFormFixture>(folder);
    return *f->form;
  }
  // Blanks and letters beyond ASCII in the game's path ("Spiele/Düke Nukem 3D/ゲーム" in UTF-8):
  // each step's file goes through it.
  TGameFolder folder{TGameFolder::WithGame,
                     "Spiele/D\xC3\xBCke Nukem 3D/\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0"};
  std::unique_ptr<TFormFixture> f;
};

TEST_F(LaunchSequence, LaunchShowsEachStepAndHandsTheGameItsFiles) {
  TForm1& form = Open();
  TPaintedTexts painted(form.StatusBar1);
  TFormBackend backend(form, painted);
  const std::string saved = form.StatusBar1->PanelText();
  Texts presentDuringRun;
  std::string mapDuringRun;
  f->runner.whileRunning = [&] {
    presentDuringRun = GeneratedLeft(folder);
    mapDuringRun = folder.ReadGameFile("Zeb-Kin.map");
  };

  form.Button1->Click();

  const Texts expected = {"copying zeb-kin files",
                          "extracting selected map",
                          "Editing map",
                          "Writing con file",
                          "Writing def file",
                          "Launching Duke Nukem 3D",
                          saved,  // shown while the game runs
                          "Cleaning up"};
  EXPECT_EQ(painted.texts, expected);
  EXPECT_EQ(form.StatusBar1->PanelText(), saved);
  EXPECT_TRUE(f->dialogs.Messages().empty());

  ASSERT_EQ(f->runner.calls, 1);
  EXPECT_EQ(f->runner.command.Executable, folder.GameDir() + "eDuke32.exe");
  EXPECT_EQ(f->runner.command.Switches, (Texts{"-map", "Zeb-Kin.map", "/hzebkin.def", "/s1",
                                               "/xzebkin.con", "/q2", "/t2", "/gZeb-Kin.grp"}));
  EXPECT_EQ(f->runner.currentDirectory, folder.GameDir());
  EXPECT_EQ(presentDuringRun, kGeneratedFiles);
  // Prepared before the start: three bots (the window's default) and, under "No monsters", no
  // monster.
  const std::string mapPath = folder.GameDir() + "seen.map";
  ASSERT_TRUE(WriteBytes(mapPath, mapDuringRun));
  TMap map;
  ASSERT_EQ(map.LoadFromFile(mapPath, 0), 0);
  EXPECT_EQ(CountTile(map, 3586), 3);
  EXPECT_EQ(CountTile(map, 1680), 0);

  EXPECT_TRUE(GeneratedLeft(folder).empty());
  EXPECT_FALSE(form.Running());
  EXPECT_FALSE(backend.closed);
}

std::string WithoutDelimiter(std::string folder) {
  folder.pop_back();
  return folder;
}

std::string TooLongBox(const std::string& folder, std::size_t length, std::size_t longest) {
  return "The path of the game folder is too long for Duke Nukem 3D:\n" + folder + "\n\nIt is " +
         std::to_string(length) + " characters long; the game can take at most " +
         std::to_string(longest) +
         ". Move the game to a folder with a shorter path, such as C:\\Games\\Duke3D, and start "
         "the launcher from there.";
}

bool IsDelimiter(char c) {
  return c == '/' || c == '\\';
}

// The box's text with the folder's line breaks taken out (each follows a delimiter), after
// checking that they keep its lines narrow: a longer line is one folder name alone.
std::string Unbroken(const std::string& text) {
  const std::size_t first = text.find('\n') + 1;
  const std::size_t end = text.find("\n\n", first);
  std::string unbroken = text.substr(0, first);
  std::size_t start = first;
  while (start < end) {
    const std::size_t stop = std::min(text.find('\n', start), end);
    const std::string line = text.substr(start, stop - start);
    const bool oneName = std::find_if(line.begin(), line.end() - 1, IsDelimiter) == line.end() - 1;
    EXPECT_TRUE(line.size() <= 60 || oneName) << line;
    EXPECT_TRUE(stop == end || IsDelimiter(line.back())) << line;
    unbroken += line;
    start = stop + 1;
  }
  return unbroken + text.substr(end);
}

// The box names the folder, over lines that fit a screen, and its length; a folder exactly as long
// as the game takes, or any folder where it sets no limit, passes without a word.
TEST(LaunchSequenceLongFolder, BoxNamesTheFolderAndItsLength) {
  TGameFolder folder{TGameFolder::WithGame, "Spiele/D\xC3\xBCke Nukem 3D/" + std::string(40, 'a') +
                                                "/" + std::string(70, 'b') + "/Duke3D"};
  struct TNoProgress : IRunProgress {
    void Show(const std::string&) override {}
    void Restore() override {}
    void KeepResponsive() override {}
  } progress;
  TScriptedDialogs dialogs;
  TRecordingRunner runner;
  const TRunContext context{{folder.ProgramDir(), folder.GameDir()}, dialogs, runner, progress};
  const std::size_t length = GameFolderPathLength(folder.GameDir());
  EXPECT_TRUE(GameFolderFitsTheGame(context, length));
  EXPECT_TRUE(GameFolderFitsTheGame(context, 0));
  EXPECT_TRUE(dialogs.shown.empty());

  EXPECT_FALSE(GameFolderFitsTheGame(context, length - 1));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "game folder path too long");
  EXPECT_EQ(Unbroken(dialogs.shown[0].text),
            TooLongBox(WithoutDelimiter(folder.GameDir()), length, length - 1));
  EXPECT_EQ(dialogs.shown[0].icon, TMsgIcon::Stop);
  EXPECT_EQ(dialogs.shown[0].buttons, TMsgButtons::Ok);
}

// In a folder whose path is longer than the system's game can take, LAUNCH and "generate map"
// stop at the box before anything is written; where the game sets no limit (Linux) the same
// folder launches as any other.
TEST(LaunchSequenceLongFolder, RefusedBeforeAnythingIsWrittenWhereTheGameHasALimit) {
  const std::string part(100, 'd');
  TGameFolder folder{TGameFolder::WithGame, part + "/" + part + "/" + part};
  LayOutGame(folder);
  TFormFixture f(folder);
  const std::size_t longest = LongestGameFolderPath();
  const std::size_t length = GameFolderPathLength(folder.GameDir());
  ASSERT_GT(length, 300u);
  const std::string saved = f.form->StatusBar1->PanelText();
  const auto files = [&folder] {
    Texts names;
    for (const auto& entry : fs::recursive_directory_iterator(FsPath(folder.GameDir())))
      names.push_back(entry.path().u8string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const Texts before = files();

  f.form->Button1->Click();
  if (longest == 0) {
    EXPECT_TRUE(f.dialogs.shown.empty());
    EXPECT_EQ(f.runner.calls, 1);
    return;
  }
  f.form->Button5->Click();
  const std::string box = TooLongBox(WithoutDelimiter(folder.GameDir()), length, longest);
  ASSERT_EQ(f.dialogs.shown.size(), 2u);
  for (const TShownDialog& shown : f.dialogs.shown) {
    EXPECT_EQ(shown.title, "game folder path too long");
    EXPECT_EQ(Unbroken(shown.text), box);
  }
  EXPECT_EQ(f.runner.calls, 0);
  EXPECT_EQ(files(), before);
  EXPECT_EQ(f.form->StatusBar1->PanelText(), saved);
  EXPECT_FALSE(f.form->Running());
}

TEST_F(LaunchSequence, UserMapShowsNoExtractingTextAndTakesTheBotsOfTheMoment) {
  const std::string userMap = folder.GameDir() + "my maps/arena.map";
  folder.WriteGameFile("my maps/arena.map", FirstLevel());
  TForm1& form = Open();
  TPaintedTexts painted(form.StatusBar1);
  form.RadioButton1->SetChecked(true);
  form.Edit1->SetText(userMap);
  form.CSpinEdit1->SetValue(2);
  std::string mapDuringRun;
  f->runner.whileRunning = [&] { mapDuringRun = folder.ReadGameFile("Zeb-Kin.map"); };

  form.Button1->Click();

  ASSERT_GE(painted.texts.size(), 2u);
  EXPECT_EQ(std::count(painted.texts.begin(), painted.texts.end(), "extracting selected map"), 0);
  EXPECT_EQ(painted.texts[0], "copying zeb-kin files");
  EXPECT_EQ(painted.texts[1], "Editing map");
  const std::string mapPath = folder.GameDir() + "seen.map";
  ASSERT_TRUE(WriteBytes(mapPath, mapDuringRun));
  TMap map;
  ASSERT_EQ(map.LoadFromFile(mapPath, 0), 0);
  EXPECT_EQ(CountTile(map, 3586), 2);
  EXPECT_EQ(ReadBytes(userMap), FirstLevel());  // the user's map is never edited
  EXPECT_TRUE(GeneratedLeft(folder).empty());
}

// The map that "generate map" left, picked as the user map: copying it onto itself would have
// it edited twice and then deleted by the cleanup.
TEST_F(LaunchSequence, UserMapThatIsTheWorkingMapIsRefusedAndKept) {
  const std::string generated = FirstLevel();
  folder.WriteGameFile("Zeb-Kin.map", generated);
  TForm1& form = Open();
  form.RadioButton1->SetChecked(true);
  form.Edit1->SetText(folder.GameDir() + "Zeb-Kin.map");

  form.Button1->Click();

  EXPECT_EQ(f->dialogs.Messages(),
            (Texts{"map modifying failed. Sorry :-(|couldn't create the modified map file. Are\n"
                   "you running this program from a ROM drive?"}));
  EXPECT_EQ(folder.ReadGameFile("Zeb-Kin.map"), generated);
  EXPECT_EQ(f->runner.calls, 0);
}

// Each way a run can end: the messages shown, which of the four files stay, and which program
// (if any) was started.
TEST_F(LaunchSequence, EachEndLeavesItsFiles) {
  struct Case {
    const char* what;
    std::function<void(TGameFolder&)> beforeStartUp;
    std::function<void(TGameFolder&, TFormFixture&)> afterStartUp;
    bool launch;
    Texts messages;  // their starts
    Texts left;
    std::string started;  // the program handed to the runner, empty when none
  };
  const auto removeGameFile = [](const char* name) {
    return [name](TGameFolder& g, TFormFixture&) { fs::remove(FsPath(g.GameDir() + name)); };
  };
  const auto nothing = [](TGameFolder&) {};
  const auto nothingAfter = [](TGameFolder&, TFormFixture&) {};
  const Case cases[] = {
      {"LAUNCH, both executables",
       [](TGameFolder& g) { g.WriteGameFile("Duke3D.exe"); },
       nothingAfter,
       true,
       {},
       {},
       "eDuke32.exe"},
      {"LAUNCH, Duke3D.exe alone",
       [](TGameFolder& g) { g.WriteGameFile("Duke3D.exe"); },
       removeGameFile("eDuke32.exe"),
       true,
       {},
       {},
       "Duke3D.exe"},
      {"generate map", nothing, nothingAfter, false, {}, {"Zeb-Kin.map"}, ""},
      {"LAUNCH, the game cannot be started",
       nothing,
       [](TGameFolder&, TFormFixture& f) {
         f.runner.outcome = {false, "no such program"};
       },
       true,
       {"game start error|Duke Nukem 3D could not be started:\n"},
       {},
       "eDuke32.exe"},
      {"level not in the archive",
       nothing,
       [](TGameFolder&, TFormFixture& f) { f.form->ComboBox4->SetItemIndex(1); },
       true,
       {"map extraction error|extracting of the map failed"},
       {"Zeb-Kin.grp"},
       ""},
      {"user map that is gone",
       nothing,
       [](TGameFolder& g, TFormFixture& f) {
         f.form->RadioButton1->SetChecked(true);
         f.form->Edit1->SetText(g.GameDir() + "gone.map");
       },
       true,
       {"map modifying failed. Sorry :-(|couldn't create the modified map file. Are\nyou "
        "running this program from a ROM drive?"},
       {"Zeb-Kin.grp"},
       ""},
      {"user map with an empty path",
       nothing,
       [](TGameFolder&, TFormFixture& f) { f.form->RadioButton1->SetChecked(true); },
       true,
       {"|No map selected"},
       {"Zeb-Kin.grp"},
       ""},
      {"LAUNCH, executable deleted after start-up",
       nothing,
       removeGameFile("eDuke32.exe"),
       true,
       {kNotFoundAnymore},
       kGeneratedFiles,
       ""},
      {"generate map, executable deleted after start-up",
       nothing,
       removeGameFile("eDuke32.exe"),
       false,
       {kNotFoundAnymore},
       kGeneratedFiles,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TGameFolder game{TGameFolder::WithGame};
    LayOutGame(game);
    c.beforeStartUp(game);
    TFormFixture run(game);
    TForm1& form = *run.form;
    c.afterStartUp(game, run);
    const std::string saved = form.StatusBar1->PanelText();

    (c.launch ? form.Button1 : form.Button5)->Click();

    const Texts shown = run.dialogs.Messages();
    ASSERT_EQ(shown.size(), c.messages.size());
    for (size_t i = 0; i < shown.size(); ++i)
      EXPECT_TRUE(StartsWith(shown[i], c.messages[i])) << shown[i];
    // A user map's boxes come without an icon, every other with the stop icon.
    for (const TShownDialog& box : run.dialogs.shown)
      EXPECT_EQ(box.icon, box.title.empty() || StartsWith(box.title, "map modifying failed")
                              ? TMsgIcon::None
                              : TMsgIcon::Stop)
          << box.title;
    EXPECT_EQ(GeneratedLeft(game), c.left);
    EXPECT_EQ(run.runner.calls == 0
                  ? ""
                  : fs::u8path(run.runner.command.Executable).filename().u8string(),
              c.started);
    EXPECT_EQ(form.StatusBar1->PanelText(), saved);
    EXPECT_FALSE(form.Running());
  }
}

// What a run needs but cannot make is checked before anything is written: each refusal names
// its cause, leaves the game folder as it was and starts nothing, in either mode.
TEST_F(LaunchSequence, MissingAddonFileOrUnwritableFolderRefusedBeforeWriting) {
  struct TCase {
    const char* what;
    std::vector<const char*> removed;  // add-on files removed beside the launcher
    bool readOnlyGame;
    std::string title;
    std::string text;  // with <program> and <game> for the two folders
  };
  const std::string missing = "This file of the add-on is missing:\n<program>";
  const std::string beside = "\nPut the add-on's files beside the launcher.";
  std::vector<TCase> cases = {
      {"archive missing",
       {"Zeb-Kin.grp"},
       false,
       "add-on file missing",
       missing + "Zeb-Kin.grp" + beside},
      {"template missing",
       {"zeb-kin.ctp"},
       false,
       "add-on file missing",
       missing + "zeb-kin.ctp" + beside},
      {"both missing: the archive is named",
       {"Zeb-Kin.grp", "zeb-kin.ctp"},
       false,
       "add-on file missing",
       missing + "Zeb-Kin.grp" + beside},
  };
#ifndef _WIN32  // a folder that denies an ordinary user its writes
  cases.push_back({"game folder read-only",
                   {},
                   true,
                   "game folder not writable",
                   "The launcher cannot write to the game folder:\n<game>\nThe game needs the "
                   "launcher's files there. Allow yourself to write to the folder, or use a copy "
                   "of the game in a folder of your own."});
#endif
  for (const TCase& c : cases) {
    for (const bool launch : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (launch ? ", LAUNCH" : ", generate map"));
      TGameFolder game{TGameFolder::WithGame};
      LayOutGame(game);
      for (const char* name : c.removed) fs::remove(FsPath(game.ProgramDir() + name));
      TFormFixture run(game);
      TPaintedTexts painted(run.form->StatusBar1);
      const Texts before = FolderEntries(game.GameDir());
      const std::string saved = run.form->StatusBar1->PanelText();
      std::unique_ptr<TReadOnlyFolder> readOnly;
      if (c.readOnlyGame) {
        LetOthersReach(game.GameDir());
        readOnly = std::make_unique<TReadOnlyFolder>(game.GameDir());
      }

      RunUnprivileged([&] { (launch ? run.form->Button1 : run.form->Button5)->Click(); });

      readOnly.reset();
      std::string text = c.text;
      for (const auto& [mark, dir] :
           {std::pair<std::string, std::string>{"<program>", game.ProgramDir()},
            {"<game>", game.GameDir()}}) {
        const std::size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, mark.size(), dir);
      }
      ASSERT_EQ(run.dialogs.shown.size(), 1u);
      EXPECT_EQ(run.dialogs.shown[0].title, c.title);
      EXPECT_EQ(run.dialogs.shown[0].text, text);
      EXPECT_EQ(run.dialogs.shown[0].icon, TMsgIcon::Stop);
      EXPECT_EQ(FolderEntries(game.GameDir()), before);
      EXPECT_EQ(run.runner.calls, 0);
      EXPECT_TRUE(painted.texts.empty());
      EXPECT_EQ(run.form->StatusBar1->PanelText(), saved);
      EXPECT_FALSE(run.form->Running());
    }
  }
}

// Everything below a folder: each file with its bytes, each folder as "<folder>". The player's
// last choices, which every run writes on purpose, are left out.
std::map<std::string, std::string> Snapshot(const std::string& dir) {
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(FsPath(dir))) {
    const std::string name = fs::relative(e.path(), FsPath(dir)).generic_u8string();
    if (name == "zebkin/lastsettings.zks" || name == "zebkin/lastmatch.ini") continue;
    entries[name] = e.is_directory() ? "<folder>" : ReadBytes(e.path().u8string());
  }
  return entries;
}

// A map the edit cannot read: its records cut short.
std::string CutShortMap() {
  const std::string map = FirstLevel();
  return map.substr(0, map.size() - 10);
}

// The ends of a run whose game would start without bots: the add-on's archive not copied, the
// map not edited. The box (stop icon) names the file and why, in the words the map page uses
// for a map; nothing is started, and the game folder is left as it was before the run, a
// folder of the archive's name and the user's map included. Either mode.
TEST_F(LaunchSequence, RunThatWouldStartAGameWithoutBotsStopsAndLeavesTheFolderAsItWas) {
  struct TCase {
    const char* what;
    std::function<void(TGameFolder&, TForm1&)> arrange;
    std::string title;
    std::string text;  // its start; <game> stands for the game folder
  };
  const auto userMap = [](const std::string& bytes) {
    return [bytes](TGameFolder& g, TForm1& form) {
      g.WriteGameFile("maps/dm.map", bytes);
      form.RadioButton1->SetChecked(true);
      form.Edit1->SetText(g.GameDir() + Native("maps/dm.map"));
    };
  };
  const std::string edit = "The map cannot be prepared for the bots:\n";
  const TCase cases[] = {
      {"a folder of the archive's name in the game folder",
       [](TGameFolder& g, TForm1&) { g.WriteGameFile("Zeb-Kin.grp/mine.txt", "mine"); },
       "add-on file copy error",
       "The add-on's archive could not be copied into the game folder:\n<game>Zeb-Kin.grp\n"},
      {"a user map cut short", userMap(CutShortMap()), "map editing error",
       edit + "dm.map is damaged: the file is cut short."},
      {"a user map of another version", userMap(MapBuilder().Version(6).Bytes()),
       "map editing error", edit + "dm.map is not a version 7 map."},
      {"a level of the archive cut short",
       [](TGameFolder& g, TForm1&) {
         g.WriteGameFile("Duke3D.grp", GrpBuilder().Add("E1L1.MAP", CutShortMap()).Bytes());
       },
       "map editing error", edit + "e1l1.map is damaged: the file is cut short."},
  };
  for (const TCase& c : cases) {
    for (const bool launch : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (launch ? ", LAUNCH" : ", generate map"));
      TGameFolder game{TGameFolder::WithGame};
      LayOutGame(game);
      TFormFixture run(game);
      c.arrange(game, *run.form);
      const auto before = Snapshot(game.GameDir());
      const std::string saved = run.form->StatusBar1->PanelText();

      (launch ? run.form->Button1 : run.form->Button5)->Click();

      std::string text = c.text;
      if (const std::size_t at = text.find("<game>"); at != std::string::npos)
        text.replace(at, 6, game.GameDir());
      ASSERT_EQ(run.dialogs.shown.size(), 1u);
      const TShownDialog& box = run.dialogs.shown[0];
      EXPECT_EQ(box.title, c.title);
      EXPECT_TRUE(StartsWith(box.text, text)) << box.text;
      EXPECT_EQ(box.icon, TMsgIcon::Stop);
      EXPECT_EQ(Snapshot(game.GameDir()), before);
      EXPECT_EQ(run.runner.calls, 0);
      EXPECT_EQ(run.form->StatusBar1->PanelText(), saved);
      // The map page says the same of the map, before anything is run.
      if (c.title == "map editing error") {
        const std::string why = box.text.substr(edit.size());
        TForm1& form = *run.form;
        form.PageControl1->UserSelectPage(form.PageControl1->IndexOf(form.TabSheet6));
        std::string red;
        for (const TDrawText& t : form.PaintBox1->Drawing().Texts)
          if (t.Colour == mapcolour::kWarning) red += (red.empty() ? "" : " ") + t.Text;
        EXPECT_EQ(red, why);
      }
    }
  }
}

#ifndef _WIN32
// A game folder on a full disk: the archive's copy, or the edited map, does not fit. The box
// gives the system's words, and the folder is left as it was. A small file system of the test's
// own stands for the disk (skipped where none can be mounted).
TEST_F(LaunchSequence, FullDiskStopsTheRunWithTheSystemsWords) {
  constexpr int kBytes = 72 * 1024;  // with 128 KiB in all, one copy fits, two do not
  MapBuilder big;
  big.Room(0, 0, 4096, 4096);
  for (int i = 0; i < 4; ++i) big.AddSprite(PlayerStart(512 + 512 * i, 512));
  while (big.Bytes().size() < kBytes) big.AddSprite(Tile(40));
  const struct {
    const char* what;
    bool bigArchive;
    std::string text;
  } cases[] = {
      {"the archive", true,
       "The add-on's archive could not be copied into the game folder:\n<game>Zeb-Kin.grp\n"},
      {"the edited map", false,
       "The map with the bots could not be written to the game folder:\n<game>Zeb-Kin.map\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TTempFolder outside;
    const std::string userMap = outside.Write("big.map", big.Bytes());
    const std::string report = outside.Path("report.txt");
    TGameFolder game{TGameFolder::WithGame};
    const int result = WithSmallFileSystem(game.GameDir(), "128k", [&] {
      // The game's program is laid out again on the new file system, which hides the folder's.
      game.WriteGameFile("eDuke32.exe");
      LayOutGame(game);
      if (c.bigArchive) game.WriteProgramFile("Zeb-Kin.grp", std::string(kBytes, 'a'));
      TFormFixture run(game);
      run.form->RadioButton1->SetChecked(true);
      run.form->Edit1->SetText(userMap);
      const auto before = Snapshot(game.GameDir());
      run.form->Button1->Click();
      std::string said;
      for (const TShownDialog& box : run.dialogs.shown) said += box.title + "|" + box.text + "\n";
      if (!WriteBytes(report, said)) return 3;
      return (Snapshot(game.GameDir()) == before ? 0 : 1) | (run.runner.calls == 0 ? 0 : 2);
    });
    if (result == 77) GTEST_SKIP() << "no tmpfs could be mounted in a mount namespace of its own";
    EXPECT_EQ(result, 0) << "1: the game folder changed, 2: the game was started";
    std::string text = c.text;
    text.replace(text.find("<game>"), 6, game.GameDir());
    const std::string full = std::generic_category().message(ENOSPC);
    EXPECT_EQ(ReadBytes(report),
              (c.bigArchive ? "add-on file copy error|" + text + full +
                                  "\n\nWithout it the game would start without the bots.\n"
                            : "map editing error|" + text + full + "\n"));
  }
}
#endif

// A game folder as a CD, GOG or Steam copy lays it out, and the add-on's files as it ships them:
// every file is found in its own letter case, and the files the launcher writes keep theirs.
TEST_F(LaunchSequence, FilesInOtherLetterCasesAreFound) {
  TGameFolder game;
  game.WriteGameFile("eduke32.exe");
  game.WriteGameFile("DUKE3D.GRP", GrpBuilder().Add("E1L1.MAP", FirstLevel()).Bytes());
  game.WriteGameFile("HIGHRES/SPRITES/CHARACTERS/DUKE/1405_DUKE.MD3", "md3");
  game.WriteGameFile("highres/sprites/characters/duke/1405_DUKE.JPG", "jpg");
  game.WriteProgramFile("ZEB-KIN.CTP", kTestTemplate);
  game.WriteProgramFile("ZEB-KIN.GRP", kTestAddonArchive);
  TFormFixture run(game);
  ASSERT_FALSE(run.form->TerminateRequested());
  Texts presentDuringRun;
  std::string archiveDuringRun, scriptDuringRun;
  run.runner.whileRunning = [&] {
    presentDuringRun = GeneratedLeft(game);
    archiveDuringRun = game.ReadGameFile("Zeb-Kin.grp");
    scriptDuringRun = game.ReadGameFile("zebkin.con");
  };

  run.form->Button1->Click();

  EXPECT_TRUE(run.dialogs.shown.empty());
  ASSERT_EQ(run.runner.calls, 1);
#ifndef _WIN32  // Windows names the program as asked; its file system ignores the case
  EXPECT_EQ(run.runner.command.Executable, game.GameDir() + "eduke32.exe");
#endif
  EXPECT_EQ(run.runner.command.Switches, (Texts{"-map", "Zeb-Kin.map", "/hzebkin.def", "/s1",
                                                "/xzebkin.con", "/q2", "/t2", "/gZeb-Kin.grp"}));
  EXPECT_EQ(presentDuringRun, kGeneratedFiles);
  EXPECT_EQ(archiveDuringRun, kTestAddonArchive);
  EXPECT_NE(scriptDuringRun.find("define BOTSTRENGTH 200"), std::string::npos) << scriptDuringRun;
  EXPECT_TRUE(GeneratedLeft(game).empty());
}

// While the game runs, a second LAUNCH or generate map would work over the same files, and a
// close would leave them behind: both wait for the run's end.
TEST_F(LaunchSequence, RunWaitsOutClicksAndClose) {
  TForm1& form = Open();
  TPaintedTexts painted(form.StatusBar1);
  TFormBackend backend(form, painted);
  bool closedDuringRun = true;
  Texts leftDuringRun;
  f->runner.whileRunning = [&] {
    form.Button1->Click();
    form.Button5->Click();
    form.Close();
    closedDuringRun = backend.closed;
    leftDuringRun = GeneratedLeft(folder);
  };

  form.Button1->Click();

  EXPECT_EQ(f->runner.calls, 1);
  EXPECT_FALSE(closedDuringRun);
  EXPECT_EQ(leftDuringRun, kGeneratedFiles);
  // Closed once the cleanup was done, and the last-used settings were saved on the way.
  EXPECT_TRUE(backend.closed);
  EXPECT_TRUE(GeneratedLeft(folder).empty());
  EXPECT_TRUE(Exists(folder.Last()));
  EXPECT_FALSE(form.Running());
  EXPECT_TRUE(f->dialogs.shown.empty());
}

// A file error inside a step is reported by the window and stops the run where it is; the
// window is free for the next run.
TEST_F(LaunchSequence, FileErrorStopsTheRunAndFreesTheWindow) {
  TForm1& form = Open();
  fs::create_directories(FsPath(folder.GameDir() + "zebkin.con"));  // cannot be a file

  form.Button1->Click();

  ASSERT_EQ(f->dialogs.Messages().size(), 1u);
  EXPECT_TRUE(StartsWith(f->dialogs.Messages()[0], "Zeb-Kin|Cannot create file "));
  EXPECT_EQ(form.StatusBar1->PanelText(), "Writing con file");
  EXPECT_TRUE(folder.GameFileExists("Zeb-Kin.map"));
  EXPECT_TRUE(folder.GameFileExists("Zeb-Kin.grp"));
  EXPECT_EQ(f->runner.calls, 0);
  EXPECT_FALSE(form.Running());

  fs::remove_all(FsPath(folder.GameDir() + "zebkin.con"));
  form.Button1->Click();
  EXPECT_EQ(f->runner.calls, 1);
}

}  // namespace
}  // namespace zk::test
