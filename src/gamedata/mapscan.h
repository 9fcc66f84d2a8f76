#pragma once
// The maps a player can choose from: the levels of the game's archive, then the user maps
// (*.map in any letter case) in the game folder and two levels of folders below it, each with
// its player starts and those that take a bot, or why it cannot be played. Read a slice at a
// time, so that a window showing them keeps answering while a folder of a thousand maps is read.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/mapfile.h"
#include "gamedata/sprites.h"

namespace zk {

struct TMapListEntry {
  bool GameLevel = true;
  int Episode = 0;       // a level's, from 0
  int Level = 0;         // a level's within its episode, from 0
  std::string Path;      // a user map's full path
  std::string Identity;  // a user map's MapIdentity
  std::string Name;      // a level's "E1L1" with its name; a user map's path below the game folder
  TMapFault Fault = TMapFault::None;  // why the map cannot be read
  int Starts = 0;                     // player starts (tile 1405)
  int BotStarts = 0;                  // those the edit gives a bot, bots enough asked for

  bool Readable() const { return Fault == TMapFault::None; }
  bool RefusedByGame() const { return Readable() && Starts > kMaxPlayerStarts; }
  // Why the map cannot be played, in a few words; empty when it can.
  std::string Reason() const;
};

class TMapScan {
 public:
  using TClock = std::chrono::steady_clock;

  // levelNames: for each episode, its levels' names in the order the level pickers list them
  // (entry l of episode e is the archive's "E{e+1}L{l+1}.MAP").
  TMapScan(const std::string& gameDir, std::vector<std::vector<std::string>> levelNames);
  ~TMapScan();
  TMapScan(const TMapScan&) = delete;
  TMapScan& operator=(const TMapScan&) = delete;

  // Reads on until the deadline has passed (at least one step) or everything is read; false once
  // everything is read.
  bool Step(TClock::time_point deadline);
  bool Done() const;
  // What is read so far: the levels in their order, then the user maps by their paths as
  // AnsiCompareText orders them. Entries are only ever appended.
  const std::vector<TMapListEntry>& Entries() const;
  // Whether what was read has changed since: a folder listed (a map added, removed or renamed),
  // the archive or a map read. A few thousand looks at the file system, no reading.
  bool Changed() const;

 private:
  struct TState;
  std::unique_ptr<TState> state_;
};

// A user map's file however its path reaches it (links, "..", letter case where the system
// ignores it): the path itself when the system cannot say.
std::string MapIdentity(const std::string& path);

// The counts of a map read whole (Fault None).
void CountStarts(const TMap& map, TMapListEntry& entry);

}  // namespace zk
