/*
 * Builds the game's command: the executable found in the game folder, then switches in a fixed
 * order, then one line joining them. The order is the working map, any definitions, skill, demo
 * recording, the game script, players and bots, respawning, and the add-on archive. The list and
 * the line are built from the same switches, so they agree.
 */
#include "launch/commandline.h"

#include <cstdint>

#include "options/gamefiles.h"

namespace zk {

namespace {

std::string SkillSwitch(const TGameOptions& options) {
  // A skill of 0 or below becomes /s1; a skill of 3 gives /s3.
  return "/s" + std::to_string(options.Skill <= 0 ? 1 : options.Skill);
}

// The options need not come from the bounded spin edit: n + 1 is counted in 64 bits.
std::vector<std::string> PlayersSwitches(const TGameOptions& options) {
  const std::int64_t n = options.PlayerBots;
  if (n <= 0) return {"/q2"};
  // The count includes the player: 3 bots give /q4 with /a, while no bots give /q2 without /a.
  return {"/q" + std::to_string(n + 1), "/a"};
}

std::vector<std::string> RespawnSwitches(const TGameOptions& options) {
  const int index = 2 * int(options.RespawnItems) + int(options.RespawnMonsters);
  if (index == 0) return {};
  // The index picks a character: monsters only gives /t1, items only /t2 and both /tx; neither
  // adds no switch.
  return {std::string("/t") + " 12x"[index]};
}

constexpr const char* kBlanks = " \t\r\n\v\f";

// The text without white space at either end.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& pieces) {
  to.insert(to.end(), pieces.begin(), pieces.end());
}

}  // namespace

std::string ChooseExecutable(const std::string& gameDir) {
  return FindGameProgram(gameDir, kGameArchiveFile);
}

std::vector<std::string> ComposeSwitches(const TGameOptions& options,
                                         const std::string& definitions) {
  std::vector<std::string> switches = {"-map", kWorkingMapFile};
  const std::string defs = Trimmed(definitions);
  // Blank definitions add nothing; otherwise the trimmed text goes in as one element, inner spaces
  // and all.
  if (!defs.empty()) switches.push_back(defs);
  switches.push_back(SkillSwitch(options));
  if (options.RecordDemo) switches.push_back("/r");
  switches.push_back(std::string("/x") + kGameScriptFile);
  Append(switches, PlayersSwitches(options));
  Append(switches, RespawnSwitches(options));
  switches.push_back(std::string("/g") + kAddonArchiveFile);
  return switches;
}

std::string ComposeCommandLine(const std::string& executable,
                               const std::vector<std::string>& switches) {
  // Only the executable is quoted; each switch is appended after a single space as it stands.
  std::string line = "\"" + executable + "\"";
  for (const std::string& s : switches) line += " " + s;
  return line;
}

TGameCommand ComposeGameCommand(const TGameOptions& options, const std::string& executable,
                                const std::string& definitions) {
  const std::vector<std::string> switches = ComposeSwitches(options, definitions);
  return {executable, ComposeCommandLine(executable, switches), switches};
}

}  // namespace zk
