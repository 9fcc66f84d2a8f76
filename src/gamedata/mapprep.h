#pragma once
// Map preparation: the chosen level becomes GameDir + "Zeb-Kin.map", ready for a game with bots.

#include <string>

#include "gamedata/groupfile.h"
#include "gamedata/mapproblem.h"
#include "gamedata/sprites.h"
#include "options/runoptions.h"
#include "platform/files.h"

namespace zk {

// The archive entry of the chosen level: "e{episode}l{level}.map", numbered from 1.
std::string LevelEntryName(const TMapChoice& choice);

// Why the chosen map could not be put in place.
enum class TAcquireFault {
  None,
  NoMapSelected,  // a user map was chosen, but no file
  CannotCopy,     // the user's map could not be copied (Copy says why)
  CannotExtract,  // the level could not be taken from the game's archive (Archive says why)
};
struct TAcquireResult {
  TAcquireFault Fault = TAcquireFault::None;
  TCopyFault Copy = TCopyFault::None;
  TGroupFault Archive = TGroupFault::None;
  explicit operator bool() const { return Fault == TAcquireFault::None; }
};

// Puts the chosen map (a level of Duke3D.grp, or the user's map file) at gameDir + "Zeb-Kin.map".
// Shows nothing: the caller says what went wrong.
TAcquireResult AcquireMap(const TMapChoice& choice, const std::string& gameDir);

// Reads the chosen map into map, writing no file: the level from Duke3D.grp (found in any letter
// case) or the user's map file. Says why when it cannot.
TMapProblem ReadChosenMap(const TMapChoice& choice, const std::string& gameDir, TMap& map);

// Adds the chosen number of bot sprites at the player starts of the map at path and, when the
// choice says so, removes the monsters.
TEditResult EditMap(const std::string& path, const TMapChoice& choice);

}  // namespace zk
