#pragma once
// The real game engine in tests: its Linux build, which lies beside the project (not in it) and
// may be absent from a clone elsewhere, run headless, and what its log says.

#include <string>
#include <vector>

#include "support/environment.h"
#include "support/files.h"

namespace zk::test {

// The native engine's program, or "" where the project has no engine beside it.
std::string EngineProgram();

// For its lifetime, the environment a game started by the launcher runs headless in: no
// display to show a box on (it would wait for an answer), SDL's dummy drivers, and a home of
// its own for the engine's settings.
class THeadlessEngine {
 public:
  THeadlessEngine();

 private:
  TTempFolder home_;
  TEnvironment homeVar_;
  TEnvironment display_;
  TEnvironment wayland_;
  TEnvironment video_;
  TEnvironment audio_;
};

// The lines of the engine's log in gameDir, each without its time and level ("0.13s INFO| ").
std::vector<std::string> EngineLog(const std::string& gameDir);

// The lines the engine's compiler wrote about zebkin.con: from "Compiling: zebkin.con" to its
// verdict ("Compiled ..." or "Found N warning(s), M error(s)."), both included.
std::vector<std::string> CompilerLines(const std::vector<std::string>& log);

}  // namespace zk::test
