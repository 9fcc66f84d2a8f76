#pragma once
// Starting the game in the game folder and waiting for its end with the window kept responsive.

#include "launch/runcontext.h"
#include "platform/gamestart.h"

namespace zk {

// Starts the game through the context's runner and waits for it to end, keeping the window
// responsive every 100 ms. A game that cannot be started is reported to the player.
void RunGame(const TRunContext& context, const TGameCommand& command);

}  // namespace zk
