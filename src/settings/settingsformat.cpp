/*
 * Converts a TBotSettings to and from the text lines of a settings file, using one fixed order for
 * both directions: respawn time, maximum health, the six boxes through ForEachBox, then each entry
 * of SliderEntries. On reading, each numeric line becomes an integer with a default for that field
 * and is clamped to its range, so bad or out-of-range text cannot give a value outside what the
 * controls allow.
 */
#include "settings/settingsformat.h"

#include <string>

#include "platform/sysutils.h"

namespace zk {

namespace {

// What a line that is not a number gives.
constexpr int kRespawnTimeDefault = 10;
constexpr int kMaxHealthDefault = 200;
constexpr int kSliderDefault = 0;

constexpr int kRespawnTimeLine = 0;
constexpr int kMaxHealthLine = 1;
constexpr int kFirstBoxLine = 2;
constexpr int kFirstSliderLine = 8;

// The six boxes in their lines' order.
template <typename Settings, typename Visit>
void ForEachBox(Settings& s, Visit visit) {
  visit(s.RespawnBots);
  visit(s.UseExpander);
  visit(s.UseJetpack);
  visit(s.Dodge);
  visit(s.UseMedikit);
  visit(s.UsePipebombs);
}

}  // namespace

TLines SettingsLines(const TBotSettings& settings) {
  TBotSettings s = settings;  // the slider fields are reached through references
  TLines lines;
  lines.reserve(kSettingsLineCount);
  lines.push_back(std::to_string(s.RespawnTime));
  lines.push_back(std::to_string(s.MaxHealth));
  ForEachBox(s, [&](bool box) { lines.push_back(box ? "1" : "0"); });
  for (const TSliderEntry& entry : SliderEntries()) {
    const int position = entry.Field(s);
    // For a mirrored entry whose range ends at 60, position 45 is stored as 15; reading applies
    // the same subtraction, so the value comes back unchanged.
    lines.push_back(std::to_string(entry.Mirrored ? entry.Range.Max - position : position));
  }
  return lines;
}

TBotSettings SettingsFromLines(const TLines& lines) {
  TBotSettings s;
  s.RespawnTime =
      kRespawnTimeRange.Clamp(StrToIntDef(lines[kRespawnTimeLine], kRespawnTimeDefault));
  s.MaxHealth = kMaxHealthRange.Clamp(StrToIntDef(lines[kMaxHealthLine], kMaxHealthDefault));
  int line = kFirstBoxLine;
  // line runs from 2 to 7 here, which is why kFirstSliderLine is 2 plus the six boxes.
  ForEachBox(s, [&](bool& box) { box = lines[line++] == "1"; });
  // Clamped first, then mirrored: a stored 60 gives position 0.
  line = kFirstSliderLine;
  for (const TSliderEntry& entry : SliderEntries()) {
    const int stored = entry.Range.Clamp(StrToIntDef(lines[line++], kSliderDefault));
    entry.Field(s) = entry.Mirrored ? entry.Range.Max - stored : stored;
  }
  return s;
}

}  // namespace zk
