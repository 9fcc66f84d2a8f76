#pragma once
// The sprite edits of map preparation: bot sprites at the player starts, and the removal of
// monsters and of the spawners that make them.

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/mapfile.h"

namespace zk {

inline constexpr std::int16_t kPlayerStartTile = 1405;
inline constexpr std::int16_t kBotTile = 3586;
inline constexpr std::int16_t kSpawnerTile = 9;
// The engine refuses a version 7 map with more sprites than this.
inline constexpr int kMaxSprites = 4096;
// The engine ends a level with more player starts than this ("Too many player sprites").
inline constexpr int kMaxPlayerStarts = 16;

// The monsters' tile numbers, ascending and without repeats (IsInSortedTable relies on it).
inline constexpr int kMonsterTileCount = 33;
extern const std::int32_t MonsterTiles[kMonsterTileCount];

// Whether value is one of the first count entries of an ascending table without repeats.
bool IsInSortedTable(const std::int32_t* table, int count, std::int32_t value);

// Removes every sprite whose picnum is in the table. Each removal moves the last sprite into
// the freed slot, so the order of the others changes.
void RemoveSpritesByPicnum(TMap& map, int count, const std::int32_t* table);

// Removes every sprite of tile picnum whose hitag (what it spawns) is in the table.
void RemoveSpawnersByHitag(TMap& map, int count, std::int32_t picnum, const std::int32_t* table);

// A bot sprite standing where the player start stands, facing the same way.
TSprite MakeBotSprite(const TSprite& start);

// The indices of the player starts that get a bot, in the order the bots are added (the first is
// bot 1): each start with lotag 0, from the last start backwards, until botCount bots are placed
// or the map, less the leaving sprites that a later step removes, holds kMaxSprites sprites.
std::vector<int> BotStarts(const TMap& map, int botCount, int leaving = 0);

// Appends a bot sprite at each of BotStarts(map, botCount, leaving). Returns the number added.
int AddBotSprites(TMap& map, int botCount, int leaving = 0);

// A monster, or a spawner of one: what RemoveMonsters takes out.
bool IsMonsterSprite(const TSprite& sprite);

// The number of monsters and monster spawners in the map.
int CountMonsters(const TMap& map);

// What EditMapFile will do to a map, worked out without changing it.
struct TEditPlan {
  std::vector<int> BotStarts;  // as BotStarts gives them
  int MonstersRemoved = 0;     // 0 when the monsters stay
};
TEditPlan PlanEdit(const TMap& map, int botCount, bool removeMonsters);

// Removes the monsters and their spawners.
void RemoveMonsters(TMap& map);

// What a map edit came to.
struct TEditResult {
  TMapFault Fault = TMapFault::None;  // None: edited and written back
  std::string WriteError;             // the system's words when it could not be written back
  int BotsAdded = 0;
  int MonstersRemoved = 0;
  explicit operator bool() const { return Fault == TMapFault::None; }
};

// Loads the map at path, adds the bots, removes the monsters when asked and saves it back.
// Fails when the map cannot be read (also when its version is not 7; the file is then left as
// it was) or cannot be written.
TEditResult EditMapFile(const std::string& path, int botCount, bool removeMonsters);

}  // namespace zk
