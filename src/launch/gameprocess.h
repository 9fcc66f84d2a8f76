#pragma once
// Starting the game in the game folder and waiting for its end with the window kept responsive.

#include <cstddef>
#include <string>

#include "launch/runcontext.h"
#include "platform/gamestart.h"

namespace zk {

// Starts the game through the context's runner and waits for it to end, keeping the window
// responsive every 100 ms. A game that cannot be started is reported to the player. Returns what
// the player is to be told once the run has tidied up: why a game that ended at once ended, as
// far as its log says (DescribeEarlyEnd), or "" when there is nothing to tell.
std::string RunGame(const TRunContext& context, const TGameCommand& command);

// Whether the game folder's path is short enough for the game (longest 0: any length is). When
// it is not, a box names the folder, its length and what to do, and the run must end before it
// writes anything: the game could not be started there or could not find its files.
bool GameFolderFitsTheGame(const TRunContext& context,
                           std::size_t longest = LongestGameFolderPath());

}  // namespace zk
