// The maps offered on the map page: the archive's levels and the user maps of the game folder,
// read a slice at a time, each with its starts or why it cannot be played.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <functional>

#include "gamedata/mapprep.h"
#include "gamedata/mapscan.h"
#include "gamedata/sprites.h"
#include "support/files.h"
#include "support/gamedata_builders.h"
#include "support/unprivileged.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

const std::vector<std::vector<std::string>> kLevelNames = {
    {"Hollywood Holocaust", "Redlight District", "Death Row"}, {"Spaceport", "Incubator"}};

// A room with starts player starts, the first reserved ones with lotag 1 (no bot there).
std::string MapWithStarts(int starts, int reserved = 0) {
  MapBuilder map;
  map.Room(0, 0, 4096, 4096);
  for (int i = 0; i < starts; ++i)
    map.AddSprite(PlayerStart(64 + 64 * i, 512, 0, i < reserved ? 1 : 0));
  map.AddSprite(Monster(1680));
  return map.Bytes();
}

std::vector<TMapListEntry> ScanAll(const std::string& dir,
                                   const std::vector<std::vector<std::string>>& names) {
  TMapScan scan(dir, names);
  // A deadline already past: one unit of work a step, as under the busiest window.
  int steps = 0;
  std::size_t seen = 0;
  while (scan.Step(TMapScan::TClock::now())) {
    EXPECT_GE(scan.Entries().size(), seen) << "entries are only appended";
    seen = scan.Entries().size();
    if (++steps > 100000) ADD_FAILURE() << "the scan does not end";
    if (steps > 100000) break;
  }
  return scan.Entries();
}

std::string Listed(const TMapListEntry& e) {
  std::string text = e.Name + ": " + std::to_string(e.Starts) + "/" + std::to_string(e.BotStarts);
  if (!e.Reason().empty()) text += " (" + e.Reason() + ")";
  return text;
}

Names ListedAll(const std::vector<TMapListEntry>& entries) {
  Names names;
  for (const TMapListEntry& e : entries) names.push_back(Listed(e));
  return names;
}

TEST(MapScan, LevelsThenUserMapsTwoFoldersDeepEachWithStartsOrWhyNot) {
  TTempFolder game;
  game.Write("Duke3D.grp", GrpBuilder()
                               .Add("E1L1.MAP", MapWithStarts(8))
                               .Add("e1l3.map", MapWithStarts(4, 1))
                               .Add("E2L2.MAP", MapWithStarts(2).substr(0, 60))
                               .Add("E9L1.MAP", MapWithStarts(1))
                               .Bytes());
  game.Write("eDuke32.exe");
  game.Write("dm1.map", MapWithStarts(6));
  game.Write("Zeb-Kin.map", MapWithStarts(9));  // the launcher's working map
  game.Write("maps/BIG.MAP", MapWithStarts(17));
  game.Write("maps/Cut.Map", MapWithStarts(5).substr(0, 100));
  game.Write("maps/old.map", MapBuilder().Version(6).Bytes());
  game.Write("maps/notes.map", "not a map at all\n");
  game.Write("maps/readme.txt", MapWithStarts(3));
  game.Write("maps/more/ctf.map", MapWithStarts(16, 16));
  game.Write("maps/more/deeper/lost.map", MapWithStarts(2));
  game.Write("maps/empty.map");

  const auto entries = ScanAll(game.Dir(), kLevelNames);
  const std::string sep(1, kDelim);
  EXPECT_EQ(ListedAll(entries),
            (Names{
                "E1L1 Hollywood Holocaust: 8/8",
                "E1L3 Death Row: 4/3",
                "E2L2 Incubator: 0/0 (damaged)",
                "dm1.map: 6/6",
                "maps" + sep + "BIG.MAP: 17/17 (too many player starts for the game)",
                "maps" + sep + "Cut.Map: 0/0 (damaged)",
                "maps" + sep + "empty.map: 0/0 (damaged)",
                "maps" + sep + "more" + sep + "ctf.map: 16/0",
                "maps" + sep + "notes.map: 0/0 (not a version 7 map)",
                "maps" + sep + "old.map: 0/0 (not a version 7 map)",
            }));
  // A level is the pick of its episode and level; a user map carries its full path.
  EXPECT_TRUE(entries[1].GameLevel);
  EXPECT_EQ(entries[1].Episode, 0);
  EXPECT_EQ(entries[1].Level, 2);
  EXPECT_FALSE(entries[3].GameLevel);
  EXPECT_EQ(entries[3].Path, game.Path("dm1.map"));
}

// The bots a map takes are those the edit gives it, for every map of the list.
TEST(MapScan, StartCountsAreTheEditsOwn) {
  TTempFolder game;
  MapBuilder full;
  full.Room(0, 0, 4096, 4096);
  for (int i = 0; i < 5; ++i) full.AddSprite(PlayerStart(64 * i, 512));
  for (int i = 5; i < kMaxSprites - 2; ++i) full.AddSprite(Tile(40));
  game.Write("full.map", full.Bytes());  // room for two bots only
  game.Write("reserved.map", MapWithStarts(7, 3));
  game.Write("none.map", MapWithStarts(0));
  for (const TMapListEntry& e : ScanAll(game.Dir(), {})) {
    SCOPED_TRACE(e.Name);
    TMap map;
    ASSERT_EQ(map.LoadFromFile(e.Path, 0), 0);
    EXPECT_EQ(static_cast<std::size_t>(e.BotStarts), PlanEdit(map, 100, false).BotStarts.size());
  }
  EXPECT_EQ(ListedAll(ScanAll(game.Dir(), {})),
            (Names{"full.map: 5/2", "none.map: 0/0", "reserved.map: 7/4"}));
}

// What a hostile game folder holds is passed over: the scan ends, and lists each map once.
TEST(MapScan, LinkLoopsPipesAndUnreadableFoldersArePassedOver) {
  ZK_SKIP_ON_WINDOWS("links, pipes and folder permissions");
#ifndef _WIN32
  TTempFolder game;
  game.Write("a.map", MapWithStarts(2));
  game.Write("sub/b.map", MapWithStarts(3));
  fs::create_directory_symlink(FsPath(game.Dir()), FsPath(game.Path("sub/loop")));
  fs::create_directory_symlink(FsPath(game.Path("sub")), FsPath(game.Path("twin")));
  fs::create_symlink(FsPath(game.Path("a.map")), FsPath(game.Path("same.map")));
  ASSERT_EQ(::mkfifo(game.Path("pipe.map").c_str(), 0600), 0);
  game.Write("closed/c.map", MapWithStarts(4));
  LetOthersReach(game.Dir());
  SetMode(game.Path("closed"), fs::perms::owner_all);
  Names listed;
  RunUnprivileged([&] { listed = ListedAll(ScanAll(game.Dir(), kLevelNames)); });
  SetMode(game.Path("closed"), fs::perms::owner_all | fs::perms::others_read);
  EXPECT_EQ(listed, (Names{"a.map: 2/2", "sub/b.map: 3/3"}));
#endif
}

// A folder without the game's archive, or one that is not there, gives what it can.
TEST(MapScan, NoArchiveOrNoFolder) {
  TTempFolder game;
  game.Write("Duke3D.grp", "KenSilverman");
  game.Write("x.map", MapWithStarts(1));
  EXPECT_EQ(ListedAll(ScanAll(game.Dir(), kLevelNames)), Names{"x.map: 1/1"});
  EXPECT_TRUE(ScanAll(game.Path("gone"), kLevelNames).empty());
}

// The list is read again only when what it shows may have changed.
TEST(MapScan, ChangedWhenAMapIsAddedRemovedOrRewritten) {
  TTempFolder game;
  game.Write("Duke3D.grp", GrpBuilder().Add("E1L1.MAP", MapWithStarts(2)).Bytes());
  game.Write("maps/a.map", MapWithStarts(2));
  game.Write("maps/deep/b.map", MapWithStarts(2));
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"nothing", [] {}},
      {"a map added two folders down", [&] { game.Write("maps/deep/c.map", MapWithStarts(1)); }},
      {"a map removed", [&] { fs::remove(FsPath(game.Path("maps/deep/c.map"))); }},
      {"a map rewritten", [&] { game.Write("maps/a.map", MapWithStarts(5)); }},
      {"the archive rewritten", [&] { game.Write("Duke3D.grp", "KenSilverman"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TMapScan scan(game.Dir(), kLevelNames);
    while (scan.Step(TMapScan::TClock::now() + std::chrono::seconds(1))) {
    }
    EXPECT_FALSE(scan.Changed());
    c.change();
    EXPECT_EQ(scan.Changed(), std::string(c.what) != "nothing");
  }
}

}  // namespace
}  // namespace zk::test
