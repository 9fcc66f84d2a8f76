// The settings file's 39 lines: what a set writes, and what hand-edited lines read as.

#include <gtest/gtest.h>

#include <functional>

#include "settings/settingsformat.h"
#include "settings_helpers.h"
#include "support/window_test.h"

namespace zk::test {
namespace {

TEST(SettingsFormat, DefaultsWriteTheDocumentedLines) {
  EXPECT_EQ(SettingsLines(TBotSettings{}), DefaultSettingsLines());
  EXPECT_EQ(SettingsFromLines(DefaultSettingsLines()), TBotSettings{});
}

TEST(SettingsFormat, EveryValueTravelsThroughTheLines) {
  TBotSettings s;
  s.RespawnTime = 600;
  s.MaxHealth = 15;
  s.RespawnBots = false;
  s.Dodge = false;
  s.UsePipebombs = false;
  // Distinct in-range values, so a swapped or shifted line shows.
  for (int i = 0; i < kSliderCount; ++i) {
    const TSliderEntry& entry = SliderEntries()[static_cast<std::size_t>(i)];
    entry.Field(s) = entry.Range.Min + (i % 5) + 1;
  }
  const TLines lines = SettingsLines(s);
  ASSERT_EQ(lines.size(), 39u);
  EXPECT_EQ(SettingsFromLines(lines), s);
  EXPECT_EQ(lines[0], "600");
  EXPECT_EQ(lines[1], "15");
  EXPECT_EQ((TLines{lines.begin() + 2, lines.begin() + 8}), (TLines{"0", "1", "1", "0", "1", "0"}));
  // The shooting rates are kept as 48 less the position: the pistol's at 2, the expander's at 4.
  EXPECT_EQ(s.Pistol.Rate, 2);
  EXPECT_EQ(lines[19], "46");
  EXPECT_EQ(s.Expander.Rate, 4);
  EXPECT_EQ(lines[36], "44");
  EXPECT_EQ(lines[8], std::to_string(s.Preferences[0]));
  EXPECT_EQ(lines[13], std::to_string(s.WalkSpeed));
  EXPECT_EQ(lines[34], std::to_string(s.SteroidUsage));
}

TEST(SettingsFormat, HandEditedLines) {
  struct THandEdit {
    const char* what;
    int line;  // counted from 1, as a person editing the file counts
    const char* text;
    std::function<int(const TBotSettings&)> read;
    int expected;
  };
  const auto respawnBots = [](const TBotSettings& s) { return s.RespawnBots ? 1 : 0; };
  const auto pistolRate = [](const TBotSettings& s) { return s.Pistol.Rate; };
  const auto walkSpeed = [](const TBotSettings& s) { return s.WalkSpeed; };
  const auto maxHealth = [](const TBotSettings& s) { return s.MaxHealth; };
  const auto respawnTime = [](const TBotSettings& s) { return s.RespawnTime; };
  const THandEdit cases[] = {
      {"a word is not 1", 3, "true", respawnBots, 0},
      {"a blank before 1", 3, " 1", respawnBots, 0},
      {"0 unchecks", 8, "0", [](const TBotSettings& s) { return s.UsePipebombs ? 1 : 0; }, 0},
      {"clamped, then mirrored", 20, "60", pistolRate, 0},
      {"letters give 0, mirrored", 20, "abc", pistolRate, 48},
      {"hexadecimal with $", 20, "$10", pistolRate, 32},
      {"hexadecimal with 0x", 14, "0x64", walkSpeed, 100},
      {"mirrored expander rate", 37, "12", [](const TBotSettings& s) { return s.Expander.Rate; },
       36},
      {"leading blanks", 1, "  25", respawnTime, 25},
      {"above the range", 2, "4005", maxHealth, 4000},
      {"negative", 2, "-5", maxHealth, 10},
      {"just past 32 bits gives the default", 2, "2147483648", maxHealth, 200},
      {"far past 32 bits gives 0, clamped", 9, "99999999999",
       [](const TBotSettings& s) { return s.Preferences[0]; }, 1},
      {"empty gives 0, clamped", 14, "", walkSpeed, 10},
      {"empty respawn time gives 10", 1, "", respawnTime, 10},
  };
  for (const THandEdit& c : cases) {
    SCOPED_TRACE(c.what);
    TLines lines = DefaultSettingsLines();
    // Move the numbers off their defaults, so a default shows as a change.
    lines[0] = "300";
    lines[1] = "900";
    lines[c.line - 1] = c.text;
    EXPECT_EQ(c.read(SettingsFromLines(lines)), c.expected);
  }
}

// The file as a player's editor may have left it: any line ends, lines after the set.
TEST(SettingsFormat, LineEndsOfAnyKindAndExtraLinesAtStartUp) {
  TGameFolder folder{TGameFolder::WithGame};
  TLines lines = DefaultSettingsLines();
  lines[0] = "77";
  lines[38] = "55";
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i)
    text += lines[i] + (i % 3 == 0 ? "\n" : i % 3 == 1 ? "\r" : "\r\n");
  text += "not a number\r\n123\r\n";  // lines 40 and 41 are ignored
  folder.WriteProgramFile("lastsettings.zks", text);
  TFormFixture f(folder);
  EXPECT_EQ(f.form->CSpinEdit3->Value(), 77);
  EXPECT_EQ(f.form->TrackBar31->Position(), 55);
  EXPECT_TRUE(f.dialogs.shown.empty());
}

TEST(SettingsFormat, ExpanderSwitchRestoredWithItsRows) {
  TGameFolder folder{TGameFolder::WithGame};
  TLines shrinker = DefaultSettingsLines();
  shrinker[3] = "0";
  folder.WriteLast(shrinker);
  folder.WriteNamed("exp", DefaultSettingsLines());
  TFormFixture f(folder);
  TForm1& w = *f.form;
  EXPECT_FALSE(w.CheckBox2->Checked());
  ExpectWeaponRowsFor(w, false);

  // And back: a named set with the switch on enables the expander row again.
  w.ComboBox1->UserPick(0);
  EXPECT_TRUE(w.CheckBox2->Checked());
  ExpectWeaponRowsFor(w, true);
}

}  // namespace
}  // namespace zk::test
