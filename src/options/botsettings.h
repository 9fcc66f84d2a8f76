#pragma once
// The bot options that a settings file keeps: 39 plain values, each with the range its control
// gives it. The window reads and shows them (ui/options); the settings files and the game
// script take them as they are.

#include <algorithm>
#include <array>

namespace zk {

struct TRange {
  int Min;
  int Max;
  int Clamp(int value) const { return std::clamp(value, Min, Max); }
};

inline constexpr TRange kRespawnTimeRange{0, 600};
inline constexpr TRange kMaxHealthRange{10, 4000};
inline constexpr TRange kSpeedRange{10, 700};
inline constexpr TRange kSteroidRange{0, 255};
inline constexpr TRange kPreferenceRange{1, 51};
inline constexpr TRange kRateRange{0, 48};
inline constexpr TRange kPowerRange{1, 7};
inline constexpr TRange kReleaseRange{0, 100};

// The weapons of the preference sliders, in their order, by their numbers in the game script:
// pistol, shotgun, chaingun, RPG, shrinker or expander.
inline constexpr std::array<int, 5> kPreferenceWeapons = {0, 3, 5, 9, 25};

// How the bots handle one weapon: the positions of its three sliders.
struct TWeaponHandling {
  int Rate = 0;      // shooting rate; the game gets the range's Max less it
  int Power = 1;     // shots per trigger pull
  int Release = 10;  // trigger release chance, in percent
};

struct TBotSettings {
  int RespawnTime = 10;  // seconds
  int MaxHealth = 200;
  bool RespawnBots = true;
  bool UseExpander = true;  // instead of the shrinker
  bool UseJetpack = true;
  bool Dodge = true;
  bool UseMedikit = true;
  bool UsePipebombs = true;
  // Speeds, when navigating and when dodging.
  int WalkSpeed = 125;
  int SwimSpeed = 75;
  int FlySpeed = 110;
  int DodgeWalkSpeed = 150;
  int DodgeSwimSpeed = 100;
  int DodgeFlySpeed = 130;
  int SteroidUsage = 64;
  std::array<int, 5> Preferences = {1, 1, 1, 1, 1};  // in the order of kPreferenceWeapons
  int FootPower = 1;
  TWeaponHandling Pistol;
  TWeaponHandling Shotgun;
  TWeaponHandling Chaingun;
  TWeaponHandling Rpg;
  TWeaponHandling Shrinker;
  TWeaponHandling Expander;

  bool operator==(const TBotSettings& other) const;
  bool operator!=(const TBotSettings& other) const { return !(*this == other); }
};

// The 31 slider values in their fixed order, which the settings file keeps and the window's
// slider table follows (entry i is the slider numbered i + 1): where each lives in the settings,
// its range, and whether the file holds it mirrored (Max less the position: the shooting rates).
struct TSliderEntry {
  int& (*Field)(TBotSettings&);
  TRange Range;
  bool Mirrored;
};
inline constexpr int kSliderCount = 31;
const std::array<TSliderEntry, kSliderCount>& SliderEntries();

}  // namespace zk
