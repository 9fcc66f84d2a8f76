/*
 * Supplies the episode names and, for each episode index, its level names, both from static tables
 * built on first use; row i of Levels belongs to entry i of EpisodeNames.
 */
#include "ui/levels.h"

namespace zk {

namespace {

const std::vector<std::vector<std::string>>& Levels() {
  static const std::vector<std::vector<std::string>> levels = {
      {"Hollywood Holocaust", "Redlight District", "Death Row", "Toxic Dump", "The Abyss",
       "Launch Facility"},
      {"Spaceport", "Incubator", "Warp Factor", "Fusion Station", "Occupied Territory",
       "Tiberius Station", "Lunar Reactor", "Dark Side", "Overlord", "Spin Cycle",
       "Lunatic Fringe"},
      {"Raw Meat", "Bank Roll", "Flood Zone", "L.A. Rumble", "Movie Set", "Rabit Transit",
       "Fahrenheit", "Hotel Hell", "Stadium", "Tier Drops", "Freeway"},
      {"It's impossible", "Duke-Burger", "Shop-N-Bag", "Babe Land", "Pigsty", "Going Postal",
       "XXX-Stacy", "Critical Mass", "Derelict", "The Queen", "Area 51"},
  };
  return levels;
}

}  // namespace

const std::vector<std::string>& EpisodeNames() {
  static const std::vector<std::string> names = {"L.A. Meltdown", "Lunar Apocalypse",
                                                 "Shrapnel City", "The Birth"};
  return names;
}

std::vector<std::string> LevelNames(int episode) {
  // An index outside 0 to 3, such as the -1 of a combo box with nothing selected, gives an empty
  // list instead of reading past the table.
  if (episode < 0 || episode >= static_cast<int>(Levels().size())) return {};
  return Levels()[static_cast<std::size_t>(episode)];
}

}  // namespace zk
