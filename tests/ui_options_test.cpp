// The window's options as plain values: every value read from its control and shown back on it,
// and the design's defaults and ranges the same as the values'.

#include <gtest/gtest.h>

#include "support/window_test.h"
#include "ui/levels.h"
#include "ui/options.h"

namespace zk::test {
namespace {

using Options = TWindowTest;

// Settings away from the defaults, each slider value its own and inside its range, so that a
// value read from or shown on the wrong control shows.
TBotSettings Distinct() {
  TBotSettings s;
  s.RespawnTime = 600;
  s.MaxHealth = 15;
  s.RespawnBots = false;
  s.UseExpander = false;
  s.UseJetpack = true;
  s.Dodge = false;
  s.UseMedikit = true;
  s.UsePipebombs = false;
  for (int i = 0; i < kSliderCount; ++i) {
    const TSliderEntry& entry = SliderEntries()[static_cast<std::size_t>(i)];
    entry.Field(s) = entry.Range.Min + 1 + i % 5;
  }
  return s;
}

TEST_F(Options, BotSettingsReadAndShownBackAllThirtyNine) {
  EXPECT_EQ(ReadBotSettings(w), TBotSettings{});  // the design's defaults are the values'

  const TBotSettings distinct = Distinct();
  ApplyBotSettings(w, distinct);
  EXPECT_EQ(ReadBotSettings(w), distinct);
  // By name, a few that a shifted table would miss.
  EXPECT_EQ(w.CSpinEdit3->Value(), 600);
  EXPECT_EQ(w.CSpinEdit4->Value(), 15);
  EXPECT_FALSE(w.CheckBox2->Checked());
  EXPECT_EQ(w.TrackBar6->Position(), distinct.WalkSpeed);
  EXPECT_EQ(w.TrackBar27->Position(), distinct.SteroidUsage);
  EXPECT_EQ(w.TrackBar29->Position(), distinct.Expander.Rate);
  EXPECT_EQ(w.TrackBar12->Position(), distinct.Pistol.Rate);
  // Shown back, the expander's box brings its rows along.
  ExpectWeaponRowsFor(w, false);
  ApplyBotSettings(w, TBotSettings{});
  ExpectWeaponRowsFor(w, true);
  EXPECT_EQ(ReadBotSettings(w), TBotSettings{});
}

TEST_F(Options, EachSliderHasItsValuesRangeAndTheWeaponsTags) {
  for (int i = 0; i < kSliderCount; ++i) {
    const TTrackBar* slider = w.SliderTable[static_cast<std::size_t>(i)];
    EXPECT_EQ(slider->Name(), "TrackBar" + std::to_string(i + 1));
    EXPECT_EQ(slider->Min(), SliderEntries()[static_cast<std::size_t>(i)].Range.Min) << i;
    EXPECT_EQ(slider->Max(), SliderEntries()[static_cast<std::size_t>(i)].Range.Max) << i;
  }
  const TTrackBar* preferences[] = {w.TrackBar1, w.TrackBar2, w.TrackBar3, w.TrackBar4,
                                    w.TrackBar5};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(preferences[i]->Tag, kPreferenceWeapons[i]);
  EXPECT_EQ(w.CSpinEdit3->MinValue(), kRespawnTimeRange.Min);
  EXPECT_EQ(w.CSpinEdit3->MaxValue(), kRespawnTimeRange.Max);
  EXPECT_EQ(w.CSpinEdit4->MinValue(), kMaxHealthRange.Min);
  EXPECT_EQ(w.CSpinEdit4->MaxValue(), kMaxHealthRange.Max);
}

TEST_F(Options, MapChoiceAndGameOptionsReadAndShownBack) {
  const TMapChoice designed = ReadMapChoice(w);
  EXPECT_TRUE(designed.GameLevel);
  EXPECT_EQ(designed.Episode, 0);
  EXPECT_EQ(designed.Level, 0);
  EXPECT_EQ(designed.UserMapFile, "");
  EXPECT_EQ(designed.BotCount, 3);
  EXPECT_TRUE(designed.RemoveMonsters);
  const TGameOptions game = ReadGameOptions(w);
  EXPECT_EQ(game.Skill, 0);
  EXPECT_FALSE(game.RecordDemo);
  EXPECT_EQ(game.PlayerBots, 0);
  EXPECT_FALSE(game.Reincarnation);
  EXPECT_FALSE(game.RespawnMonsters);
  EXPECT_TRUE(game.RespawnItems);
  EXPECT_FALSE(game.AllWeapons);
  EXPECT_FALSE(game.AllItems);

  const struct {
    TMapChoice map;
    TGameOptions game;
  } cases[] = {
      {{false, 2, 7, "/maps/arena.map", 7, false}, {3, true, 4, true, true, false, true, true}},
      {{true, 3, 10, "", 0, true}, {0, false, 0, false, false, true, false, false}},
      {{true, 1, 4, "", 1, false}, {1, true, 1, false, true, true, false, true}},
  };
  for (const auto& c : cases) {
    ApplyGameOptions(w, c.game);
    ApplyMapChoice(w, c.map);
    const TMapChoice map = ReadMapChoice(w);
    EXPECT_EQ(map.GameLevel, c.map.GameLevel);
    EXPECT_EQ(map.Episode, c.map.Episode);
    EXPECT_EQ(map.Level, c.map.Level);
    EXPECT_EQ(map.UserMapFile, c.map.UserMapFile);
    EXPECT_EQ(map.BotCount, c.map.BotCount);
    EXPECT_EQ(map.RemoveMonsters, c.map.RemoveMonsters);
    EXPECT_EQ(w.ComboBox4->Items(), LevelNames(c.map.Episode));
    const TGameOptions read = ReadGameOptions(w);
    EXPECT_EQ(read.Skill, c.game.Skill);
    EXPECT_EQ(read.RecordDemo, c.game.RecordDemo);
    EXPECT_EQ(read.PlayerBots, c.game.PlayerBots);
    EXPECT_EQ(read.Reincarnation, c.game.Reincarnation);
    EXPECT_EQ(read.RespawnMonsters, c.game.RespawnMonsters);
    EXPECT_EQ(read.RespawnItems, c.game.RespawnItems);
    EXPECT_EQ(read.AllWeapons, c.game.AllWeapons);
    EXPECT_EQ(read.AllItems, c.game.AllItems);
  }
}

// "No monsters" and no pick at all remove them; a respawn box counts as it stands, even while
// the window has it disabled.
TEST_F(Options, MonstersGoUnderNoMonstersAndABoxCountsAsItStands) {
  for (const int skill : {-1, 0, 1, 4}) {
    w.ComboBox2->SetItemIndex(skill);
    EXPECT_EQ(ReadMapChoice(w).RemoveMonsters, skill <= 0) << skill;
  }
  w.CheckBox7->SetChecked(true);
  w.CheckBox7->SetEnabled(false);
  EXPECT_TRUE(ReadGameOptions(w).RespawnMonsters);
}

}  // namespace
}  // namespace zk::test
