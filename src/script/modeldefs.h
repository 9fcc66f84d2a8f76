#pragma once
// The model definition file zebkin.def, written when the high-resolution player model is there.

#include <string>

namespace zk {

// Writes GameDir + "zebkin.def" when both model files exist (their names in any letter case) and
// returns " /hzebkin.def"; otherwise writes nothing and returns the empty text. Raises
// EFCreateError on a failed write.
std::string WriteModelDefinitions(const std::string& gameDir);

}  // namespace zk
