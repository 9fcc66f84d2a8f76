// The game script: the 52 values taken from the options, and zebkin.con written from the
// add-on's template.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "platform/errors.h"
#include "script/gamescript.h"
#include "script/placeholders.h"
#include "support/game_folder.h"

namespace zk::test {
namespace {

// A game folder and its launcher's folder, and the options at the window's defaults.
struct TScriptFolder {
  // The program folder comes first and holds the template zeb-kin.ctp; the game folder comes
  // second and receives zebkin.con.
  TGamePaths Paths() const { return {folder.ProgramDir(), folder.GameDir()}; }
  // Returns what WriteGameScript returns: false when there is no template, as the test of a
  // missing template shows. Errors reading or creating a file are thrown instead.
  bool Write() const { return WriteGameScript(Paths(), bots, game); }
  // Each test gets a fresh folder pair, so no file from another case is left over.
  TGameFolder folder;
  // Default-constructed, so both option sets start at the window's defaults until a test changes
  // them.
  TBotSettings bots;
  TGameOptions game;
};

// Joins seven copies of the command with single spaces, e.g. Seven("x") is "x x x x x x x". A
// command row repeats its command as often as the power setting asks, and seven is what the
// highest power gives.
std::string Seven(const std::string& command) {
  std::string s = command;
  for (int i = 1; i < 7; ++i) s += " " + command;
  return s;
}

// Row by row, the 52 values at defaults, zero-based in the vector, so row 1 is index 0.
TEST(BuildScriptValues, AtTheWindowsDefaults) {
  const TLines expected = {"200",
                           "//",
                           "",
                           "",
                           "64",
                           "",
                           "",
                           "rnd 255",
                           "320",
                           "rnd 255",
                           "rnd -1",
                           "//",
                           "//",
                           "//",
                           "75",
                           "100",
                           "110",
                           "130",
                           "125",
                           "150",
                           "0",
                           "3",
                           "5",
                           "9",
                           "25",
                           "51",
                           "63",
                           "85",
                           "127",
                           "addphealth -5",
                           "shoot SHOTSPARK1",
                           "25",
                           "10",
                           "48",
                           "shoot SHOTGUN",
                           "25",
                           "10",
                           "48",
                           "shoot CHAINGUN",
                           "25",
                           "10",
                           "48",
                           "shoot GROWSPARK",
                           "25",
                           "sound EXPANDERSHOOT",
                           "10",
                           "48",
                           "spawn FAKE_RPG",
                           "25",
                           "10",
                           "48",
                           "//"};
  // Both option sets at their defaults give exactly the list above.
  EXPECT_EQ(BuildScriptValues(TBotSettings{}, TGameOptions{}), expected);
  // One placeholder for each value row; a row added or dropped on one side alone fails here.
  EXPECT_EQ(ScriptPlaceholders().size(), expected.size());
}

// Every value away from its default, each slider value its own, so a value put in the wrong row
// or a switch of the wrong sense shows.
TEST(BuildScriptValues, EachValueReachesItsRow) {
  // Each setting is given a value no other setting shares, so a value that lands in the wrong row
  // is caught.
  TBotSettings b;
  b.MaxHealth = 4000;
  b.UseMedikit = false;
  b.Dodge = false;
  b.UseJetpack = false;
  b.SteroidUsage = 255;
  b.UseExpander = false;
  b.RespawnBots = false;
  b.RespawnTime = 600;
  b.SwimSpeed = 10;
  b.DodgeSwimSpeed = 700;
  b.FlySpeed = 11;
  b.DodgeFlySpeed = 12;
  b.WalkSpeed = 13;
  b.DodgeWalkSpeed = 14;
  b.Preferences = {30, 10, 51, 10, 20};
  b.FootPower = 7;
  // Here release 100 comes out unchanged as the second number after the command, and the third
  // number is 48 minus the rate: 48 gives "0", and the shotgun's rate 1 gives "47".
  b.Pistol = {48, 2, 100};  // rate, power, release
  b.Shotgun = {1, 3, 20};
  b.Chaingun = {2, 4, 0};
  b.Shrinker = {3, 5, 99};
  b.Expander = {4, 6, 1};
  b.Rpg = {5, 6, 50};
  b.UsePipebombs = false;
  TGameOptions g;
  g.Reincarnation = true;
  g.RespawnItems = false;
  g.RespawnMonsters = true;
  g.AllWeapons = true;
  g.AllItems = true;

  // A respawn time of 600 is expected as 19200, thirty-two times the setting. Switches turned off
  // swap "" and "//" in their rows.
  const TLines expected = {"4000",
                           "",
                           "//",
                           "//",
                           "255",
                           "//",
                           "//",
                           "rnd -1",
                           "19200",
                           "rnd -1",
                           "rnd 255",
                           "",
                           "",
                           "//",
                           "10",
                           "700",
                           "11",
                           "12",
                           "13",
                           "14",
                           "3",
                           "9",
                           "25",
                           "0",
                           "5",
                           "21",
                           "22",
                           "50",
                           "94",
                           Seven("addphealth -5"),
                           "shoot SHOTSPARK1 shoot SHOTSPARK1",
                           "254",
                           "100",
                           "0",
                           "shoot SHOTGUN shoot SHOTGUN shoot SHOTGUN",
                           "50",
                           "20",
                           "47",
                           "shoot CHAINGUN shoot CHAINGUN shoot CHAINGUN shoot CHAINGUN",
                           "0",
                           "0",
                           "46",
                           "shoot SHRINKER shoot SHRINKER shoot SHRINKER shoot SHRINKER shoot "
                           "SHRINKER",
                           "252",
                           "sound SHRINKER_FIRE",
                           "99",
                           "45",
                           "spawn FAKE_RPG spawn FAKE_RPG spawn FAKE_RPG spawn FAKE_RPG spawn "
                           "FAKE_RPG spawn FAKE_RPG",
                           "127",
                           "50",
                           "43",
                           ""};
  // Every one of the 52 rows must match, not only the ones changed above.
  EXPECT_EQ(BuildScriptValues(b, g), expected);

  // Zero must come through as "0", with no special case for turning respawning off.
  b.RespawnTime = 0;
  EXPECT_EQ(BuildScriptValues(b, g)[8], "0");
}

// The five positions order the weapons. The data fits a stable ascending sort: {30,10,51,10,20}
// puts weapons 2, 4, 5, 1, 3 first to last, and ties keep the default order. Equal positions,
// whatever their value, give the default nine rows.
TEST(BuildScriptValues, PreferenceOrderAndWeights) {
  struct Case {
    int positions[5];
    TLines rows;  // rows 21 to 29: the weapons in preference order, then the four weights
  } cases[] = {
      {{1, 1, 1, 1, 1}, {"0", "3", "5", "9", "25", "51", "63", "85", "127"}},
      {{37, 37, 37, 37, 37}, {"0", "3", "5", "9", "25", "51", "63", "85", "127"}},
      {{51, 51, 51, 51, 51}, {"0", "3", "5", "9", "25", "51", "63", "85", "127"}},
      {{51, 1, 1, 1, 1}, {"3", "5", "9", "25", "0", "4", "4", "4", "4"}},
      {{30, 10, 51, 10, 20}, {"3", "9", "25", "0", "5", "21", "22", "50", "94"}},
      {{5, 4, 3, 2, 1}, {"25", "9", "5", "3", "0", "17", "36", "63", "113"}},
  };
  for (const Case& c : cases) {
    TBotSettings b;
    for (int i = 0; i < 5; ++i) b.Preferences[static_cast<std::size_t>(i)] = c.positions[i];
    const TLines values = BuildScriptValues(b, TGameOptions{});
    // Indices 20 to 28, zero-based, are rows 21 to 29, the range the comment on rows gives.
    EXPECT_EQ(TLines(values.begin() + 20, values.begin() + 29), c.rows)
        << c.positions[0] << " " << c.positions[1] << " " << c.positions[2] << " " << c.positions[3]
        << " " << c.positions[4];
  }
}

// UseExpander picks which weapon set fills six rows; every other row must not depend on it.
TEST(BuildScriptValues, ExpanderSwitchChoosesTheWholeRowSet) {
  TBotSettings b;
  b.Expander = {8, 2, 40};
  b.Shrinker = {16, 3, 60};
  const TGameOptions g;
  // UseExpander is left at its default here, which the output shows to be the expander set.
  const TLines expander = BuildScriptValues(b, g);
  b.UseExpander = false;
  const TLines shrinker = BuildScriptValues(b, g);

  // Rows 6 and 43 to 47, zero-based.
  const size_t switched[] = {5, 42, 43, 44, 45, 46};
  const TLines expanderRows = {
      "", "shoot GROWSPARK shoot GROWSPARK", "101", "sound EXPANDERSHOOT", "40", "40"};
  const TLines shrinkerRows = {"//",  "shoot SHRINKER shoot SHRINKER shoot SHRINKER",
                               "152", "sound SHRINKER_FIRE",
                               "60",  "32"};
  for (size_t k = 0; k < std::size(switched); ++k) {
    EXPECT_EQ(expander[switched[k]], expanderRows[k]) << "row " << switched[k] + 1;
    EXPECT_EQ(shrinker[switched[k]], shrinkerRows[k]) << "row " << switched[k] + 1;
  }
  // All 52 rows outside the switched set must be equal between the two outputs.
  for (size_t row = 0; row < 52; ++row) {
    if (std::find(std::begin(switched), std::end(switched), row) == std::end(switched)) {
      EXPECT_EQ(expander[row], shrinker[row]) << "row " << row + 1;
    }
  }

  // Only the chosen set is read.
  b.Expander = {kRateRange.Min, kPowerRange.Min, kReleaseRange.Min};
  // The expander's values are moved to their lowest, yet the shrinker output is unchanged, so its
  // values are never read while it is off.
  EXPECT_EQ(BuildScriptValues(b, g), shrinker);
  b.UseExpander = true;
  b.Expander = {kRateRange.Max, kPowerRange.Max, kReleaseRange.Max};
  const TLines expanderAtMax = BuildScriptValues(b, g);
  b.Shrinker = {kRateRange.Max, kPowerRange.Max, kReleaseRange.Max};
  // Likewise, the shrinker at its highest leaves the expander output unchanged.
  EXPECT_EQ(BuildScriptValues(b, g), expanderAtMax);
  // The highest power gives seven repetitions of the command.
  EXPECT_EQ(expanderAtMax[42], Seven("shoot GROWSPARK"));
  EXPECT_EQ(expanderAtMax[43], "254");
  // The highest rate gives "0" in row 47, which fits 48 minus the rate.
  EXPECT_EQ(expanderAtMax[46], "0");
}

// Every line end, whether CRLF, LF alone or CR alone, becomes one CRLF. A last line without an end
// gets one, and an empty template gives an empty file. Only upper-case placeholders are replaced;
// bytes above 127 pass through unchanged. Once %BOTFLYSPEED% has taken its closing %, the
// following "DODGEFLYSPEED%" has no opening % left and stays as written.
TEST(WriteGameScript, FillsTheTemplateWithCrLfLineEnds) {
  struct Case {
    const char* what;
    std::string ctp, con;
  } cases[] = {
      {"no placeholders, every kind of line end", "a\r\nb\nc\rd\n\r\n\n",
       "a\r\nb\r\nc\r\nd\r\n\r\n\r\n"},
      {"last line without line end", "one\r\ntwo", "one\r\ntwo\r\n"},
      {"empty template", "", ""},
      {"the placeholders",
       "health %ZEBKINSTRENGTH%;%SHOOTPIPES%x\n%BOTFLYSPEED%DODGEFLYSPEED%\r%weap1% %WEAP5%\xe9",
       "health 200;//x\r\n110DODGEFLYSPEED%\r\n%weap1% 25\xe9\r\n"},
  };
  for (const Case& c : cases) {
    TScriptFolder w;
    w.folder.WriteProgramFile("zeb-kin.ctp", c.ctp);
    // An older, longer file is already there, so any leftover tail of it would show up in the
    // comparison.
    w.folder.WriteGameFile("zebkin.con", "an older script, longer than the new one\r\n");
    EXPECT_TRUE(w.Write()) << c.what;
    EXPECT_EQ(w.folder.ReadGameFile("zebkin.con"), c.con) << c.what;
  }
}

// Without a template, Write returns false and neither creates zebkin.con nor touches one already
// there.
TEST(WriteGameScript, MissingTemplateTouchesNothing) {
  TScriptFolder w;
  EXPECT_FALSE(w.Write());
  EXPECT_FALSE(w.folder.GameFileExists("zebkin.con"));

  w.folder.WriteGameFile("zebkin.con", "from before");
  EXPECT_FALSE(w.Write());
  EXPECT_EQ(w.folder.ReadGameFile("zebkin.con"), "from before");
}

#ifndef _WIN32
// A socket file exists but cannot be opened as a file, not even by root.
bool MakeSocketFile(const std::string& path) {
  // Binding a Unix-domain socket leaves a socket file at the path. The address is zeroed, and the
  // check leaves at least one byte free, so sun_path always ends with a zero.
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.data(), path.size());
  // Fails on a path too long for sun_path, on a socket that cannot be made, or on a bind that
  // fails.
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  // Closing the descriptor does not remove the socket file from the disk, which the test relies
  // on.
  close(fd);
  return bound;
}
#endif

// File errors are thrown as exceptions carrying the path, and the writer does not catch them.
TEST(WriteGameScript, FileErrorsLeaveTheWriter) {
#ifndef _WIN32
  {
    TScriptFolder w;
    const std::string ctp = w.folder.ProgramDir() + "zeb-kin.ctp";
    ASSERT_TRUE(MakeSocketFile(ctp));
    try {
      // Write must throw here; returning at all counts as a failure.
      w.Write();
      ADD_FAILURE() << "no error for an unreadable template";
    } catch (const EFOpenError& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot open file " + ctp);
    }
    // An unreadable template must stop the write before zebkin.con is created.
    EXPECT_FALSE(w.folder.GameFileExists("zebkin.con"));
  }
#endif
  {
    TScriptFolder w;
    w.folder.WriteProgramFile("zeb-kin.ctp", "%WEAP1%\n");
    const std::string con = w.folder.GameDir() + "zebkin.con";
    // A folder standing at zebkin.con's path makes creating the file fail.
    ASSERT_TRUE(std::filesystem::create_directories(FsPath(con)));  // a folder in its place
    try {
      w.Write();
      ADD_FAILURE() << "no error for an uncreatable zebkin.con";
    } catch (const EFCreateError& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot create file " + con);
    }
    // The failed create must leave nothing inside that folder either.
    EXPECT_TRUE(FolderEntries(con).empty());
  }
}

}  // namespace
}  // namespace zk::test
