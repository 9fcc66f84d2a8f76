#include "gamedata/sprites.h"

#include <algorithm>
#include <limits>

namespace zk {

const std::int32_t MonsterTiles[kMonsterTileCount] = {
    675,  1550, 1680, 1682, 1715, 1725, 1741, 1744, 1820, 1821, 1880,
    1915, 1920, 1921, 1960, 1975, 2000, 2001, 2045, 2120, 2121, 2150,
    2165, 2190, 2350, 2360, 2370, 2630, 2631, 2710, 2760, 4610, 4740};

namespace {

// Removes in place every sprite for which the test holds, filling each gap with the last one.
template <typename Test>
void RemoveSprites(TMap& map, Test removes) {
  std::int16_t i = 0;
  while (i < map.SpriteCount) {
    if (removes(map.Sprites[i])) {
      --map.SpriteCount;
      map.Sprites[i] = map.Sprites[map.SpriteCount];
    } else {
      ++i;
    }
  }
}

// Appends the bot sprites after the map's sprites.
int AppendBots(TMap& map, const std::vector<TSprite>& bots) {
  map.Sprites.resize(static_cast<std::size_t>(map.SpriteCount));
  map.Sprites.insert(map.Sprites.end(), bots.begin(), bots.end());
  map.SpriteCount = static_cast<std::int16_t>(map.SpriteCount + static_cast<int>(bots.size()));
  return static_cast<int>(bots.size());
}

// The bot sprites for the given player starts, in their order.
std::vector<TSprite> BotSpritesAt(const TMap& map, const std::vector<int>& starts) {
  std::vector<TSprite> bots;
  bots.reserve(starts.size());
  for (const int i : starts) bots.push_back(MakeBotSprite(map.Sprites[i]));
  return bots;
}

}  // namespace

bool IsInSortedTable(const std::int32_t* table, int count, std::int32_t value) {
  if (count <= 0) return false;
  int lo = 0;
  int hi = count - 1;
  int step = count / 2;
  while (step > 0) {
    const std::int32_t entry = table[lo + step];
    if (entry == value) return true;
    if (entry < value) {
      lo += step;
    } else {
      hi = lo + step;
    }
    step = (hi - lo) / 2;
  }
  return value == table[hi] || value == table[0];
}

void RemoveSpritesByPicnum(TMap& map, int count, const std::int32_t* table) {
  RemoveSprites(map, [&](const TSprite& s) { return IsInSortedTable(table, count, s.picnum); });
}

void RemoveSpawnersByHitag(TMap& map, int count, std::int32_t picnum, const std::int32_t* table) {
  RemoveSprites(map, [&](const TSprite& s) {
    return s.picnum == picnum && IsInSortedTable(table, count, s.hitag);
  });
}

TSprite MakeBotSprite(const TSprite& start) {
  TSprite bot;
  bot.x = start.x;
  bot.y = start.y;
  bot.z = start.z;
  bot.cstat = 257;
  bot.picnum = kBotTile;
  bot.clipdist = 32;
  bot.xrepeat = 42;
  bot.yrepeat = 36;
  bot.sectnum = start.sectnum;
  bot.statnum = 1;
  bot.ang = start.ang;
  bot.owner = -1;
  bot.extra = -1;
  return bot;
}

std::vector<int> BotStarts(const TMap& map, int botCount, int leaving) {
  const int room = std::max(0, kMaxSprites - (map.SpriteCount - leaving));
  const int wanted = std::min(std::max(botCount, 0), room);
  std::vector<int> starts;
  const int count =
      std::min(static_cast<int>(map.SpriteCount), static_cast<int>(map.Sprites.size()));
  for (int i = count; i-- > 0 && static_cast<int>(starts.size()) < wanted;) {
    const TSprite& start = map.Sprites[static_cast<std::size_t>(i)];
    if (start.picnum == kPlayerStartTile && start.lotag == 0) starts.push_back(i);
  }
  return starts;
}

int AddBotSprites(TMap& map, int botCount, int leaving) {
  return AppendBots(map, BotSpritesAt(map, BotStarts(map, botCount, leaving)));
}

bool IsMonsterSprite(const TSprite& s) {
  return IsInSortedTable(MonsterTiles, kMonsterTileCount, s.picnum) ||
         (s.picnum == kSpawnerTile && IsInSortedTable(MonsterTiles, kMonsterTileCount, s.hitag));
}

int CountMonsters(const TMap& map) {
  const auto begin = map.Sprites.begin();
  const auto end = begin + map.SpriteCount;
  return static_cast<int>(std::count_if(begin, end, IsMonsterSprite));
}

TEditPlan PlanEdit(const TMap& map, int botCount, bool removeMonsters) {
  TEditPlan plan;
  // The bots go in first and the monsters come out after (the order decides the saved sprite
  // order), but the sprite limit is for the map as saved.
  plan.MonstersRemoved = removeMonsters ? CountMonsters(map) : 0;
  plan.BotStarts = BotStarts(map, botCount, plan.MonstersRemoved);
  return plan;
}

void RemoveMonsters(TMap& map) {
  RemoveSpritesByPicnum(map, kMonsterTileCount, MonsterTiles);
  RemoveSpawnersByHitag(map, kMonsterTileCount, kSpawnerTile, MonsterTiles);
}

TEditResult EditMapFile(const std::string& path, int botCount, bool removeMonsters) {
  TMap map;
  TEditResult result;
  if (map.LoadFromFile(path, 0) != 0) {
    result.Fault = map.Fault;
    return result;
  }
  const TEditPlan plan = PlanEdit(map, botCount, removeMonsters);
  const std::vector<TSprite> bots = BotSpritesAt(map, plan.BotStarts);
  // The bots go in before the monsters come out, unless the map is so full that its 16-bit count
  // of sprites would wrap: then the monsters go first. The bots stand where the plan put them.
  const bool monstersFirst =
      map.SpriteCount + static_cast<int>(bots.size()) > std::numeric_limits<std::int16_t>::max();
  if (removeMonsters && monstersFirst) RemoveMonsters(map);
  result.BotsAdded = AppendBots(map, bots);
  if (removeMonsters && !monstersFirst) RemoveMonsters(map);
  result.MonstersRemoved = plan.MonstersRemoved;
  if (map.SaveToFile(path) != 0) {
    result.Fault = map.Fault;
    result.WriteError = map.WriteError;
  }
  return result;
}

}  // namespace zk
