#pragma once
// The bot settings file format: 39 decimal lines, one value each, kept in a fixed order with no
// key or header. No files and no dialogs here: the callers read and write the lines.

#include "options/botsettings.h"
#include "platform/textfile.h"

namespace zk {

// Lines a settings file holds; a file with fewer is unusable, lines after these are ignored.
inline constexpr int kSettingsLineCount = 39;

// The 39 lines of a set: the respawn time, the maximum health, the six boxes as "1" or "0", then
// the sliders in their fixed order, the shooting rates mirrored (Max less the position, the
// number the game receives).
TLines SettingsLines(const TBotSettings& settings);

// The set that the first 39 of lines (which must hold at least that many) give: numbers by the
// integer conversion with their defaults, clamped to their ranges (the sliders before they are
// mirrored back); a box is on exactly when its line is "1".
TBotSettings SettingsFromLines(const TLines& lines);

}  // namespace zk
