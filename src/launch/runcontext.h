#pragma once
// What a run of LAUNCH or "generate map" works with besides its options: the folders, the
// dialogs, the game's process runner and the place where it shows its progress.

#include <string>

#include "options/runoptions.h"
#include "platform/process.h"
#include "widgets/dialogs.h"

namespace zk {

// Where a run shows its progress: the status bar's panel, as the window has it.
class IRunProgress {
 public:
  virtual ~IRunProgress() = default;
  // Shows a step's text at once: nothing else is painted while the files are prepared.
  virtual void Show(const std::string& text) = 0;
  // Puts back the text from before the run; it shows at the next repaint.
  virtual void Restore() = 0;
  // Lets the window handle what is pending (paint, input) while the game runs.
  virtual void KeepResponsive() = 0;
};

struct TRunContext {
  TGamePaths Paths;
  IDialogs& Dialogs;
  IProcessRunner& Runner;
  IRunProgress& Progress;
};

}  // namespace zk
