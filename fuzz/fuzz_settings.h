#pragma once
// The fuzzing entry point of the bot settings file reader: the bytes of a file split into lines
// and, when they are enough for a set, read as the bot settings and written back. It checks what
// must hold for any file and aborts when it fails.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_common.h"
#include "platform/textfile.h"
#include "settings/lastmatch.h"
#include "settings/settingsformat.h"

namespace zk::fuzz {

inline bool IsUnsignedDecimal(const std::string& line) {
  return !line.empty() &&
         std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

inline bool WithinRanges(TBotSettings s) {
  if (s.RespawnTime != kRespawnTimeRange.Clamp(s.RespawnTime)) return false;
  if (s.MaxHealth != kMaxHealthRange.Clamp(s.MaxHealth)) return false;
  for (const TSliderEntry& entry : SliderEntries())
    if (entry.Field(s) != entry.Range.Clamp(entry.Field(s))) return false;
  return true;
}

// The last match's reader takes any text: what it reads is written as lines of their own, and
// reads back the same.
inline void FuzzLastMatchFile(std::string_view text) {
  const TLastMatch read = LastMatchFromText(text);
  const std::string written = LastMatchText(read);
  Require(written.find('\0') == std::string::npos, "the written match holds no NUL");
  Require(SplitLines(written).size() == 15, "every value is written on a line of its own");
  Require(LastMatchFromText(written) == read, "the written match reads back the same");
}

inline int FuzzSettingsFile(const std::uint8_t* data, std::size_t size) {
  FuzzLastMatchFile(std::string_view(reinterpret_cast<const char*>(data), size));
  const TLines lines = SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const std::string& line : lines)
    Require(line.find_first_of(std::string("\r\n\0", 3)) == std::string::npos,
            "a line holds no line end and no NUL");
  if (lines.size() < static_cast<std::size_t>(kSettingsLineCount)) return 0;

  const TBotSettings read = SettingsFromLines(lines);
  Require(WithinRanges(read), "every value stands within its range");
  const bool boxes[] = {read.RespawnBots, read.UseExpander, read.UseJetpack,
                        read.Dodge,       read.UseMedikit,  read.UsePipebombs};
  for (int i = 0; i < 6; ++i)
    Require(boxes[i] == (lines[2 + i] == "1"), "a box is on exactly by a \"1\"");

  const TLines written = SettingsLines(read);
  Require(written.size() == static_cast<std::size_t>(kSettingsLineCount),
          "a set is written as 39 lines");
  Require(std::all_of(written.begin(), written.end(), IsUnsignedDecimal),
          "every written line is an unsigned decimal number");

  // Lines after the 39th change nothing.
  Require(SettingsFromLines(TLines(lines.begin(), lines.begin() + kSettingsLineCount)) == read,
          "lines after the set are ignored");

  // What was written reads back as the same settings, and writes the same lines again.
  Require(SettingsFromLines(written) == read, "the written set reads back as the same settings");
  Require(SettingsLines(SettingsFromLines(written)) == written,
          "the written set writes the same lines");
  return 0;
}

}  // namespace zk::fuzz
