/*
 * Compares two bot settings value by value, and holds the fixed table that links each of the 31
 * slider positions to the setting it moves. operator== packs the top-level values, and separately
 * each weapon's three values, into tuples of references and compares those. A field left out of a
 * Tie is therefore ignored by equality. SliderEntries builds its table on the first call and
 * returns the same array on every later call. Each entry's function returns a reference into the
 * settings passed to it, so a caller reads or writes that field through the entry.
 */
#include "options/botsettings.h"

#include <tuple>

namespace zk {

namespace {

// Comparing two of these tuples compares Rate, then Power, then Release.
auto Tie(const TWeaponHandling& w) {
  return std::tie(w.Rate, w.Power, w.Release);
}

auto Tie(const TBotSettings& s) {
  return std::tie(s.RespawnTime, s.MaxHealth, s.RespawnBots, s.UseExpander, s.UseJetpack, s.Dodge,
                  s.UseMedikit, s.UsePipebombs, s.WalkSpeed, s.SwimSpeed, s.FlySpeed,
                  s.DodgeWalkSpeed, s.DodgeSwimSpeed, s.DodgeFlySpeed, s.SteroidUsage,
                  s.Preferences, s.FootPower);
}

}  // namespace

// The settings' own Tie leaves out the six weapons, so each weapon's handling is compared here on
// its own; all seven comparisons must hold for equality.
bool TBotSettings::operator==(const TBotSettings& o) const {
  return Tie(*this) == Tie(o) && Tie(Pistol) == Tie(o.Pistol) && Tie(Shotgun) == Tie(o.Shotgun) &&
         Tie(Chaingun) == Tie(o.Chaingun) && Tie(Rpg) == Tie(o.Rpg) &&
         Tie(Shrinker) == Tie(o.Shrinker) && Tie(Expander) == Tie(o.Expander);
}

const std::array<TSliderEntry, kSliderCount>& SliderEntries() {
  using S = TBotSettings;
  // Entries follow the file's slider order, not the struct's order; for example FootPower sits
  // between the shrinker and the expander. Six entries are mirrored, the shooting rates of all six
  // weapons; a Rate of 8 is held as 48 - 8 = 40.
  static const std::array<TSliderEntry, kSliderCount> entries = {{
      {[](S& s) -> int& { return s.Preferences[0]; }, kPreferenceRange, false},
      {[](S& s) -> int& { return s.Preferences[1]; }, kPreferenceRange, false},
      {[](S& s) -> int& { return s.Preferences[2]; }, kPreferenceRange, false},
      {[](S& s) -> int& { return s.Preferences[3]; }, kPreferenceRange, false},
      {[](S& s) -> int& { return s.Preferences[4]; }, kPreferenceRange, false},
      {[](S& s) -> int& { return s.WalkSpeed; }, kSpeedRange, false},
      {[](S& s) -> int& { return s.SwimSpeed; }, kSpeedRange, false},
      {[](S& s) -> int& { return s.FlySpeed; }, kSpeedRange, false},
      {[](S& s) -> int& { return s.DodgeWalkSpeed; }, kSpeedRange, false},
      {[](S& s) -> int& { return s.DodgeSwimSpeed; }, kSpeedRange, false},
      {[](S& s) -> int& { return s.DodgeFlySpeed; }, kSpeedRange, false},
      {[](S& s) -> int& { return s.Pistol.Rate; }, kRateRange, true},
      {[](S& s) -> int& { return s.Pistol.Power; }, kPowerRange, false},
      {[](S& s) -> int& { return s.Pistol.Release; }, kReleaseRange, false},
      {[](S& s) -> int& { return s.Shotgun.Rate; }, kRateRange, true},
      {[](S& s) -> int& { return s.Shotgun.Power; }, kPowerRange, false},
      {[](S& s) -> int& { return s.Shotgun.Release; }, kReleaseRange, false},
      {[](S& s) -> int& { return s.Chaingun.Rate; }, kRateRange, true},
      {[](S& s) -> int& { return s.Chaingun.Power; }, kPowerRange, false},
      {[](S& s) -> int& { return s.Chaingun.Release; }, kReleaseRange, false},
      {[](S& s) -> int& { return s.Rpg.Rate; }, kRateRange, true},
      {[](S& s) -> int& { return s.Rpg.Power; }, kPowerRange, false},
      {[](S& s) -> int& { return s.Rpg.Release; }, kReleaseRange, false},
      {[](S& s) -> int& { return s.Shrinker.Rate; }, kRateRange, true},
      {[](S& s) -> int& { return s.Shrinker.Power; }, kPowerRange, false},
      {[](S& s) -> int& { return s.Shrinker.Release; }, kReleaseRange, false},
      {[](S& s) -> int& { return s.SteroidUsage; }, kSteroidRange, false},
      {[](S& s) -> int& { return s.FootPower; }, kPowerRange, false},
      {[](S& s) -> int& { return s.Expander.Rate; }, kRateRange, true},
      {[](S& s) -> int& { return s.Expander.Power; }, kPowerRange, false},
      {[](S& s) -> int& { return s.Expander.Release; }, kReleaseRange, false},
  }};
  // The reference stays valid for the whole run because it refers to a function-local static.
  return entries;
}

}  // namespace zk
