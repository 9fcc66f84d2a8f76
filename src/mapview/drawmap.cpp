// The map page's picture of the chosen map, read from the game folder without writing there.

#include "gamedata/mapprep.h"
#include "mapview/mapdrawing.h"

namespace zk {

TMapDrawing DrawMap(const TMapChoice& choice, const std::string& title, const std::string& gameDir,
                    int width, int height) {
  TMap map;
  const TMapProblem problem = ReadChosenMap(choice, gameDir, map);
  if (problem) return LayOutProblem(problem, title, width, height);
  return LayOutMap(map, choice, title, width, height);
}

}  // namespace zk
