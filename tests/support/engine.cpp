/*
 * Finds the engine's program beside the project, sets the headless environment a game runs in, and
 * reads its log: EngineLog strips each line's prefix, and CompilerLines cuts the zebkin.con lines
 * from that result.
 */
#include "support/engine.h"

#include <sstream>

namespace zk::test {

namespace {

bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

}  // namespace

std::string EngineProgram() {
  const std::string program = ZK_ENGINE_DIR "/eduke32";
  // An empty string tells callers that no engine lies beside the project.
  return Exists(program) ? program : std::string();
}

// home_ is declared first, so its folder exists before HOME points at it, and it outlives the
// restored variables.
THeadlessEngine::THeadlessEngine()
    : homeVar_("HOME", home_.Dir()),
      display_("DISPLAY", std::nullopt),
      wayland_("WAYLAND_DISPLAY", std::nullopt),
      video_("SDL_VIDEODRIVER", std::string("dummy")),
      audio_("SDL_AUDIODRIVER", std::string("dummy")) {}

std::vector<std::string> EngineLog(const std::string& gameDir) {
  std::istringstream in(ReadBytes(gameDir + "eduke32.log"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Lines without "| " are kept whole; e.g. "0.13s INFO| Compiled" gives "Compiled".
    const std::size_t mark = line.find("| ");
    lines.push_back(mark == std::string::npos ? line : line.substr(mark + 2));
  }
  return lines;
}

std::vector<std::string> CompilerLines(const std::vector<std::string>& log) {
  std::vector<std::string> lines;
  for (const std::string& line : log) {
    // With no "Compiling: zebkin.con" line the result is empty; with no verdict it runs to the
    // log's end.
    if (lines.empty() && !StartsWith(line, "Compiling: zebkin.con")) continue;
    lines.push_back(line);
    if (StartsWith(line, "Compiled ") || StartsWith(line, "Found ")) break;
  }
  return lines;
}

}  // namespace zk::test
