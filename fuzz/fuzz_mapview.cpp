// libFuzzer target: the map page's picture from any map bytes.
#include "fuzz_mapview.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return zk::fuzz::FuzzMapView(data, size);
}
