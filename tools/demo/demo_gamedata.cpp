// The demo Duke3D.grp: a version 7 map for every level the window offers, each with player
// starts for the bots, monsters and spawners for "No monsters", and other sprites.

#include <cstdio>
#include <string>

#include "demo/demo_parts.h"
#include "support/gamedata_builders.h"
#include "support/synthetic_level.h"

namespace zk::demo {

namespace {

using namespace zk::test;

constexpr int kLevels[] = {6, 11, 11, 11};  // per episode, as the level pickers list them

// Rooms joined by doorways, as real levels are, of a size that grows with the level: player
// starts in every part of it (some that the bots must leave, lotag 1), monsters and spawners for
// "No monsters", and items.
std::string DemoLevel(int episode, int level) {
  LevelShape shape;
  shape.Columns = 2 + (level + episode) % 4;
  shape.Rows = 2 + level % 3;
  shape.Starts = 6 + (level * 3 + episode) % 6;
  shape.Sprites = 40 + 12 * level;
  shape.Seed = static_cast<std::uint32_t>(100 * episode + level);
  return SyntheticLevel(shape).Bytes();
}

std::string LevelName(int episode, int level) {
  return "E" + std::to_string(episode) + "L" + std::to_string(level);
}

}  // namespace

void WriteDemoGameArchive(const std::string& gameDir,
                          const std::map<std::string, std::string>& levelFiles) {
  GrpBuilder archive;
  archive.Add("DEMO.TXT", "Demo levels for trying the Zeb-Kin launcher.\n");
  for (int episode = 1; episode <= 4; ++episode) {
    for (int level = 1; level <= kLevels[episode - 1]; ++level) {
      const std::string name = LevelName(episode, level);
      const auto given = levelFiles.find(name);
      // Upper case, as the game's own archives store their names.
      archive.Add(name + ".MAP",
                  given != levelFiles.end() ? given->second : DemoLevel(episode, level));
    }
  }
  const std::string path = gameDir + "Duke3D.grp";
  if (!WriteBytes(path, archive.Bytes())) {
    std::fprintf(stderr, "zk-demo: cannot write %s\n", path.c_str());
  }
}

}  // namespace zk::demo
