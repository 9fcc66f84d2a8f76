#pragma once
// LAUNCH and "generate map": prepare the four files in the game folder, start the game (LAUNCH
// only), wait for it and remove what the game no longer needs.

#include "launch/runcontext.h"
#include "options/runoptions.h"

namespace zk {

enum class TRunMode { Launch, GenerateMap };

// Runs the whole sequence for options as they were when the run began. It reports every failure
// itself; a file error inside a step is raised and ends the run where it is.
void RunLaunchSequence(const TRunContext& context, const TRunOptions& options, TRunMode mode);

}  // namespace zk
