#pragma once
// A game that ends at once has usually said why in its log: the lines of that log worth showing
// a player, and the box's text that tells them.

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/process.h"

namespace zk {

// A game that ends sooner than this after its start was not played: the engine gives up within
// a second or two (under wine within a few) when its data, a script or the map is wrong, and a
// match lasts minutes. A player who leaves sooner still is only shown what the log said.
inline constexpr std::chrono::seconds kGameEndedAtOnce{10};

// How much of a log's end is read: its last words are there, and a huge log is never read whole.
inline constexpr std::size_t kLogTailBytes = std::size_t{64} * 1024;
// At most so many lines are quoted, each cut to so many characters.
inline constexpr std::size_t kLastWordsLines = 5;
inline constexpr std::size_t kLastWordsWidth = 100;

// The lines of a log worth showing a player: its last error and warning lines and its final
// lines, in the log's order, at most kLastWordsLines, each without the engine's time and level
// marks (an error or a warning says so in front) and cut to kLastWordsWidth characters. tail is
// the end of the log; unless whole is true it may begin inside a line, which is then left out
// (but for a last line longer than the tail, quoted as far as it goes).
std::vector<std::string> LastWordsOfLog(const std::string& tail, bool whole);

// What a player is told of a game that ended within kGameEndedAtOnce of its start, or "" when
// there is nothing to say: it ran longer, or it ended with status 0 and wrote no log this run
// (logName empty). logName is the log's file name, lastWords its lines to quote.
std::string DescribeEarlyEnd(const TProcessOutcome& outcome, const std::string& logName,
                             const std::vector<std::string>& lastWords);

}  // namespace zk
