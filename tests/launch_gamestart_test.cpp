// How a game file is started on Linux: what its first bytes make it, and the program, the
// arguments and the switch form each kind and name gets, or why it cannot be started.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/gamestart.h"
#include "support/game_folder.h"
#include "support/gamedata_builders.h"
#include "support/laid_out_game.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;
using TSwitches = std::vector<std::string>;

// The switches for the window's defaults, in slash form.
const TSwitches kDefaults = {"-map",         "Zeb-Kin.map", "/hzebkin.def", "/s1",
                             "/xzebkin.con", "/q2",         "/t2",          "/gZeb-Kin.grp"};
// Every kind of switch at once. The dashed list below is the same, with each leading / turned into
// -, while -map and the map name stay as they are.
const TSwitches kEverySwitch = {"-map", "Zeb-Kin.map",  "/hzebkin.def", "/s4",
                                "/r",   "/xzebkin.con", "/q4",          "/a",
                                "/tx",  "/gZeb-Kin.grp"};
const TSwitches kEverySwitchDashed = {"-map", "Zeb-Kin.map",  "-hzebkin.def", "-s4",
                                      "-r",   "-xzebkin.con", "-q4",          "-a",
                                      "-tx",  "-gZeb-Kin.grp"};

// "MZ", the offset of the PE header at 0x3C, and the header itself (or not) at that offset.
std::string MzFile(std::uint32_t peOffset, bool peHeader, std::size_t size) {
  // The buffer is all zeros, and size must reach past 0x3F to hold the offset's four bytes. The
  // offset is written little-endian, so 0x80 becomes 80 00 00 00, and "PE\0\0" goes at the offset
  // only when peHeader is set.
  std::string bytes(size, '\0');
  bytes[0] = 'M';
  bytes[1] = 'Z';
  for (int i = 0; i < 4; ++i) bytes[0x3C + i] = static_cast<char>(peOffset >> (8 * i));
  if (peHeader) bytes.replace(peOffset, 4, std::string("PE\0\0", 4));
  return bytes;
}

// Adds the owner's execute bit and keeps the other permission bits.
void MakeRunnable(const std::string& path) {
  fs::permissions(fs::u8path(path), fs::perms::owner_exec, fs::perm_options::add);
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// Only the first bytes decide. "MZ" with "PE\0\0" at the offset stored at 0x3C is Windows. "MZ"
// whose offset points past the end, or whose header is cut short, is DOS: 0xFE plus four bytes
// needs 0x102, but the file stops at 0x100. Anything else, even an empty file, is Other. A missing
// path or a folder is Unreadable.
TEST(GameStart, ProgramKindFromTheFirstBytes) {
  struct Case {
    const char* what;
    std::optional<std::string> bytes;  // none: copy the file named in from
    std::string from;
    TProgramKind kind;
  };
  const Case cases[] = {
      {"ELF program", ReadBytes(ZK_STANDIN_BINARY).substr(0, 64), {}, TProgramKind::Other},
      {"script", "#!/bin/sh\nexit 0\n", {}, TProgramKind::Other},
#ifdef ZK_STANDIN_WIN_BINARY
      {"PE32+ made by mingw-w64", std::nullopt, ZK_STANDIN_WIN_BINARY, TProgramKind::Windows},
#endif
      {"PE header at 0x80", MzFile(0x80, true, 0x100), {}, TProgramKind::Windows},
      {"MZ without a PE header", MzFile(0x40, false, 0x100), {}, TProgramKind::Dos},
      {"MZ whose offset points past the end",
       MzFile(0x7FFFFFF0, false, 0x100),
       {},
       TProgramKind::Dos},
      {"PE header cut short by the end",
       MzFile(0xFE, true, 0x102).substr(0, 0x100),
       {},
       TProgramKind::Dos},
      {"MZ alone (two bytes)", "MZ", {}, TProgramKind::Dos},
      {"two other bytes", "#!", {}, TProgramKind::Other},
      {"empty file", "", {}, TProgramKind::Other},
  };
  TGameFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.GameDir() + "game";
    // Removed first because copy_file with default options fails when the target exists.
    fs::remove(fs::u8path(path));
    if (c.bytes)
      folder.WriteGameFile("game", *c.bytes);
    else
      ASSERT_TRUE(fs::copy_file(c.from, fs::u8path(path)));
    EXPECT_EQ(InspectProgramFile(path), c.kind);
  }
  EXPECT_EQ(InspectProgramFile(folder.GameDir() + "missing"), TProgramKind::Unreadable);
  EXPECT_EQ(InspectProgramFile(folder.GameDir()), TProgramKind::Unreadable);
}

// The folder's name holds a blank and a double quote, so each path must reach the plan as one
// argument, unquoted. A Windows program goes through wine and needs no run bit, while any other
// program needs it. The native eduke32, matched in any case of letters, gets its slashes turned to
// dashes; a Linux program with a Windows name keeps them. DOS programs are refused even with wine.
TEST(GameStart, EachKindIsStartedItsOwnWayOrRefusedWithAReason) {
  const std::string pe = MzFile(0x80, true, 0x100);
  struct Case {
    const char* what;
    std::string name;
    std::optional<std::string> bytes;  // none: no file
    bool runBit;
    std::string wine;
    TSwitches switches;
    bool canStart;
    bool throughWine;
    TSwitches expectedSwitches;  // as the program receives them after its own path
    std::string reasonPart;
  };
  const Case cases[] = {
      {"Windows eDuke32.exe through wine", "eDuke32.exe", pe, false, "/usr/bin/wine", kDefaults,
       true, true, kDefaults, ""},
      {"every switch through wine", "Duke3D.exe", pe, false, "/usr/bin/wine", kEverySwitch, true,
       true, kEverySwitch, ""},
      {"Windows program without wine",
       "eDuke32.exe",
       pe,
       true,
       "",
       kDefaults,
       false,
       false,
       {},
       "eDuke32.exe is a Windows program. Install wine"},
      {"DOS program",
       "Duke3D.exe",
       MzFile(0x40, false, 0x100),
       true,
       "/usr/bin/wine",
       kDefaults,
       false,
       false,
       {},
       "Duke3D.exe is a DOS program"},
      {"native eduke32 takes dashes", "eduke32", "#!/bin/sh\n", true, "", kEverySwitch, true, false,
       kEverySwitchDashed, ""},
      {"native eduke32 with the defaults",
       "eduke32",
       "#!/bin/sh\n",
       true,
       "",
       kDefaults,
       true,
       false,
       {"-map", "Zeb-Kin.map", "-hzebkin.def", "-s1", "-xzebkin.con", "-q2", "-t2",
        "-gZeb-Kin.grp"},
       ""},
      {"native eduke32 in capitals", "EDUKE32", "#!/bin/sh\n", true, "", kEverySwitch, true, false,
       kEverySwitchDashed, ""},
      {"a Linux program under a Windows name keeps the switches", "eDuke32.exe", "#!/bin/sh\n",
       true, "", kDefaults, true, false, kDefaults, ""},
      {"no run bit",
       "eduke32",
       "#!/bin/sh\n",
       false,
       "",
       kDefaults,
       false,
       false,
       {},
       "eduke32 is not marked as a program"},
      {"missing",
       "eDuke32.exe",
       std::nullopt,
       false,
       "",
       kDefaults,
       false,
       false,
       {},
       "eDuke32.exe cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TGameFolder folder("Duke \"3D");
    const std::string exe = folder.GameDir() + c.name;
    if (c.bytes) folder.WriteGameFile(c.name, *c.bytes);
    if (c.runBit) MakeRunnable(exe);

    const TStartPlan plan = PlanGameStart({exe, "ignored here", c.switches}, c.wine);

    // A refusal is checked only by the start of its reason, and the full reason is printed on
    // failure.
    ASSERT_EQ(plan.CanStart, c.canStart) << plan.Reason;
    if (!c.canStart) {
      EXPECT_TRUE(StartsWith(plan.Reason, c.reasonPart)) << plan.Reason;
      continue;
    }
    TSwitches expected = c.expectedSwitches;
    // Through wine the program is wine itself, and the game's path leads the arguments.
    if (c.throughWine) expected.insert(expected.begin(), exe);
    EXPECT_EQ(plan.Program, c.throughWine ? c.wine : exe);
    EXPECT_EQ(plan.Arguments, expected);
  }
}

// Sets an environment variable for the life of the object, then puts back what was there.
class TScopedEnv {
 public:
  // Saves the value, if the variable is set, so the destructor can put it back. name_ keeps only
  // the pointer, so the name must outlive the object.
  explicit TScopedEnv(const char* name) : name_(name) {
    const char* value = std::getenv(name);
    if (value) saved_ = value;
  }
  // A variable that was unset is unset again rather than set to an empty value.
  ~TScopedEnv() {
    if (saved_)
      ::setenv(name_, saved_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  // const because it changes the environment rather than the object, which lets the tests hold a
  // const guard.
  void Set(const std::string& value) const { ::setenv(name_, value.c_str(), 1); }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

// A WINE that names a runnable file is returned as it is, and a path to nothing gives an empty
// result. A bare name is looked up in PATH and comes back as a full path ending in /sh.
TEST(GameStart, WineFromTheEnvironmentOrThePath) {
  TGameFolder folder;
  const std::string fakeWine = folder.GameDir() + "my-wine";
  folder.WriteGameFile("my-wine", "#!/bin/sh\n");
  MakeRunnable(fakeWine);
  // WINE is put back when the test ends.
  const TScopedEnv wine("WINE");

  wine.Set(fakeWine);
  EXPECT_EQ(FindWine(), fakeWine);
  wine.Set(folder.GameDir() + "nowhere/wine");
  EXPECT_EQ(FindWine(), "");
  wine.Set("sh");  // a bare name is looked up in PATH
  const std::string sh = FindWine();
  EXPECT_TRUE(sh.size() > 3 && sh.compare(sh.size() - 3, 3, "/sh") == 0) << sh;
}

// The engine installed for the whole system (/usr/games/eduke32) serves a game folder that holds
// only the game's data: after the folder's own programs, and only where that data is.
TEST(GameStart, SystemEngineOnPathServesAFolderWithTheGamesData) {
  TTempFolder system;
  const std::string engine = system.Write("eduke32", "#!/bin/sh\n");
  MakeRunnable(engine);
  TTempFolder nothing;
  // PATH is put back when the test ends; each case below points it at the engine's folder or at an
  // empty one.
  const TScopedEnv path("PATH");
  struct TCase {
    const char* what;
    bool onPath;
    std::vector<std::string> files;
    std::string chosen;  // a file of the game folder, "<system>", or empty for none
  };
  const TCase cases[] = {
      {"the data alone", true, {"Duke3D.grp"}, "<system>"},
      {"the data in capitals", true, {"DUKE3D.GRP"}, "<system>"},
      {"no data", true, {}, ""},
      {"no engine on PATH", false, {"Duke3D.grp"}, ""},
      {"the folder's own program first", true, {"Duke3D.grp", "eDuke32.exe"}, "eDuke32.exe"},
      {"the folder's own engine in capitals", true, {"EDUKE32"}, "EDUKE32"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    path.Set(c.onPath ? system.Dir() : nothing.Dir());
    TGameFolder folder;
    for (const std::string& name : c.files) folder.WriteGameFile(name);
    // The system engine is chosen for a folder with Duke3D.grp, in any case of letters, and no
    // program of its own. With no data, or no engine on PATH, nothing is chosen, while a folder's
    // own program wins even without the data.
    const std::string expected = c.chosen == "<system>" ? engine
                                 : c.chosen.empty()     ? ""
                                                        : folder.GameDir() + c.chosen;
    EXPECT_EQ(FindGameProgram(folder.GameDir(), "Duke3D.grp"), expected);
  }

  // The whole road: start-up accepts the folder, and LAUNCH starts the system's engine in the
  // game folder with the switches written with "-".
  path.Set(system.Dir());
  TGameFolder folder;
  LayOutGame(folder);
  TFormFixture f(folder);
  ASSERT_FALSE(f.form->TerminateRequested());
  f.form->Button1->Click();
  EXPECT_TRUE(f.dialogs.shown.empty());
  ASSERT_EQ(f.runner.calls, 1);
  EXPECT_EQ(f.runner.command.Executable, engine);
  EXPECT_EQ(f.runner.currentDirectory, folder.GameDir());
  // Planned with no wine, since the system engine is native, so the arguments are the default
  // switches in dashed form.
  const TStartPlan plan = PlanGameStart(f.runner.command, "");
  ASSERT_TRUE(plan.CanStart) << plan.Reason;
  EXPECT_EQ(plan.Program, engine);
  EXPECT_EQ(plan.Arguments, (TSwitches{"-map", "Zeb-Kin.map", "-hzebkin.def", "-s1", "-xzebkin.con",
                                       "-q2", "-t2", "-gZeb-Kin.grp"}));
}

}  // namespace
}  // namespace zk::test
