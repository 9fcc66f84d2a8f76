#include "launch/gameprocess.h"

namespace zk {

void RunGame(const TRunContext& context, const TGameCommand& command) {
  const TProcessOutcome outcome = context.Runner.RunAndWait(
      command, context.Paths.GameDir, [&context] { context.Progress.KeepResponsive(); });
  if (outcome.Started) return;
  // Without a word the player would be left with a button that seems to do nothing.
  context.Dialogs.MessageBox(
      "Duke Nukem 3D could not be started:\n" + command.Executable + "\n" + outcome.Error,
      "game start error", TMsgIcon::Stop, TMsgButtons::Ok);
}

}  // namespace zk
