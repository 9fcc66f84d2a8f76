// The map page's list of maps: how long a game folder of 1,000 user maps takes to be read whole
// and to show its first entries, in the slices the window reads it in (20 ms each); and the
// largest real map read, laid out and painted as the page does it. The user maps are copies of
// the real maps beside the project (ZK_MAPS_DIR, by default ../shared/maps) and made-up levels,
// in the game folder and two levels of folders below it, with the game's archive of 26 levels.
// Run build/bench/zk_maplist_bench; without the real maps it says it is skipped.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_main.h"
#include "gamedata/mapscan.h"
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

namespace fs = std::filesystem;
using namespace zk;
using namespace zk::test;
using TClock = std::chrono::steady_clock;

constexpr int kUserMaps = 1000;
constexpr auto kSlice = std::chrono::milliseconds(20);
constexpr int kPageWidth = 386;
constexpr int kPageHeight = 200;

const std::vector<std::vector<std::string>> kLevelNames = {
    std::vector<std::string>(6, "a level"), std::vector<std::string>(11, "a level"),
    std::vector<std::string>(11, "a level"), std::vector<std::string>(11, "a level")};

fs::path MapsDir() {
  const char* given = std::getenv("ZK_MAPS_DIR");
  return given != nullptr ? fs::path(given) : fs::path(ZK_DEFAULT_MAPS_DIR);
}

std::vector<std::string> RealMaps() {
  std::vector<std::string> maps;
  std::error_code error;
  for (fs::directory_iterator it(MapsDir(), error), end; !error && it != end; it.increment(error))
    if (it->path().extension() == ".map") maps.push_back(ReadBytes(it->path().string()));
  return maps;
}

// The game folder, in memory when /dev/shm is there, so that the disk does not decide the
// figures. Empty when the real maps are not there.
const std::string& GameDir() {
  static const std::string dir = []() -> std::string {
    const std::vector<std::string> real = RealMaps();
    if (real.empty()) return {};
    std::error_code error;
    const fs::path base =
        fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path folder = base / ("zk-maplist-bench-" + std::to_string(::getpid()));
    GrpBuilder archive;
    for (int e = 1; e <= 4; ++e)
      for (int l = 1; l <= (e == 1 ? 6 : 11); ++l) {
        LevelShape shape;
        shape.Columns = 2 + l % 4, shape.Rows = 2 + e % 3, shape.Starts = 4 + l % 8;
        shape.Sprites = 60 + 20 * l;
        shape.Seed = static_cast<std::uint32_t>(100 * e + l);
        archive.Add("E" + std::to_string(e) + "L" + std::to_string(l) + ".MAP",
                    SyntheticLevel(shape).Bytes());
      }
    fs::create_directories(folder);
    WriteBytes((folder / "Duke3D.grp").string(), archive.Bytes());
    const char* const places[] = {"", "maps/", "maps/dm/", "usermaps/", "usermaps/old/"};
    for (int i = 0; i < kUserMaps; ++i) {
      const fs::path path = folder / (std::string(places[i % 5]) + "map" + std::to_string(i) +
                                      (i % 3 == 0 ? ".MAP" : ".map"));
      fs::create_directories(path.parent_path());
      std::string bytes;
      if (i % 2 == 0) {
        bytes = real[static_cast<std::size_t>(i / 2) % real.size()];
      } else {
        LevelShape shape;
        shape.Columns = 3 + i % 5, shape.Rows = 2 + i % 4, shape.Starts = 2 + i % 12;
        shape.Sprites = 100 + i % 400;
        shape.Seed = static_cast<std::uint32_t>(i);
        bytes = SyntheticLevel(shape).Bytes();
      }
      WriteBytes(path.string(), bytes);
    }
    return folder.string() + "/";
  }();
  return dir;
}

// The whole list, read in the window's slices: the time to the first entries and to the end.
void BM_ListOfThousandMaps(benchmark::State& state) {
  if (GameDir().empty()) return state.SkipWithError("skipped: no real maps in ZK_MAPS_DIR");
  double firstMs = 0;
  double longestSliceMs = 0;
  std::size_t entries = 0;
  std::size_t readable = 0;
  for (auto _ : state) {
    const auto began = TClock::now();
    TMapScan scan(GameDir(), kLevelNames);
    bool first = true;
    while (true) {
      const auto sliceStart = TClock::now();
      const bool more = scan.Step(sliceStart + kSlice);
      const auto sliceEnd = TClock::now();
      longestSliceMs = std::max(
          longestSliceMs, std::chrono::duration<double, std::milli>(sliceEnd - sliceStart).count());
      if (first && !scan.Entries().empty()) {
        firstMs = std::chrono::duration<double, std::milli>(sliceEnd - began).count();
        first = false;
      }
      if (!more) break;
    }
    entries = scan.Entries().size();
    readable = static_cast<std::size_t>(std::count_if(scan.Entries().begin(), scan.Entries().end(),
                                                      [](const auto& e) { return e.Readable(); }));
  }
  state.counters["entries"] = static_cast<double>(entries);
  state.counters["readable"] = static_cast<double>(readable);
  state.counters["first_ms"] = firstMs;
  state.counters["longest_slice_ms"] = longestSliceMs;
}

// The largest of the real maps: read and laid out as the page does it.
std::string LargestRealMap() {
  std::string largest;
  for (const std::string& map : RealMaps())
    if (map.size() > largest.size()) largest = map;
  return largest;
}

TMapChoice LargestChoice() {
  static const std::string path = [] {
    const std::string bytes = LargestRealMap();
    const fs::path file = fs::temp_directory_path() / ("zk-largest-" + std::to_string(::getpid()));
    if (!bytes.empty()) WriteBytes(file.string(), bytes);
    return bytes.empty() ? std::string() : file.string();
  }();
  TMapChoice choice;
  choice.GameLevel = false;
  choice.UserMapFile = path;
  choice.BotCount = 7;
  return choice;
}

void BM_ReadAndLayOutLargestRealMap(benchmark::State& state) {
  const TMapChoice choice = LargestChoice();
  if (choice.UserMapFile.empty()) return state.SkipWithError("skipped: no real maps");
  TMapDrawing drawing;
  for (auto _ : state) drawing = DrawMap(choice, "largest", "", kPageWidth, kPageHeight);
  if (drawing.Lines.empty()) state.SkipWithError("the map was not drawn");
  state.counters["lines"] = static_cast<double>(drawing.Lines.size());
}

#ifdef ZK_BENCH_QT
void BM_PaintLargestRealMap(benchmark::State& state) {
  const TMapChoice choice = LargestChoice();
  if (choice.UserMapFile.empty()) return state.SkipWithError("skipped: no real maps");
  TForm form("Form", kPageWidth, kPageHeight, "bench");
  auto* model = form.Add<TPaintBox>("PaintBox", TBounds{0, 0, kPageWidth, kPageHeight});
  model->SetDrawing(DrawMap(choice, "largest", "", kPageWidth, kPageHeight));
  TQtPaintBox box(*model, nullptr);
  box.resize(kPageWidth, kPageHeight);
  QImage image(kPageWidth, kPageHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    box.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}
#endif

}  // namespace

BENCHMARK(BM_ListOfThousandMaps)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadAndLayOutLargestRealMap)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->DisplayAggregatesOnly(true);
#ifdef ZK_BENCH_QT
BENCHMARK(BM_PaintLargestRealMap)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->DisplayAggregatesOnly(true);
#endif

int main(int argc, char** argv) {
  return zk::test::RunMapBenchmarks(argc, argv, GameDir);
}
