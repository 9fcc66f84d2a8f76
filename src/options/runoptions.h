#pragma once
// What a run of LAUNCH or "generate map" works from, as plain values read from the window once,
// when the run starts: the map, the game's options and the bots' settings, and the two folders.

#include <string>

#include "options/botsettings.h"

namespace zk {

// The launcher's folder and the game's, each ending in the path delimiter (the game's normally).
struct TGamePaths {
  std::string ProgramDir;
  std::string GameDir;
};

// The level to play and what the map edit does to it.
struct TMapChoice {
  bool GameLevel = true;    // a level of the game's archive; otherwise the user's map file
  int Episode = 0;          // from 0; -1 when none is picked
  int Level = 0;            // from 0, within the episode; -1 when none is picked
  std::string UserMapFile;  // the user's map, empty when none was chosen
  int BotCount = 3;         // the add-on's bots: one per free player start, at most this many
  bool RemoveMonsters = true;
};

// The game's options that the command line and the game script carry.
struct TGameOptions {
  int Skill = 0;  // monster difficulty: 0 "No monsters" to 4; -1 when none is picked
  bool RecordDemo = false;
  int PlayerBots = 0;  // the game's own computer players
  bool Reincarnation = false;
  bool RespawnMonsters = false;  // as the box stands, enabled or not
  bool RespawnItems = true;
  bool AllWeapons = false;
  bool AllItems = false;
};

struct TRunOptions {
  TMapChoice Map;
  TGameOptions Game;
  TBotSettings Bots;
};

}  // namespace zk
