// The demo folder as the game would take it: archives that carry the game's signature and
// every entry they should, and a game script template with every placeholder that stays a
// script for every value the window can give.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "demo/demo_parts.h"
#include "gamedata/mapfile.h"
#include "platform/textfile.h"
#include "script/gamescript.h"
#include "script/placeholders.h"
#include "script/substitution.h"
#include "support/game_folder.h"
#include "support/gamedata_builders.h"
#include "ui/levels.h"

namespace zk::test {
namespace {

struct TGrpEntry {
  std::string name;
  std::string data;
};

std::uint32_t Le32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

// Reads an archive as the game does, strict where our own reader forgives: the signature, and
// the entries' data filling the rest of the file exactly, in directory order. Empty when the
// game would refuse it.
std::vector<TGrpEntry> ReadAsTheGame(const std::string& bytes) {
  if (bytes.size() < 16 || bytes.compare(0, 12, kGrpSignature) != 0) return {};
  const std::uint64_t count = Le32(bytes, 12);
  std::uint64_t offset = 16 + 16 * count;
  if (offset > bytes.size()) return {};
  std::vector<TGrpEntry> entries;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::size_t record = static_cast<std::size_t>(16 + 16 * i);
    const std::uint64_t size = Le32(bytes, record + 12);
    if (offset + size > bytes.size()) return {};
    const std::string field = bytes.substr(record, 12);
    entries.push_back(
        {field.substr(0, field.find('\0')), bytes.substr(static_cast<std::size_t>(offset), size)});
    offset += size;
  }
  if (offset != bytes.size()) return {};
  return entries;
}

std::vector<std::string> Names(const std::vector<TGrpEntry>& entries) {
  std::vector<std::string> names;
  for (const TGrpEntry& e : entries) names.push_back(e.name);
  return names;
}

TEST(DemoFolder, ArchivesCarryTheSignatureAndEveryEntry) {
  TGameFolder folder{TGameFolder::WithGame};
  demo::WriteDemoGameArchive(folder.GameDir());
  demo::WriteDemoAddonFiles(folder.ProgramDir());

  // A level for every one the window offers, by the names the game's own archives use.
  std::vector<std::string> expected = {"DEMO.TXT"};
  for (int episode = 0; episode < static_cast<int>(EpisodeNames().size()); ++episode) {
    for (std::size_t level = 1; level <= LevelNames(episode).size(); ++level)
      expected.push_back("E" + std::to_string(episode + 1) + "L" + std::to_string(level) + ".MAP");
  }
  const std::vector<TGrpEntry> game = ReadAsTheGame(folder.ReadGameFile("Duke3D.grp"));
  EXPECT_EQ(Names(game), expected);
  for (const TGrpEntry& entry : game) {
    if (entry.name == "DEMO.TXT") continue;
    SCOPED_TRACE(entry.name);
    const std::string path = folder.GameDir() + "level.map";
    ASSERT_TRUE(WriteBytes(path, entry.data));
    TMap map;
    EXPECT_EQ(map.LoadFromFile(path, 0), 0);
    EXPECT_GT(map.SpriteCount, 0);
  }

  const std::vector<TGrpEntry> addon =
      ReadAsTheGame(ReadBytes(folder.ProgramDir() + "Zeb-Kin.grp"));
  EXPECT_EQ(Names(addon), (std::vector<std::string>{"ZEBKIN.TXT", "BOTNAMES.TXT"}));

  // The archives the tests write are ones the game reads too.
  const std::string built = GrpBuilder().Add("E1L1.MAP", "map").Add("EMPTY", "").Bytes();
  EXPECT_EQ(Names(ReadAsTheGame(built)), (std::vector<std::string>{"E1L1.MAP", "EMPTY"}));
}

bool IsNumber(const std::string& token) {
  const std::size_t start = token[0] == '-' ? 1 : 0;
  if (start == token.size()) return false;
  for (std::size_t i = start; i < token.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(token[i]))) return false;
  return true;
}

// What a compiler of the game's script language would stop at, in the part of it the demo
// script uses: a token that is no command, number or name defined before it (a placeholder
// left, "rnd" away from its "if"), braces, "ends" or "enda" out of place, a state used before
// its definition.
std::vector<std::string> ScriptFaults(const TLines& lines) {
  static const std::set<std::string> kDefinitions = {"define", "gamevar", "action", "move", "ai"};
  static const std::set<std::string> kCommands = {"setvar",
                                                  "addvar",
                                                  "randvar",
                                                  "ifvare",
                                                  "ifvarvarg",
                                                  "ifvarvarl",
                                                  "ifrnd",
                                                  "else",
                                                  "nullop",
                                                  "ifai",
                                                  "ai",
                                                  "ifdead",
                                                  "cstat",
                                                  "resetcount",
                                                  "addstrength",
                                                  "ifstrength",
                                                  "strength",
                                                  "ifcount",
                                                  "killit",
                                                  "fall",
                                                  "ifhitweapon",
                                                  "ifpdistl",
                                                  "ifcanshoottarget",
                                                  "ifbulletnear",
                                                  "ifnotmoving",
                                                  "ifinwater",
                                                  "shoot",
                                                  "spawn",
                                                  "sound",
                                                  "addphealth",
                                                  "addweapon",
                                                  "addinventory"};
  std::vector<std::string> tokens;
  for (const std::string& line : lines) {
    std::istringstream words(line.substr(0, line.find("//")));
    for (std::string word; words >> word;) tokens.push_back(word);
  }
  std::vector<std::string> faults;
  std::set<std::string> names;
  std::string end;  // "ends" or "enda" inside a definition, empty outside
  int braces = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string& t = tokens[i];
    const std::string next = i + 1 < tokens.size() ? tokens[i + 1] : "";
    const bool known = IsNumber(t) || names.count(t) > 0;
    if (end.empty()) {
      if (kDefinitions.count(t) || t == "state") {
        names.insert(next);
        ++i;
        if (t == "state") end = "ends";
      } else if (t == "actor") {
        if (!names.count(next)) faults.push_back("an actor of an undefined tile: " + next);
        ++i;
        end = "enda";
      } else if (!known) {
        faults.push_back("outside a definition: " + t);
      }
    } else if (t == "{") {
      ++braces;
    } else if (t == "}") {
      if (--braces < 0) faults.push_back("a \"}\" without its \"{\"");
    } else if (t == end) {
      if (braces != 0) faults.push_back("\"" + end + "\" inside braces");
      braces = 0;
      end.clear();
    } else if (t == "state") {
      if (!names.count(next)) faults.push_back("an undefined state: " + next);
      ++i;
    } else if (!kCommands.count(t) && !known) {
      faults.push_back("unknown: " + t);
    }
  }
  if (!end.empty()) faults.push_back("no \"" + end + "\" at the end");
  return faults;
}

// Every box on or off, every number at one end of its range.
TBotSettings BotsAtTheEnds(bool checked, bool highEnds) {
  TBotSettings s;
  const auto end = [highEnds](TRange range) { return highEnds ? range.Max : range.Min; };
  s.RespawnTime = end(kRespawnTimeRange);
  s.MaxHealth = end(kMaxHealthRange);
  for (bool* box :
       {&s.RespawnBots, &s.UseExpander, &s.UseJetpack, &s.Dodge, &s.UseMedikit, &s.UsePipebombs})
    *box = checked;
  for (const TSliderEntry& entry : SliderEntries()) entry.Field(s) = end(entry.Range);
  return s;
}

TGameOptions GameWithEveryBox(bool checked) {
  TGameOptions g;
  g.RecordDemo = g.Reincarnation = g.RespawnMonsters = g.RespawnItems = g.AllWeapons = g.AllItems =
      checked;
  return g;
}

TEST(DemoFolder, TemplateHoldsEveryPlaceholderAndStaysAScriptForEveryValue) {
  TGameFolder folder{TGameFolder::WithGame};
  demo::WriteDemoAddonFiles(folder.ProgramDir());
  const TLines templateLines = LoadLines(folder.ProgramDir() + "zeb-kin.ctp");
  std::string text;
  for (const std::string& line : templateLines) text += line + "\n";
  for (const std::string& placeholder : ScriptPlaceholders())
    EXPECT_NE(text.find(placeholder), std::string::npos) << placeholder;
  EXPECT_FALSE(ScriptFaults(templateLines).empty()) << "the check sees no placeholder";

  // Each switch gives "//" one way and nothing the other, "rnd 255" against "rnd -1", one
  // repeated command against seven, each number the ends of its range.
  for (const bool checked : {true, false}) {
    SCOPED_TRACE(checked ? "boxes checked, low ends" : "boxes unchecked, high ends");
    TLines script = templateLines;
    SubstitutePlaceholders(
        script, ScriptPlaceholders(),
        BuildScriptValues(BotsAtTheEnds(checked, !checked), GameWithEveryBox(checked)));
    EXPECT_EQ(ScriptFaults(script), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace zk::test
