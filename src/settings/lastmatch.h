#pragma once
// The last match: the options of the "game settings" page that the bot settings files do not
// hold (the map, the bots' number, the game's options), kept beside lastsettings.zks so that the
// next start shows the same match. A small text file of named values, one a line, so that a later
// version can add a value and an older one ignores it. Paths are UTF-8.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "options/runoptions.h"

namespace zk {

struct TLastMatch {
  TMapChoice Map;  // RemoveMonsters is not kept: it follows Game.Skill
  TGameOptions Game;
  // The state "respawn monsters" returns to when monsters come back (the box's Tag).
  bool RespawnMonstersKept = false;

  bool operator==(const TLastMatch& other) const;
  bool operator!=(const TLastMatch& other) const { return !(*this == other); }
};

// The file, beside lastsettings.zks.
std::string LastMatchPath(const std::string& programDir);

// The file's text: a comment line, then "name=value" lines ending in CR LF. Episode and level
// are counted from 1 as players know them (E1L1); the user map's path has its control characters
// and "%" written as "%XX".
std::string LastMatchText(const TLastMatch& match);

// The values a text gives. Reading never fails: a name it does not know, a line without "=", a
// line with a NUL and a value that does not parse are passed over, and what no line gives keeps
// its default; a later line of the same name wins. Numbers are read as the settings files read
// them and are not checked against the controls' ranges here: the window takes them as its
// controls would.
TLastMatch LastMatchFromText(std::string_view text);

// Writes the file with the crash-safe replacing write. File errors are raised (EFCreateError).
void SaveLastMatch(const std::string& programDir, const TLastMatch& match);

// What start-up finds.
struct TLastMatchFile {
  // None when there is no file; the defaults when it is larger than any we write.
  std::optional<TLastMatch> Match;
  // The file exists but could not be read (no permission, a folder of that name, a read error):
  // it must be left as it is, not written over with what the window shows.
  bool Unreadable = false;
};
TLastMatchFile LoadLastMatch(const std::string& programDir);

// Beyond this many bytes a file is not ours: its values are not read.
inline constexpr std::size_t kLastMatchMaxBytes = std::size_t{64} * 1024;

}  // namespace zk
