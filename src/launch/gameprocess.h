#pragma once
// Starting the game in GameDir and waiting for its end with the window kept responsive.

#include <cstddef>

#include "platform/gamestart.h"

namespace zk {

class TForm1;

// Starts the game through the window's runner and waits for it to end, processing the
// window's events every 100 ms. A game that cannot be started is reported to the player.
void RunGame(TForm1& form, const TGameCommand& command);

// Whether GameDir's path is short enough for the game (longest 0: any length is). When it is
// not, a box names the folder, its length and what to do, and the run must end before it
// writes anything: the game could not be started there or could not find its files.
bool GameFolderFitsTheGame(TForm1& form, std::size_t longest = LongestGameFolderPath());

}  // namespace zk
