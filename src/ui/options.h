#pragma once
// The one place that reads the options from the window's controls into plain values, and shows
// values back on the controls.

#include "options/runoptions.h"
#include "settings/lastmatch.h"

namespace zk {

class TForm1;

TBotSettings ReadBotSettings(const TForm1& form);
// Sets the 39 controls of the bot settings (each clamps to its range), then lets the shrinker
// and expander rows follow the expander's box.
void ApplyBotSettings(TForm1& form, const TBotSettings& settings);

TMapChoice ReadMapChoice(const TForm1& form);
// All but RemoveMonsters, which follows the monster difficulty (ApplyGameOptions).
void ApplyMapChoice(TForm1& form, const TMapChoice& choice);

TGameOptions ReadGameOptions(const TForm1& form);
void ApplyGameOptions(TForm1& form, const TGameOptions& options);

// The options of the "game settings" page that the bot settings do not hold.
TLastMatch ReadLastMatch(const TForm1& form);
// Shows a remembered match as a player's own picks would leave the page: the restored episode's
// levels listed, "respawn monsters" enabled as the difficulty says. A number beyond a field's
// range lands on its nearest end; a pick beyond its list gives the list's designed pick.
void ApplyLastMatch(TForm1& form, const TLastMatch& match);

// Everything a run works from, read at once when it starts.
TRunOptions ReadRunOptions(const TForm1& form);

}  // namespace zk
