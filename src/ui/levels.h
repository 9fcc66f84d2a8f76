#pragma once
// The game's episodes and their levels by name, as the map pickers list them.

#include <string>
#include <vector>

namespace zk {

const std::vector<std::string>& EpisodeNames();
// The levels of episode (from 0); none for an episode that does not exist.
std::vector<std::string> LevelNames(int episode);

}  // namespace zk
