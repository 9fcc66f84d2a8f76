#pragma once
// The game's executable and its command line: a pure function of the options it carries.

#include <string>
#include <vector>

#include "options/runoptions.h"
#include "platform/gamestart.h"

namespace zk {

// The game program to start for gameDir, as a path under its real file name (FindGameProgram);
// the empty text when there is none.
std::string ChooseExecutable(const std::string& gameDir);

// The switches, one piece each and without the blanks between them: "-map", "Zeb-Kin.map",
// then "/hzebkin.def" when definitions is " /hzebkin.def", the skill, the demo, the script, the
// players, the respawn choice and the archive.
std::vector<std::string> ComposeSwitches(const TGameOptions& options,
                                         const std::string& definitions);

// The whole command line: the quoted executable path, then every switch with its own leading
// blank.
std::string ComposeCommandLine(const std::string& executable,
                               const std::vector<std::string>& switches);

// Executable, command line and switches.
TGameCommand ComposeGameCommand(const TGameOptions& options, const std::string& executable,
                                const std::string& definitions);

}  // namespace zk
