/*
 * Writes and reads the last match as "name=value" lines. One list, ForEachValue, drives both
 * directions: writing passes a functor that appends a line per value, and reading passes, for each
 * line, a functor that sets only the field whose name matches, so a name added to the list is
 * written and read alike. The map source and the escaped user map path are handled apart. Loading
 * reads one byte past the size limit, and it tells a missing file, an unreadable one and an
 * oversized one apart.
 */
#include "settings/lastmatch.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "platform/errors.h"
#include "platform/nativefile.h"
#include "platform/sysutils.h"
#include "platform/textfile.h"

namespace zk {

namespace {

const char* const kHeader =
    "# Zeb-Kin Setup: the game settings of the last match. Delete this file to start from the "
    "defaults.";

const char* const kGameLevel = "level";
const char* const kUserMap = "usermap";

// A text of only blanks and tabs gives the empty view.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Only ASCII letters are lowered, so name matching never depends on the locale.
std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// A path on one line: what would end the line or hide in it, and "%" itself, as "%XX".
std::string Escaped(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass unchanged, so a UTF-8 path stays readable. A tab becomes "%09" and
    // "%" becomes "%25".
    if (byte < 0x20 || byte == 0x7F || c == '%') {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    } else {
      out += c;
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// None when a "%" is not followed by two hex digits.
std::optional<std::string> Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must lie inside the text: "a%4" fails and "%41" gives "A". Lowercase digits are
    // accepted, although Escaped writes uppercase.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexDigit(text[i + 1]);
    const int low = HexDigit(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

std::optional<bool> Flag(std::string_view value) {
  value = Trimmed(value);
  if (value == "1") return true;
  if (value == "0") return false;
  return std::nullopt;
}

std::optional<int> Number(std::string_view value) {
  const std::string text(Trimmed(value));
  // The settings files' conversion; two defaults tell a number from text that is none.
  const int a = StrToIntDef(text, 0);
  const int b = StrToIntDef(text, 1);
  // "12" gives 12 both times. "x" gives 0 and 1, so it is none, while "0" gives 0 both times and
  // counts as a number.
  if (a != b) return std::nullopt;
  return a;
}

// Sets field from value when it parses.
template <typename T>
void Take(std::optional<T> value, T& field) {
  if (value) field = *value;
}

// The values by name: one list for writing and reading.
template <typename Match, typename Visit>
void ForEachValue(Match& m, Visit visit) {
  // The third argument is what the file adds to the window's count: episode 0 is written as
  // "episode=1" and read back as 0. The bool values take no offset.
  visit("episode", m.Map.Episode, 1);
  visit("level", m.Map.Level, 1);
  visit("bots", m.Map.BotCount, 0);
  visit("ppbots", m.Game.PlayerBots, 0);
  visit("difficulty", m.Game.Skill, 0);
  visit("respawnmonsters", m.Game.RespawnMonsters);
  visit("respawnmonsterskept", m.RespawnMonstersKept);
  visit("respawnitems", m.Game.RespawnItems);
  visit("allweapons", m.Game.AllWeapons);
  visit("allitems", m.Game.AllItems);
  visit("recorddemo", m.Game.RecordDemo);
  visit("reincarnation", m.Game.Reincarnation);
}

// Splits at CR LF, LF and CR; unlike a settings file's lines, a NUL does not end the text, so
// that it spoils only its own line.
template <typename Line>
void ForEachLine(std::string_view text, Line line) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    line(text.substr(start, end - start));
    // A CR LF pair steps over two characters and any other line end over one. At the text's end,
    // start passes size and the loop stops, so a last line without a line end is still visited and
    // a trailing line end adds no empty line.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
}

}  // namespace

bool TLastMatch::operator==(const TLastMatch& o) const {
  const TMapChoice& a = Map;
  const TMapChoice& b = o.Map;
  const TGameOptions& g = Game;
  const TGameOptions& h = o.Game;
  // Compares the same fourteen values that the file writes.
  return a.GameLevel == b.GameLevel && a.Episode == b.Episode && a.Level == b.Level &&
         a.UserMapFile == b.UserMapFile && a.BotCount == b.BotCount && g.Skill == h.Skill &&
         g.RecordDemo == h.RecordDemo && g.PlayerBots == h.PlayerBots &&
         g.Reincarnation == h.Reincarnation && g.RespawnMonsters == h.RespawnMonsters &&
         g.RespawnItems == h.RespawnItems && g.AllWeapons == h.AllWeapons &&
         g.AllItems == h.AllItems && RespawnMonstersKept == o.RespawnMonstersKept;
}

std::string LastMatchPath(const std::string& programDir) {
  return programDir + "lastmatch.ini";
}

namespace {

TLines LastMatchLines(const TLastMatch& match) {
  TLines lines = {kHeader};
  // Both the source and the path are written whichever source is chosen, so the last user map
  // survives a switch to a game level.
  lines.push_back(std::string("map=") + (match.Map.GameLevel ? kGameLevel : kUserMap));
  lines.push_back("usermap=" + Escaped(match.Map.UserMapFile));
  struct TWriting {
    TLines& lines;
    void operator()(const char* name, int value, int from) const {
      // Counted from 1 in the file, from 0 in the window: no int is beyond either end.
      const long long shown = static_cast<long long>(value) + from;
      lines.push_back(std::string(name) + "=" + std::to_string(shown));
    }
    void operator()(const char* name, bool value) const {
      lines.push_back(std::string(name) + "=" + (value ? "1" : "0"));
    }
  };
  ForEachValue(match, TWriting{lines});
  return lines;
}

}  // namespace

std::string LastMatchText(const TLastMatch& match) {
  return JoinLines(LastMatchLines(match));
}

TLastMatch LastMatchFromText(std::string_view text) {
  TLastMatch match;
  ForEachLine(text, [&](std::string_view line) {
    if (line.find('\0') != std::string_view::npos) return;
    // A comment mark counts only as the very first character. A line that begins with a blank goes
    // on to the "=" test.
    if (!line.empty() && (line.front() == '#' || line.front() == ';')) return;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return;
    // Only the first "=" splits the line, so a value may hold more of them. The name is trimmed
    // and lowered, so "Episode = 2" matches "episode".
    const std::string name = LowerAscii(Trimmed(line.substr(0, equals)));
    const std::string_view value = line.substr(equals + 1);
    if (name == "map") {
      // Any other word leaves GameLevel as it was.
      const std::string source = LowerAscii(Trimmed(value));
      if (source == kGameLevel) match.Map.GameLevel = true;
      if (source == kUserMap) match.Map.GameLevel = false;
      return;
    }
    if (name == "usermap") {
      // The path is not trimmed: blanks after "=" become part of it.
      Take(Unescaped(value), match.Map.UserMapFile);
      return;
    }
    struct TReading {
      const std::string& name;
      std::string_view value;
      void operator()(const char* key, int& field, int from) const {
        if (name != key) return;
        const std::optional<int> number = Number(value);
        if (!number) return;
        // From 1 in the file; the lowest int stays the lowest.
        field = *number - (*number >= INT_MIN + from ? from : 0);
      }
      void operator()(const char* key, bool& field) const {
        if (name == key) Take(Flag(value), field);
      }
    };
    ForEachValue(match, TReading{name, value});
  });
  return match;
}

void SaveLastMatch(const std::string& programDir, const TLastMatch& match) {
  SaveLines(LastMatchPath(programDir), LastMatchLines(match));
}

TLastMatchFile LoadLastMatch(const std::string& programDir) {
  namespace fs = std::filesystem;
  const std::string path = LastMatchPath(programDir);
  std::error_code error;
  // The error_code overload does not throw. A missing file reports not_found, and any other
  // failure leaves a type that is not regular, so it counts as unreadable.
  const fs::file_status status = fs::status(fs::u8path(path), error);
  if (status.type() == fs::file_type::not_found) return {};
  TNativeFile file;
  if (status.type() != fs::file_type::regular || !file.Open(path, TNativeFile::ReadExisting))
    return {std::nullopt, true};
  // One byte more than we would ever write tells a file that is not ours.
  std::string bytes(kLastMatchMaxBytes + 1, '\0');
  std::size_t size = 0;
  for (;;) {
    const std::int64_t n = file.Read(bytes.data() + size, bytes.size() - size);
    // A read error makes the file unreadable, even when part of it has already arrived.
    if (n < 0) return {std::nullopt, true};
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
    // A full buffer means more than kLastMatchMaxBytes bytes: a file of exactly 64 KiB is parsed,
    // one byte more gives the defaults, and Unreadable stays false.
    if (size == bytes.size()) return {TLastMatch{}, false};
  }
  bytes.resize(size);
  return {LastMatchFromText(bytes), false};
}

}  // namespace zk
