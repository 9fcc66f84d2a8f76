// The real engine takes what LAUNCH! composes at the extremes of every option: the demo game
// folder with the engine as its native eduke32, every bot and game option at its lowest and at
// its highest (with the expander and with the shrinker), the whole launch of the window's model.
// The engine must take every switch and compile our game script without an error or a warning.
// Without the game's own data it stops after that, which is all these runs need, and the
// launcher's box must quote why.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "demo/demo_parts.h"
#include "support/engine.h"
#include "support/game_folder.h"
#include "ui/options.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The system's runner, keeping what the game was handed: its command, and the game script as it
// lay in the game folder while the game ran.
class TKeepingRunner : public IProcessRunner {
 public:
  TGameCommand command;
  std::string script;
  TProcessOutcome RunAndWait(const TGameCommand& cmd, const std::string& dir,
                             const std::function<void()>& poll) override {
    command = cmd;
    script = ReadBytes(dir + "zebkin.con");
    return system_.RunAndWait(cmd, dir, poll);
  }

 private:
  TSystemProcessRunner system_;
};

struct TExtreme {
  const char* name;
  bool highest;
  bool expander;
};

// Every one of the 39 bot values at the end of its range, and every box checked or not.
TBotSettings BotsAt(const TExtreme& e) {
  TBotSettings s;
  const auto end = [&e](const TRange& range) { return e.highest ? range.Max : range.Min; };
  s.RespawnTime = end(kRespawnTimeRange);
  s.MaxHealth = end(kMaxHealthRange);
  s.RespawnBots = s.UseJetpack = s.Dodge = s.UseMedikit = s.UsePipebombs = e.highest;
  s.UseExpander = e.expander;
  for (const TSliderEntry& entry : SliderEntries()) entry.Field(s) = end(entry.Range);
  return s;
}

TGameOptions GameAt(const TExtreme& e) {
  TGameOptions o;
  o.Skill = e.highest ? 4 : 0;
  o.PlayerBots = e.highest ? 15 : 0;
  o.RecordDemo = o.Reincarnation = o.RespawnMonsters = o.RespawnItems = o.AllWeapons = o.AllItems =
      e.highest;
  return o;
}

std::string Joined(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

bool Has(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

void PrintTo(const TExtreme& extreme, std::ostream* out) {
  *out << extreme.name;
}

class EngineScript : public ::testing::TestWithParam<TExtreme> {};

TEST_P(EngineScript, TheEngineTakesEverySwitchAndCompilesTheScript) {
  const std::string engine = EngineProgram();
  if (engine.empty()) GTEST_SKIP() << "the real engine is not beside the project";
  const THeadlessEngine headless;
  const TGameFolder folder;
  demo::WriteDemoGameArchive(folder.GameDir());
  demo::WriteDemoAddonFiles(folder.ProgramDir());
  demo::WriteDemoHighresModel(folder.GameDir());
  const fs::path program = fs::u8path(folder.GameDir() + "eduke32");
  fs::copy_file(fs::u8path(engine), program);
  fs::permissions(program, fs::perms::owner_all);
  TScriptedDialogs dialogs;
  TKeepingRunner runner;
  TForm1 form(folder.ExeFile(), dialogs, runner);
  const TExtreme extreme = GetParam();
  ApplyBotSettings(form, BotsAt(extreme));
  ApplyGameOptions(form, GameAt(extreme));
  TMapChoice map = ReadMapChoice(form);
  map.BotCount = extreme.highest ? 7 : 0;
  ApplyMapChoice(form, map);

  form.Button1->Click();

  // Without the game's art the engine stops at once, and the launcher says why in the engine's
  // own words.
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "game ended at once");
  const std::string& box = dialogs.shown[0].text;
  EXPECT_EQ(box.compare(0, 20, "Duke Nukem 3D ended "), 0) << box;
  EXPECT_EQ(box.substr(box.size() - 25), "\nerror: No palette found.") << box;
  // The options reached the script: the bots' health at its end of the range, a power slider's
  // command repeated as often as the slider says.
  EXPECT_NE(
      runner.script.find("define ZEBKIN_STRENGTH " + std::to_string(BotsAt(extreme).MaxHealth)),
      std::string::npos);
  EXPECT_NE(runner.script.find(extreme.highest ? "shoot SHOTGUN shoot SHOTGUN shoot SHOTGUN"
                                               : "  shoot SHOTGUN\r\n"),
            std::string::npos);

  const Lines log = EngineLog(folder.GameDir());
  const TStartPlan plan = PlanGameStart(runner.command, "");
  std::string arguments;
  for (const std::string& a : plan.Arguments) arguments += (arguments.empty() ? "" : " ") + a;
  EXPECT_TRUE(Has(log, "Application parameters: " + arguments)) << arguments << "\n" << Joined(log);
  for (const std::string& line : log)
    EXPECT_EQ(line.find("Ignored application parameter"), std::string::npos) << line;
  EXPECT_TRUE(Has(log, "Loaded Zeb-Kin.grp")) << Joined(log);
  EXPECT_TRUE(Has(log, "Using CON file zebkin.con")) << Joined(log);
  const Lines compiler = CompilerLines(log);
  ASSERT_FALSE(compiler.empty()) << Joined(log);
  EXPECT_EQ(compiler.back().compare(0, 9, "Compiled "), 0) << Joined(compiler) << runner.script;
  for (const std::string& line : compiler)
    EXPECT_EQ(line.find("zebkin.con:"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Extremes, EngineScript,
                         ::testing::Values(TExtreme{"LowestWithExpander", false, true},
                                           TExtreme{"LowestWithShrinker", false, false},
                                           TExtreme{"HighestWithExpander", true, true},
                                           TExtreme{"HighestWithShrinker", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zk::test
