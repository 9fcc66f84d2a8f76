// How long the map page takes to read the chosen map and lay out its picture, on made-up levels
// shaped like real ones (rooms of varied sizes joined by doorways, pillars and platforms, starts,
// monsters and items; no public maps are on this machine):
// - "target": about 10,000 walls and 16,000 sprites;
// - "engine": at the engine's limits for a version 7 map (at most 1024 sectors, 8192 walls,
//   4096 sprites), the biggest a playable level can be;
// - "format": near the most walls and sprites the file format can count (32767 each).
// Each is read from a Duke3D.grp of some hundred entries (as a level of the game), or from a map
// file (as a user map), and laid out on the page; the layout alone is measured too. With Qt,
// painting the picture with the Qt backend's paint box is measured as well.
// Run build/bench/zk_map_bench; the table gives the median of 9 repetitions.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "bench_main.h"
#include "gamedata/mapprep.h"
#include "mapview/mapdrawing.h"
#include "support/files.h"
#include "support/gamedata_builders.h"
#include "support/synthetic_level.h"

#ifdef ZK_BENCH_QT
#include <QApplication>
#include <QImage>

#include "widgets/controls.h"
#include "widgets/qt/qtcontrols.h"
#endif

namespace {

using namespace zk;
using namespace zk::test;

constexpr int kPageWidth = 402;
constexpr int kPageHeight = 300;

struct TBenchMap {
  const char* name;
  const char* entry;  // its name in the archive
  LevelShape shape;
};

LevelShape Shape(int columns, int rows, int sprites, int starts) {
  LevelShape shape;
  shape.Columns = columns, shape.Rows = rows, shape.Sprites = sprites, shape.Starts = starts;
  return shape;
}

const TBenchMap kMaps[] = {
    {"target", "E1L1.MAP", Shape(21, 22, 16000, 16)},
    {"engine", "E1L2.MAP", Shape(18, 17, 4096, 16)},
    {"format", "E1L3.MAP", Shape(37, 38, 32767, 32)},
};

// The game folder, in memory when /dev/shm is there, so that the disk does not decide the figures:
// Duke3D.grp with the levels among other entries, and each level as a user map beside it.
const std::string& GameDir() {
  static const std::string dir = [] {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    const std::filesystem::path folder = base / ("zk-map-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    GrpBuilder archive;
    for (int i = 0; i < 300; ++i) {
      archive.Add("TILES" + std::to_string(i) + ".ART", std::string(16 * 1024, 'a' + i % 26));
    }
    for (const TBenchMap& m : kMaps) {
      const std::string bytes = SyntheticLevel(m.shape).Bytes();
      archive.Add(m.entry, bytes);
      WriteBytes((folder / (std::string(m.name) + ".map")).string(), bytes);
    }
    WriteBytes((folder / "Duke3D.grp").string(), archive.Bytes());
    return folder.string() + "/";
  }();
  return dir;
}

TMapChoice Choice(const TBenchMap& m, bool gameLevel) {
  TMapChoice choice;
  choice.GameLevel = gameLevel;
  choice.Episode = 0;
  choice.Level = static_cast<int>(&m - kMaps);
  choice.UserMapFile = GameDir() + m.name + ".map";
  choice.BotCount = 7;
  choice.RemoveMonsters = true;
  return choice;
}

void Count(benchmark::State& state, const TBenchMap& m, const TMapDrawing& drawing) {
  TMap map;
  map.LoadFromFile(GameDir() + m.name + ".map", 0);
  state.counters["sectors"] = map.SectorCount;
  state.counters["walls"] = map.WallCount;
  state.counters["sprites"] = map.SpriteCount;
  state.counters["lines"] = static_cast<double>(drawing.Lines.size());
  state.counters["dots"] = static_cast<double>(drawing.Dots.size());
}

// Read as a level of the game (second argument 1) or as a user map (0), and laid out.
void BM_Draw(benchmark::State& state) {
  const TBenchMap& m = kMaps[state.range(0)];
  const bool gameLevel = state.range(1) != 0;
  state.SetLabel(std::string(m.name) + (gameLevel ? " from Duke3D.grp" : " from a map file"));
  const TMapChoice choice = Choice(m, gameLevel);
  TMapDrawing drawing;
  for (auto _ : state) {
    drawing = DrawMap(choice, m.name, GameDir(), kPageWidth, kPageHeight);
    if (drawing.Lines.empty()) state.SkipWithError("the map was not drawn");
  }
  Count(state, m, drawing);
}

void BM_LayOutOnly(benchmark::State& state) {
  const TBenchMap& m = kMaps[state.range(0)];
  state.SetLabel(m.name);
  TMap map;
  if (map.LoadFromFile(GameDir() + m.name + ".map", 0) != 0) state.SkipWithError("load failed");
  const TMapChoice choice = Choice(m, false);
  for (auto _ : state) {
    benchmark::DoNotOptimize(LayOutMap(map, choice, m.name, kPageWidth, kPageHeight));
  }
}

#ifdef ZK_BENCH_QT
// The page painted as the window paints it: the Qt backend's paint box, rendered into an image.
void BM_PaintPage(benchmark::State& state) {
  const TBenchMap& m = kMaps[state.range(0)];
  state.SetLabel(m.name);
  TForm form("Form", kPageWidth, kPageHeight, "bench");
  auto* model = form.Add<TPaintBox>("PaintBox", TBounds{0, 0, kPageWidth, kPageHeight});
  model->SetDrawing(DrawMap(Choice(m, true), m.name, GameDir(), kPageWidth, kPageHeight));
  TQtPaintBox box(*model, nullptr);
  box.resize(kPageWidth, kPageHeight);
  QImage image(kPageWidth, kPageHeight, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) box.render(&image);
}
BENCHMARK(BM_PaintPage)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->DisplayAggregatesOnly(true);
#endif

BENCHMARK(BM_Draw)
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_LayOutOnly)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->DisplayAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return zk::test::RunMapBenchmarks(argc, argv, GameDir);
}
