#pragma once
// The map page's list of maps (ui/maplist.cpp).

#include <string>

#include "gamedata/mapscan.h"

namespace zk {

// An entry as the list shows it: the map's name, then the starts that take a bot, or why it
// cannot be played.
std::string MapListText(const TMapListEntry& entry);

}  // namespace zk
