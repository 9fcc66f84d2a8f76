/*
 * Turns the bot settings and game options into the 52 texts that replace the script template's
 * placeholders, then writes the filled template into the game folder. BuildScriptValues appends
 * three groups in turn: game rows, weapon preferences, then weapon handling. No names travel with
 * the values, so the order in which each helper pushes must follow ScriptPlaceholders exactly.
 */
#include "script/gamescript.h"

#include <string>

#include "options/gamefiles.h"
#include "platform/files.h"
#include "script/placeholders.h"
#include "script/substitution.h"

namespace zk {

namespace {

// Script switches: "//" comments a line of the template out.
std::string CommentedOutWhen(bool on) {
  return on ? "//" : "";
}
std::string Respawn(bool on) {
  return on ? "rnd 255" : "rnd -1";
}
std::string Number(int n) {
  return std::to_string(n);
}
// A shooting rate goes to the game as the pause between shots: the range's Max less it.
std::string RateValue(int rate) {
  // The highest rate gives a pause of 0, and each step down adds one.
  return Number(kRateRange.Max - rate);
}

void AppendGameRows(TLines& v, const TBotSettings& b, const TGameOptions& g) {
  v.push_back(Number(b.MaxHealth));
  v.push_back(CommentedOutWhen(b.UseMedikit));
  v.push_back(CommentedOutWhen(!b.Dodge));
  v.push_back(CommentedOutWhen(!b.UseJetpack));
  v.push_back(Number(b.SteroidUsage));
  v.push_back(CommentedOutWhen(!b.UseExpander));
  v.push_back(CommentedOutWhen(g.Reincarnation));
  v.push_back(Respawn(b.RespawnBots));
  v.push_back(Number(b.RespawnTime * 32));
  v.push_back(Respawn(g.RespawnItems));
  v.push_back(Respawn(g.RespawnMonsters));
  v.push_back(CommentedOutWhen(!g.AllWeapons));
  v.push_back(CommentedOutWhen(!g.AllItems));
  // The %MULTIPLAYON% row is always commented out.
  v.push_back("//");
  for (int speed :
       {b.SwimSpeed, b.DodgeSwimSpeed, b.FlySpeed, b.DodgeFlySpeed, b.WalkSpeed, b.DodgeWalkSpeed})
    v.push_back(Number(speed));
}

void AppendPreferenceRows(TLines& v, const TBotSettings& b) {
  TPreferences prefs;
  // Each preference is paired with its weapon's tag before sorting, so the tags come out in sorted
  // order and the weights are taken from that same sorted list.
  for (size_t i = 0; i < prefs.size(); ++i) prefs[i] = {b.Preferences[i], kPreferenceWeapons[i]};
  const TPreferences sorted = SortPreferences(prefs);
  for (const TPreference& p : sorted) v.push_back(Number(p.tag));
  for (int weight : PreferenceWeights(sorted)) v.push_back(Number(weight));
}

void AppendPowerAndRelease(TLines& v, const std::string& command, const TWeaponHandling& w) {
  v.push_back(RepeatText(command, w.Power));
  v.push_back(Number(ReleaseValue(w.Release)));
}

// Power, release value, release chance, rate value.
void AppendWeapon(TLines& v, const std::string& command, const TWeaponHandling& w) {
  AppendPowerAndRelease(v, command, w);
  v.push_back(Number(w.Release));
  v.push_back(RateValue(w.Rate));
}

// The expander or the shrinker, whichever the bots use; only its values count.
void AppendShrinkFreezeRows(TLines& v, const TBotSettings& b) {
  const bool expander = b.UseExpander;
  const TWeaponHandling& w = expander ? b.Expander : b.Shrinker;
  AppendPowerAndRelease(v, expander ? "shoot GROWSPARK" : "shoot SHRINKER", w);
  // The sound row sits between the release value and the release chance, which is where
  // %SHOOTSOUNDSHRINKFREEZ% stands in the placeholder order.
  v.push_back(expander ? "sound EXPANDERSHOOT" : "sound SHRINKER_FIRE");
  v.push_back(Number(w.Release));
  v.push_back(RateValue(w.Rate));
}

void AppendWeaponRows(TLines& v, const TBotSettings& b) {
  v.push_back(RepeatText("addphealth -5", b.FootPower));
  AppendWeapon(v, "shoot SHOTSPARK1", b.Pistol);
  AppendWeapon(v, "shoot SHOTGUN", b.Shotgun);
  AppendWeapon(v, "shoot CHAINGUN", b.Chaingun);
  AppendShrinkFreezeRows(v, b);
  AppendWeapon(v, "spawn FAKE_RPG", b.Rpg);
  v.push_back(CommentedOutWhen(b.UsePipebombs));
}

}  // namespace

TLines BuildScriptValues(const TBotSettings& bots, const TGameOptions& game) {
  TLines values;
  // One slot for each placeholder.
  values.reserve(52);
  AppendGameRows(values, bots, game);
  AppendPreferenceRows(values, bots);
  AppendWeaponRows(values, bots);
  return values;
}

bool WriteGameScript(const TGamePaths& paths, const TBotSettings& bots, const TGameOptions& game) {
  const std::string templateFile = FindFileAnyCase(paths.ProgramDir, kScriptTemplateFile);
  // Only a missing template gives false; once it is found, a failed load or save raises instead.
  // GameDir is joined by plain concatenation, so it must already end in a delimiter.
  if (!FileExists(templateFile)) return false;
  TLines lines = LoadLines(templateFile);
  SubstitutePlaceholders(lines, ScriptPlaceholders(), BuildScriptValues(bots, game));
  SaveLines(paths.GameDir + kGameScriptFile, lines);
  return true;
}

}  // namespace zk
