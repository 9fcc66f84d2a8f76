// Map preparation from the map choice: which map becomes GameDir + "Zeb-Kin.map", why it could
// not, and the edit with and without the monsters.

#include <gtest/gtest.h>

#include "gamedata/mapfile.h"
#include "gamedata/mapprep.h"
#include "support/game_folder.h"
#include "support/gamedata_builders.h"

namespace zk::test {
namespace {

// Episode and Level count from zero, as the names expected from LevelEntryName show.
TMapChoice Level(int episode, int level) {
  TMapChoice choice;
  choice.Episode = episode;
  choice.Level = level;
  return choice;
}

// GameLevel false makes the choice a user map; each case's relative file is placed under its own
// game folder below.
TMapChoice UserMap(const std::string& file) {
  TMapChoice choice;
  choice.GameLevel = false;
  choice.UserMapFile = file;
  return choice;
}

// Each number is one more than in the choice, with no padding: Level(1, 9) gives e2l10.map.
TEST(MapPrep, LevelEntryNamesCountFromOne) {
  EXPECT_EQ(LevelEntryName(Level(0, 0)), "e1l1.map");
  EXPECT_EQ(LevelEntryName(Level(2, 0)), "e3l1.map");
  EXPECT_EQ(LevelEntryName(Level(1, 9)), "e2l10.map");
}

// Each way to the working map, and each way it fails with its reason; a failure leaves the map
// of an earlier run as it was.
TEST(MapPrep, AcquireTakesTheChosenMapOrSaysWhyNot) {
  // Names are stored in either case, and lookup ignores case, so e3l1.map finds E3L1.MAP.
  const std::string archive = GrpBuilder()
                                  .Add("E1L1.MAP", "level 1 of episode 1")
                                  .Add("E3L1.MAP", "level 1 of episode 3")
                                  .Add("e2l10.map", "level 10 of episode 2")
                                  .Bytes();
  // A user map is copied byte for byte, version 6 included, so copying checks no version.
  const std::string version6 = MapBuilder().Version(6).AddSprite(PlayerStart(1, 1)).Bytes();
  struct TCase {
    const char* what;
    bool withArchive;
    TMapChoice choice;  // a user map's file below the game folder
    TAcquireFault fault;
    TCopyFault copy;
    TGroupFault archive;
    std::string map;  // the working map afterwards
  };
  const std::string earlier = "from an earlier run";
  // Level(3, 10) asks for e4l11.map, which is not in the archive. Copy and Archive carry the
  // lower-level reason; Archive is CannotOpen when Duke3D.grp is absent.
  const TCase cases[] = {
      {"episode 3, level 1", true, Level(2, 0), TAcquireFault::None, TCopyFault::None,
       TGroupFault::None, "level 1 of episode 3"},
      {"episode 2, level 10", true, Level(1, 9), TAcquireFault::None, TCopyFault::None,
       TGroupFault::None, "level 10 of episode 2"},
      {"no archive", false, Level(0, 0), TAcquireFault::CannotExtract, TCopyFault::None,
       TGroupFault::CannotOpen, earlier},
      {"no such level", true, Level(3, 10), TAcquireFault::CannotExtract, TCopyFault::None,
       TGroupFault::NoSuchEntry, earlier},
      {"a user map, copied as it is (version 6 too)", true, UserMap("maps/old one.map"),
       TAcquireFault::None, TCopyFault::None, TGroupFault::None, version6},
      {"a user map, no file chosen", true, UserMap(""), TAcquireFault::NoMapSelected,
       TCopyFault::None, TGroupFault::None, earlier},
      {"a user map that is gone", true, UserMap("maps/gone.map"), TAcquireFault::CannotCopy,
       TCopyFault::CannotRead, TGroupFault::None, earlier},
      {"the working map itself", true, UserMap("Zeb-Kin.map"), TAcquireFault::CannotCopy,
       TCopyFault::SameFile, TGroupFault::None, earlier},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TGameFolder folder;
    if (c.withArchive) folder.WriteGameFile("Duke3D.grp", archive);
    folder.WriteGameFile("maps/old one.map", version6);
    folder.WriteGameFile("Zeb-Kin.map", earlier);
    TMapChoice choice = c.choice;
    // Only a non-empty user map name is made a path under the game folder, so the empty one still
    // reaches NoMapSelected.
    if (!choice.GameLevel && !choice.UserMapFile.empty())
      choice.UserMapFile = folder.GameDir() + Native(choice.UserMapFile);

    const TAcquireResult result = AcquireMap(choice, folder.GameDir());

    // The result converts to true exactly when Fault is None.
    EXPECT_EQ(static_cast<bool>(result), c.fault == TAcquireFault::None);
    EXPECT_EQ(result.Fault, c.fault);
    EXPECT_EQ(result.Copy, c.copy);
    EXPECT_EQ(result.Archive, c.archive);
    EXPECT_EQ(folder.ReadGameFile("Zeb-Kin.map"), c.map);
  }
}

TEST(MapPrep, EditAddsTheBotsAndRemovesMonstersWhenAsked) {
  const std::string map = MapBuilder()
                              .Room(0, 0, 256, 256)
                              .AddSprite(PlayerStart(10, 10))
                              .AddSprite(PlayerStart(20, 20))
                              .AddSprite(Monster(2000))
                              .AddSprite(Spawner(1680))
                              .Bytes();
  struct TCase {
    int bots;
    bool removeMonsters;
    int added, removed, sprites;
  };
  // The map has two player starts, a monster and a spawner: four sprites. One bot with monsters
  // removed gives 4 + 1 - 2 = 3, and keeping them gives 5. Asking for five bots adds only two
  // here, where the map has two player starts, so 4 + 2 = 6.
  const TCase cases[] = {{1, true, 1, 2, 3}, {1, false, 1, 0, 5}, {5, false, 2, 0, 6}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.bots) + (c.removeMonsters ? " bots, no monsters" : " bots"));
    TGameFolder folder;
    folder.WriteGameFile("Zeb-Kin.map", map);
    TMapChoice choice;
    choice.BotCount = c.bots;
    choice.RemoveMonsters = c.removeMonsters;
    const TEditResult result = EditMap(folder.GameDir() + "Zeb-Kin.map", choice);
    ASSERT_TRUE(result);
    EXPECT_EQ(result.BotsAdded, c.added);
    EXPECT_EQ(result.MonstersRemoved, c.removed);
    TMap edited;
    ASSERT_EQ(edited.LoadFromFile(folder.GameDir() + "Zeb-Kin.map", 0), 0);
    EXPECT_EQ(edited.SpriteCount, c.sprites);
    // The edit changes sprites only; the room's single sector is still there.
    EXPECT_EQ(edited.Sectors.size(), 1u);
  }

  // A map the edit cannot read is left as it was, with the reason.
  TGameFolder folder;
  const std::string version6 = MapBuilder().Version(6).AddSprite(PlayerStart(1, 1)).Bytes();
  folder.WriteGameFile("Zeb-Kin.map", version6);
  // A version 6 map fails the edit with WrongVersion, and its file keeps every byte.
  EXPECT_EQ(EditMap(folder.GameDir() + "Zeb-Kin.map", TMapChoice{}).Fault, TMapFault::WrongVersion);
  EXPECT_EQ(folder.ReadGameFile("Zeb-Kin.map"), version6);
}

}  // namespace
}  // namespace zk::test
