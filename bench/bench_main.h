#pragma once
// The main of the map benchmarks: the game folder is made before they run and removed after.
// With Qt, painting needs an application object; no window is shown.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>

#ifdef ZK_BENCH_QT
#include <QApplication>
#endif

namespace zk::test {

// gameDir makes the folder on its first call and names it after (empty: there is none).
inline int RunMapBenchmarks(int argc, char** argv, const std::string& (*gameDir)()) {
#ifdef ZK_BENCH_QT
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  gameDir();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  if (!gameDir().empty()) std::filesystem::remove_all(std::filesystem::u8path(gameDir()), ignored);
  return 0;
}

}  // namespace zk::test
