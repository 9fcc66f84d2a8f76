#pragma once
// Why the chosen map cannot be had or read, and the words a player is told: the map page and a
// run describe the same failure alike.

#include <string>

#include "gamedata/groupfile.h"
#include "gamedata/mapfile.h"
#include "platform/files.h"

namespace zk {

enum class TMapSourceFault {
  None,
  NoMapSelected,   // a user map was chosen, but no file
  ArchiveMissing,  // the game folder has no Duke3D.grp
  Archive,         // Duke3D.grp or the level in it cannot be read (Archive says why)
  MapFileMissing,  // the user's map file is not there
  Copy,            // the user's map could not be copied (Copy says why)
  Map,             // the map itself cannot be read or written (Map says why)
};

struct TMapProblem {
  TMapSourceFault Fault = TMapSourceFault::None;
  std::string MapName;  // the level's entry name ("e1l1.map") or the user's map file
  TGroupFault Archive = TGroupFault::None;
  TCopyFault Copy = TCopyFault::None;
  TMapFault Map = TMapFault::None;
  explicit operator bool() const { return Fault != TMapSourceFault::None; }
};

// What went wrong, in a sentence or two; empty when nothing did.
std::string DescribeMapProblem(const TMapProblem& problem);

}  // namespace zk
