// Replays the seeds and the kept corpus of the map page's fuzzing target through its entry point.

#include "../fuzz/fuzz_mapview.h"
#include "../fuzz/replay.h"

namespace zk::test {
namespace {

TEST(FuzzReplay, MapViewCorpus) {
  EXPECT_GE(fuzz::Replay(fuzz::FuzzMapView, fuzz::MapViewSeeds(), "mapview"), 9);
}

}  // namespace
}  // namespace zk::test
