// The sprite edits: bot sprites at the player starts within the engine's sprite limit, and the
// removal of monsters and their spawners.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gamedata/sprites.h"
#include "support/gamedata_builders.h"

namespace zk::test {
namespace {

// Builds a map from the same 44-byte records a map file holds. Each spec is encoded, and record i
// is read back at byte 44 * i, so the tests go through TSprite::Read rather than filling fields by
// hand.
TMap MapOf(const std::vector<SpriteSpec>& sprites) {
  std::string bytes;
  for (const SpriteSpec& s : sprites) bytes += EncodeSprite(s);
  TMap map;
  map.Version = 7;
  map.SpriteCount = static_cast<std::int16_t>(sprites.size());
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    map.Sprites.push_back(
        TSprite::Read(reinterpret_cast<const unsigned char*>(bytes.data()) + 44 * i));
  }
  return map;
}

// Reads only the indexes below SpriteCount, so it lists what the count says the map holds after an
// edit.
std::vector<std::int16_t> Picnums(const TMap& map) {
  std::vector<std::int16_t> out;
  for (int i = 0; i < map.SpriteCount; ++i) out.push_back(map.Sprites[i].picnum);
  return out;
}

// Every value from -40000 to 40000, past both ends of a 16-bit picnum, is checked against
// std::binary_search on the same table. The small table then shows that the count, not the array's
// size, bounds the search: with count 1 only 3 is found, and with 0 nothing is.
TEST(SortedTable, FindsEveryMonsterTileAndNothingElse) {
  const std::int32_t* begin = MonsterTiles;
  const std::int32_t* end = MonsterTiles + kMonsterTileCount;
  ASSERT_TRUE(std::is_sorted(begin, end));
  for (std::int32_t v = -40000; v <= 40000; ++v) {
    ASSERT_EQ(IsInSortedTable(MonsterTiles, kMonsterTileCount, v),
              std::binary_search(begin, end, v))
        << v;
  }
  const std::int32_t small[] = {3, 9};
  EXPECT_TRUE(IsInSortedTable(small, 1, 3));
  EXPECT_FALSE(IsInSortedTable(small, 1, 9));
  EXPECT_TRUE(IsInSortedTable(small, 2, 9));
  EXPECT_FALSE(IsInSortedTable(small, 0, 3));
}

// The start gets non-zero cstat, pal and extra, so the test shows which fields the bot takes from
// the start (position, z, sector, angle) and which it sets itself: cstat becomes 257, extra -1,
// and pal stays at the spec's default.
TEST(BotSprites, EveryByteOfTheBotRecord) {
  SpriteSpec start = PlayerStart(-100, 200, 1536);
  start.z = -4096, start.sectnum = 12, start.cstat = 7, start.pal = 3, start.extra = 5;
  SpriteSpec expected;
  expected.x = -100, expected.y = 200, expected.z = -4096, expected.cstat = 257;
  expected.picnum = 3586, expected.clipdist = 32, expected.xrepeat = 42, expected.yrepeat = 36;
  expected.sectnum = 12, expected.statnum = 1, expected.ang = 1536, expected.owner = -1;
  expected.extra = -1;
  unsigned char bytes[44];
  // The start is parsed from bytes as a file would be, and the bot is compared byte for byte with
  // the encoded expectation, so all 44 bytes are checked.
  MakeBotSprite(MapOf({start}).Sprites[0]).Write(bytes);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 44), EncodeSprite(expected));
}

struct BotCase {
  const char* what;
  std::vector<SpriteSpec> sprites;
  int botCount;
  std::vector<std::int32_t> botXs;  // the x of each bot, in the order they were appended
};

// Bots take starts from the last one backwards, one bot per start, so fewer come than asked when
// starts run out. A start is found by its picnum, not by its builder: Tile(1405, 3) is used and
// gives x 3, while starts with lotag 1 are passed over.
TEST(BotSprites, TakeTheLastFreeStartsFromTheEnd) {
  std::vector<SpriteSpec> eight;
  for (int i = 1; i <= 8; ++i) eight.push_back(PlayerStart(i, 0));
  const BotCase cases[] = {
      {"eight starts, three bots", eight, 3, {8, 7, 6}},
      {"two starts, five bots", {PlayerStart(1, 0), Tile(1), PlayerStart(2, 0)}, 5, {2, 1}},
      {"starts with lotag 1 are skipped",
       {PlayerStart(1, 0), PlayerStart(2, 0, 0, 1), Tile(1405, 3), PlayerStart(4, 0, 0, 1)},
       7,
       {3, 1}},
      {"only lotag 1 starts", {PlayerStart(1, 0, 0, 1)}, 3, {}},
      {"no bots", eight, 0, {}},
  };
  for (const BotCase& c : cases) {
    SCOPED_TRACE(c.what);
    TMap map = MapOf(c.sprites);
    const int before = map.SpriteCount;
    EXPECT_EQ(AddBotSprites(map, c.botCount), static_cast<int>(c.botXs.size()));
    ASSERT_EQ(map.SpriteCount, before + static_cast<int>(c.botXs.size()));
    for (std::size_t k = 0; k < c.botXs.size(); ++k) {
      // Bots are appended after the existing sprites, so bot k sits at index before + k.
      const TSprite& bot = map.Sprites[before + k];
      EXPECT_EQ(bot.picnum, kBotTile);
      EXPECT_EQ(bot.x, c.botXs[k]);
    }
    EXPECT_EQ(map.Sprites[0].x, c.sprites[0].x);  // the starts stay
  }
}

// Every sprite is a start, so only the 4096-sprite limit caps the seven bots asked for: 4094
// leaves room for 2, 4096 for none, and a map already past the limit gets none and keeps its
// count.
TEST(BotSprites, NeverPassTheEnginesSpriteLimit) {
  const struct {
    int sprites;
    int added;
  } cases[] = {{4094, 2}, {4095, 1}, {4096, 0}, {5000, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sprites);
    TMap map = MapOf(std::vector<SpriteSpec>(c.sprites, PlayerStart(1, 1)));
    EXPECT_EQ(AddBotSprites(map, 7), c.added);
    EXPECT_EQ(map.SpriteCount, c.sprites + c.added);
  }
}

// Trace, with the last sprite moving into each freed slot. Slot 0 takes Monster(1920), then
// Monster(2000), then Tile(3586), and is checked again each time. Monster(4740) gives way to
// Tile(1681), and Spawner(1680) to Spawner(1405). Spawners go by their hitag, so the one holding
// 1405 stays; it shows as picnum 9 with hitag 1405.
TEST(MonsterRemoval, RemovesMonstersAndTheirSpawnersOnly) {
  TMap map = MapOf({Monster(675), PlayerStart(1, 1), Monster(4740), Spawner(1680), Spawner(1405),
                    Tile(1681), Tile(3586), Monster(2000), Monster(1920)});
  RemoveMonsters(map);
  // Each removal moves the last sprite into the freed slot.
  EXPECT_EQ(Picnums(map), (std::vector<std::int16_t>{3586, 1405, 1681, 9}));
  EXPECT_EQ(map.Sprites[3].hitag, 1405);

  // A map of monsters only ends empty, including the last sprite, which has nothing to move into
  // its slot.
  TMap onlyMonsters = MapOf({Monster(1680), Monster(1680)});
  RemoveSpritesByPicnum(onlyMonsters, kMonsterTileCount, MonsterTiles);
  EXPECT_EQ(onlyMonsters.SpriteCount, 0);
}

class EditMapFileTest : public ::testing::Test {
 protected:
  // Writes the bytes as Zeb-Kin.map in the fixture's temp folder and returns the path.
  std::string Write(const std::string& bytes) { return temp_.Write("Zeb-Kin.map", bytes); }
  TTempFolder temp_;
};

// The map is written afresh for each pass because EditMapFile changes the file at path. One start
// means one bot of the two asked, appended after the start and the monster, and the monster goes
// only when removal is asked.
TEST_F(EditMapFileTest, AddsBotsAndRemovesMonstersOnlyWhenAsked) {
  const std::string map =
      MapBuilder().Room(0, 0, 64, 64).AddSprite(PlayerStart(1, 1)).AddSprite(Monster(1680)).Bytes();
  for (const bool removeMonsters : {true, false}) {
    SCOPED_TRACE(removeMonsters);
    const std::string path = Write(map);
    ASSERT_TRUE(EditMapFile(path, 2, removeMonsters));
    TMap edited;
    ASSERT_EQ(edited.LoadFromFile(path, 0), 0);
    const std::vector<std::int16_t> withMonsters{1405, 1680, 3586};
    const std::vector<std::int16_t> without{1405, 3586};
    EXPECT_EQ(Picnums(edited), removeMonsters ? without : withMonsters);
  }
}

// The engine's limit holds for the map as saved: the monsters that go make room for bots.
TEST_F(EditMapFileTest, SpriteLimitCountsTheSpritesThatRemain) {
  // 3 starts, 7 monsters, 3 spawners of a monster tile and 4082 plain tiles make 4095 sprites.
  // With removal, 10 go, which leaves room for all 3 bots and saves 4088. Without removal only one
  // bot fits under 4096.
  MapBuilder full;
  full.Room(0, 0, 64, 64);
  for (int i = 0; i < 3; ++i) full.AddSprite(PlayerStart(i, i));
  for (int i = 0; i < 7; ++i) full.AddSprite(Monster(2000));
  for (int i = 0; i < 3; ++i) full.AddSprite(Spawner(1680));
  for (int i = 13; i < 4095; ++i) full.AddSprite(Tile(1));
  const std::string map = full.Bytes();
  const struct {
    bool removeMonsters;
    int bots, saved;
  } cases[] = {{true, 3, 4095 + 3 - 10}, {false, 1, 4096}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.removeMonsters);
    const std::string path = Write(map);
    ASSERT_TRUE(EditMapFile(path, 3, c.removeMonsters));
    TMap edited;
    ASSERT_EQ(edited.LoadFromFile(path, 0), 0);
    EXPECT_EQ(edited.SpriteCount, c.saved);
    const std::vector<std::int16_t> picnums = Picnums(edited);
    EXPECT_EQ(std::count(picnums.begin(), picnums.end(), kBotTile), c.bots);
  }
}

// A hostile map that fills its 16-bit count of sprites with monsters: the bots go in after them,
// at the starts the plan (and so the map page) gave them, and the count never wraps.
TEST_F(EditMapFileTest, FullCountOfSpritesTakesItsBotsOnceTheMonstersAreGone) {
  // 8 starts at x 0 to 70, then 32757 monsters: 32765 sprites, two short of the largest 16-bit
  // count.
  MapBuilder full;
  full.Room(0, 0, 64, 64);
  for (int i = 0; i < 8; ++i) full.AddSprite(PlayerStart(10 * i, i));
  for (int i = 8; i < 32765; ++i) full.AddSprite(Monster(2000));
  const std::string map = full.Bytes();
  TMap original;
  ASSERT_EQ(original.LoadFromBytes(reinterpret_cast<const unsigned char*>(map.data()), map.size()),
            0);
  std::vector<std::int32_t> planned;
  // The plan is taken from the unedited map, so the bots must stand at the starts chosen before
  // removal moves sprites into freed slots.
  for (const int i : PlanEdit(original, 3, true).BotStarts)
    planned.push_back(original.Sprites[i].x);
  ASSERT_EQ(planned.size(), 3u);

  const std::string path = Write(map);
  const TEditResult result = EditMapFile(path, 3, true);
  ASSERT_TRUE(result);
  EXPECT_EQ(result.BotsAdded, 3);
  EXPECT_EQ(result.MonstersRemoved, 32757);
  TMap edited;
  ASSERT_EQ(edited.LoadFromFile(path, 0), 0);
  EXPECT_EQ(edited.SpriteCount, 8 + 3);
  std::vector<std::int32_t> bots;
  for (int i = 0; i < edited.SpriteCount; ++i)
    if (edited.Sprites[i].picnum == kBotTile) bots.push_back(edited.Sprites[i].x);
  EXPECT_EQ(bots, planned);
}

// A version 6 map and bytes that are no map at all are both refused, and the file stays byte for
// byte as written.
TEST_F(EditMapFileTest, LeavesAMapItCannotReadAsItWas) {
  for (const std::string& bytes :
       {MapBuilder().Version(6).AddSprite(PlayerStart(1, 1)).Bytes(), std::string("junk")}) {
    const std::string path = Write(bytes);
    EXPECT_FALSE(EditMapFile(path, 3, true));
    EXPECT_EQ(ReadBytes(path), bytes);
  }
}

}  // namespace
}  // namespace zk::test
