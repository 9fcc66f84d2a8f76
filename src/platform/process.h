#pragma once
// Starting the game and waiting for it.

#include <chrono>
#include <functional>
#include <string>

#include "platform/gamestart.h"

namespace zk {

struct TProcessOutcome {
  bool Started = false;  // false: the program could not be started
  std::string Error;     // why it could not be started
  // How a started program ended, and when.
  int ExitStatus = 0;
  int Signal = 0;  // on POSIX systems the signal that ended it, 0 when it ended itself
  std::chrono::milliseconds RunTime{0};
};

// Whether a started program ended by itself with status 0.
inline bool EndedCleanly(const TProcessOutcome& outcome) {
  return outcome.ExitStatus == 0 && outcome.Signal == 0;
}

// How a started program ended, in words as this system gives them: "exit status 3", "signal 11
// (Segmentation fault)", on Windows "exit status 0xC0000005" for the system's own codes.
std::string DescribeEnding(const TProcessOutcome& outcome);

class IProcessRunner {
 public:
  virtual ~IProcessRunner() = default;
  // Starts the game in currentDirectory with the environment inherited, and waits for its end,
  // calling poll every 100 ms meanwhile; says how and when it ended.
  virtual TProcessOutcome RunAndWait(const TGameCommand& command,
                                     const std::string& currentDirectory,
                                     const std::function<void()>& poll) = 0;
};

// The system's runner: on Linux the program gets the switches as separate arguments, started
// directly or through wine as PlanGameStart decides; on Windows CreateProcess with the
// composed command line.
class TSystemProcessRunner : public IProcessRunner {
 public:
  TProcessOutcome RunAndWait(const TGameCommand& command, const std::string& currentDirectory,
                             const std::function<void()>& poll) override;
};

}  // namespace zk
