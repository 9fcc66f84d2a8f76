// The add-on's demo files: the game script template, a small add-on archive, and the
// high-resolution model files.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "demo/demo_parts.h"
#include "support/gamedata_builders.h"

namespace zk::demo {

namespace {

// A small game script in the game's own language, with every placeholder where each of its
// values keeps the script valid: numbers where a number goes, "//" or nothing at the start of
// a line, "rnd 255" or "rnd -1" after "if", repeated commands alone in a state. It defines
// each name it uses, so the game compiles it without the game's own scripts. No "%" stands in
// it but in the placeholders.
const char kDemoTemplate[] =
    R"(// zebkin.con: the Zeb-Kin bots, written by Zeb-Kin Setup from zeb-kin.ctp for one game.
// The demo folder's script: small, and it defines every name it uses. An option that is off
// turns a line into a comment.

// Tiles and sounds the bots' commands name.
define APLAYER 1405
define ZEBKIN 3586
define FAKE_RPG 3587
define RPG 2605
define SHOTSPARK1 2595
define SHOTGUN 2613
define CHAINGUN 2536
define SHRINKER 2556
define GROWSPARK 2448
define SHRINKER_FIRE 11
define EXPANDERSHOOT 388

// What "start with all weapons" and "start with all items" give the player.
define PISTOL_WEAPON 1
define SHOTGUN_WEAPON 2
define CHAINGUN_WEAPON 3
define RPG_WEAPON 4
define HANDBOMB_WEAPON 5
define SHRINKER_WEAPON 6
define GROW_WEAPON 11
define GET_STEROIDS 0
define GET_SHIELD 1
define GET_SCUBA 2
define GET_HOLODUKE 3
define GET_JETPACK 4

// How a move follows its target.
define faceplayer 1
define geth 2
define getv 4
define seekplayer 512
define dodgebullet 4096

// The bots' options from the launcher's window.
define ZEBKIN_STRENGTH %ZEBKINSTRENGTH%
define ZEBKIN_RESPAWN_TICKS %ZEBRESPAWNTIME%
define ZEBKIN_STEROID_USAGE %STEROIDUSAGE%

// The weapons, least wanted first, and the chance (of 255) of each among those after it.
define ZEBKIN_WEAPON_1 %WEAP1%
define ZEBKIN_WEAPON_2 %WEAP2%
define ZEBKIN_WEAPON_3 %WEAP3%
define ZEBKIN_WEAPON_4 %WEAP4%
define ZEBKIN_WEAPON_5 %WEAP5%
define ZEBKIN_CHANCE_1 %PREF1%
define ZEBKIN_CHANCE_2 %PREF2%
define ZEBKIN_CHANCE_3 %PREF3%
define ZEBKIN_CHANCE_4 %PREF4%

// Each weapon: the chance (of 255, and in percent as the window showed it) that the bot lets
// go of the trigger and picks again, and the ticks between its shots.
define ZEBKIN_PISTOL_RELEASE %PISTOLRNDCHANGE%
define ZEBKIN_PISTOL_PERCENT %PISTOLCHANGE%
define ZEBKIN_PISTOL_RATE %SHOOTRATEPISTOL%
define ZEBKIN_SHOTGUN_RELEASE %SHOTGUNRNDCHANGE%
define ZEBKIN_SHOTGUN_PERCENT %SHOTGUNCHANGE%
define ZEBKIN_SHOTGUN_RATE %SHOOTRATESHOTGUN%
define ZEBKIN_CHAINGUN_RELEASE %CHAINGUNRNDCHANGE%
define ZEBKIN_CHAINGUN_PERCENT %CHAINGUNCHANGE%
define ZEBKIN_CHAINGUN_RATE %SHOOTRATECHAINGUN%
define ZEBKIN_SHRINKFREEZ_RELEASE %SHRINKFREEZRNDCHANGE%
define ZEBKIN_SHRINKFREEZ_PERCENT %SHRINKFREEZCHANGE%
define ZEBKIN_SHRINKFREEZ_RATE %SHOOTRATESHRINKFREEZ%
define ZEBKIN_RPG_RELEASE %RPGRNDCHANGE%
define ZEBKIN_RPG_PERCENT %RPGCHANGE%
define ZEBKIN_RPG_RATE %SHOOTRATERPG%

// The window's switches, for all bots; then each bot's own state.
gamevar zebkin_medikit 0 0
gamevar zebkin_dodges 0 0
gamevar zebkin_flies 0 0
gamevar zebkin_expander 0 0
gamevar zebkin_reincarnates 0 0
gamevar zebkin_multiplayer 0 0
gamevar zebkin_pipebombs 0 0
gamevar zebkin_items_respawn 0 0
gamevar zebkin_monsters_respawn 0 0
gamevar zebkin_started 0 2
gamevar zebkin_weapon 0 2
gamevar zebkin_rate 0 2
gamevar zebkin_release 0 2
gamevar zebkin_ticks 0 2
gamevar zebkin_roll 0 2
gamevar zebkin_dodging 0 2
gamevar zebkin_place 0 2
gamevar zebkin_equipped 0 1

action ZEBKIN_STAND 0 1 5 1 1
action ZEBKIN_RUN 5 4 5 1 12
action ZEBKIN_LIE 40 1 1 1 1

// Navigating and dodging speeds on the ground, in the water and in the air.
move ZEBKIN_STILL 0 0
move ZEBKIN_WALK_VELS %BOTWALKSPEED% 0
move ZEBKIN_WALK_DODGE_VELS %DODGEWALKSPEED% 0
move ZEBKIN_SWIM_VELS %BOTSWIMSPEED% 0
move ZEBKIN_SWIM_DODGE_VELS %DODGESWIMSPEED% 0
move ZEBKIN_FLY_VELS %BOTFLYSPEED% -64
move ZEBKIN_FLY_DODGE_VELS %DODGEFLYSPEED% -64

ai AIZEBKIN_WALK ZEBKIN_RUN ZEBKIN_WALK_VELS faceplayer seekplayer
ai AIZEBKIN_WALK_DODGE ZEBKIN_RUN ZEBKIN_WALK_DODGE_VELS dodgebullet
ai AIZEBKIN_SWIM ZEBKIN_RUN ZEBKIN_SWIM_VELS seekplayer geth getv
ai AIZEBKIN_SWIM_DODGE ZEBKIN_RUN ZEBKIN_SWIM_DODGE_VELS dodgebullet getv
ai AIZEBKIN_FLY ZEBKIN_STAND ZEBKIN_FLY_VELS seekplayer getv
ai AIZEBKIN_FLY_DODGE ZEBKIN_STAND ZEBKIN_FLY_DODGE_VELS dodgebullet getv
ai AIZEBKIN_DEAD ZEBKIN_LIE ZEBKIN_STILL

// The window's switches: a line that "//" turns off leaves the value before it.
state zebkin_options
  setvar zebkin_medikit 1
%USEMEDKIT%  setvar zebkin_medikit 0
  setvar zebkin_dodges 0
%CANBOTDODGE%  setvar zebkin_dodges 1
  setvar zebkin_flies 0
%CANBOTFLY%  setvar zebkin_flies 1
  setvar zebkin_expander 0
%KILLPLAYERCODE%  setvar zebkin_expander 1
  setvar zebkin_reincarnates 1
%REINCARNATEON%  setvar zebkin_reincarnates 0
  setvar zebkin_multiplayer 0
%MULTIPLAYON%  setvar zebkin_multiplayer 1
  setvar zebkin_pipebombs 1
%SHOOTPIPES%  setvar zebkin_pipebombs 0
  setvar zebkin_items_respawn 0
  if%ITEMRESPAWN% setvar zebkin_items_respawn 1
  setvar zebkin_monsters_respawn 0
  if%MONSTERRESPAWN% setvar zebkin_monsters_respawn 1
ends

state zebkin_all_weapons
  addweapon PISTOL_WEAPON 200
  addweapon SHOTGUN_WEAPON 50
  addweapon CHAINGUN_WEAPON 200
  addweapon RPG_WEAPON 50
  addweapon HANDBOMB_WEAPON 10
  addweapon SHRINKER_WEAPON 30
  addweapon GROW_WEAPON 30
ends

state zebkin_all_items
  addinventory GET_STEROIDS 400
  addinventory GET_SHIELD 100
  addinventory GET_SCUBA 6400
  addinventory GET_HOLODUKE 2400
  addinventory GET_JETPACK 1600
ends

// The player: what the window's start options give, once.
actor APLAYER
  ifvare zebkin_equipped 0
  {
    setvar zebkin_equipped 1
%GETALLAMMO%    state zebkin_all_weapons
%GETALLITEMS%    state zebkin_all_items
  }
enda

// A weapon by the chances, with its shooting rate and release chance.
state zebkin_pick_weapon
  ifrnd ZEBKIN_CHANCE_1 setvar zebkin_weapon ZEBKIN_WEAPON_1
  else ifrnd ZEBKIN_CHANCE_2 setvar zebkin_weapon ZEBKIN_WEAPON_2
  else ifrnd ZEBKIN_CHANCE_3 setvar zebkin_weapon ZEBKIN_WEAPON_3
  else ifrnd ZEBKIN_CHANCE_4 setvar zebkin_weapon ZEBKIN_WEAPON_4
  else setvar zebkin_weapon ZEBKIN_WEAPON_5
  ifvare zebkin_weapon 0
  {
    setvar zebkin_rate ZEBKIN_PISTOL_RATE
    setvar zebkin_release ZEBKIN_PISTOL_RELEASE
  }
  else ifvare zebkin_weapon 3
  {
    setvar zebkin_rate ZEBKIN_SHOTGUN_RATE
    setvar zebkin_release ZEBKIN_SHOTGUN_RELEASE
  }
  else ifvare zebkin_weapon 5
  {
    setvar zebkin_rate ZEBKIN_CHAINGUN_RATE
    setvar zebkin_release ZEBKIN_CHAINGUN_RELEASE
  }
  else ifvare zebkin_weapon 9
  {
    setvar zebkin_rate ZEBKIN_RPG_RATE
    setvar zebkin_release ZEBKIN_RPG_RELEASE
  }
  else
  {
    setvar zebkin_rate ZEBKIN_SHRINKFREEZ_RATE
    setvar zebkin_release ZEBKIN_SHRINKFREEZ_RELEASE
  }
  setvar zebkin_ticks 0
ends

// One shot of each weapon, as strong as the window's shooting power.
state zebkin_kick
  %SHOOTPOWERKICK%
ends

state zebkin_pistol
  %SHOOTPOWERPISTOL%
ends

state zebkin_shotgun
  %SHOOTPOWERSHOTGUN%
ends

state zebkin_chaingun
  %SHOOTPOWERCHAINGUN%
ends

state zebkin_shrinkfreez
  %SHOOTSOUNDSHRINKFREEZ%
  %SHOOTPOWERSHRINKFREEZ%
ends

state zebkin_rpg
  %SHOOTPOWERRPG%
ends

// Every rate ticks the bot lets go of the trigger by its release chance, or fires.
state zebkin_fire
  addvar zebkin_ticks 1
  ifvarvarg zebkin_ticks zebkin_rate
  {
    setvar zebkin_ticks 0
    randvar zebkin_roll 255
    ifvarvarl zebkin_roll zebkin_release state zebkin_pick_weapon
    else ifvare zebkin_weapon 0 state zebkin_pistol
    else ifvare zebkin_weapon 3 state zebkin_shotgun
    else ifvare zebkin_weapon 5 state zebkin_chaingun
    else ifvare zebkin_weapon 9 state zebkin_rpg
    else state zebkin_shrinkfreez
  }
ends

// On the ground, in the water, or in the air when stuck with a jetpack; dodging when a shot
// comes near.
state zebkin_move
  setvar zebkin_dodging 0
  ifvare zebkin_dodges 1 ifbulletnear setvar zebkin_dodging 1
  setvar zebkin_place 0
  ifvare zebkin_flies 1 ifnotmoving setvar zebkin_place 2
  ifinwater setvar zebkin_place 1
  ifvare zebkin_place 1
  {
    ifvare zebkin_dodging 1 { ifai AIZEBKIN_SWIM_DODGE nullop else ai AIZEBKIN_SWIM_DODGE }
    else { ifai AIZEBKIN_SWIM nullop else ai AIZEBKIN_SWIM }
  }
  else ifvare zebkin_place 2
  {
    ifvare zebkin_dodging 1 { ifai AIZEBKIN_FLY_DODGE nullop else ai AIZEBKIN_FLY_DODGE }
    else { ifai AIZEBKIN_FLY nullop else ai AIZEBKIN_FLY }
  }
  else
  {
    ifvare zebkin_dodging 1 { ifai AIZEBKIN_WALK_DODGE nullop else ai AIZEBKIN_WALK_DODGE }
    else { ifai AIZEBKIN_WALK nullop else ai AIZEBKIN_WALK }
  }
ends

// Hit: dead, or now and then steroids, or the medikit when the health runs low.
state zebkin_hit
  ifdead
  {
    ai AIZEBKIN_DEAD
    cstat 0
    resetcount
  }
  else
  {
    ifrnd ZEBKIN_STEROID_USAGE addstrength 10
    ifvare zebkin_medikit 1 ifstrength 20 strength ZEBKIN_STRENGTH
  }
ends

state zebkin_rises
  strength ZEBKIN_STRENGTH
  cstat 257
  state zebkin_pick_weapon
  ai AIZEBKIN_WALK
ends

// After the respawn time a dead bot rises by its respawn chance; otherwise it stays with
// reincarnation, and goes without.
state zebkin_dead
  ifcount ZEBKIN_RESPAWN_TICKS
  {
    if%BOTRESPAWN% state zebkin_rises
    else ifvare zebkin_reincarnates 0 killit
  }
ends

// A bot: the window's options when it first moves, then it runs at its target, kicks when
// near and fires when it can hit.
actor ZEBKIN ZEBKIN_STRENGTH ZEBKIN_STAND
  ifvare zebkin_started 0
  {
    setvar zebkin_started 1
    state zebkin_options
    state zebkin_pick_weapon
    cstat 257
    ai AIZEBKIN_WALK
  }
  fall
  ifai AIZEBKIN_DEAD state zebkin_dead
  else ifhitweapon state zebkin_hit
  else
  {
    state zebkin_move
    ifpdistl 1024 { ifcount 16 { state zebkin_kick resetcount } }
    else ifcanshoottarget state zebkin_fire
  }
enda

// What "spawn FAKE_RPG" leaves where a bot stands: one rocket at its target.
actor FAKE_RPG
  shoot RPG
  killit
enda
)";

// Opens the file in binary mode so that bytes are written exactly as given, with no newline
// translation, and truncates it so that a file left by an earlier run is replaced rather than
// extended. The path is read as UTF-8 through u8path, as the folder texts are. On failure it
// prints a message and returns false, but it still returns normally.
bool WriteFile(const std::string& path, const std::string& bytes) {
  // An empty bytes string still creates or empties the file, which is how the model files below
  // are made.
  std::ofstream file(std::filesystem::u8path(path), std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  // The check comes after close(). A failure to open, to write or to flush on close each sets the
  // stream's fail state, so all three end up in this one test.
  if (!file) std::fprintf(stderr, "zk-demo: cannot write %s\n", path.c_str());
  return static_cast<bool>(file);
}

// Puts a '\r' before each '\n' and copies every other character unchanged, so "a\nb\n" becomes
// "a\r\nb\r\n". It does not look for a '\r' already there, so an input holding "\r\n" would come
// out as "\r\r\n". Its input should therefore have bare '\n' line ends only.
std::string WithCrLf(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace

// Writes the two add-on files straight into programDir: the game script template with CRLF line
// ends, and a small archive of two text entries. The file names are appended to programDir with
// nothing between them, so programDir must end in "/", as the header's folder texts do. A failed
// write is reported by WriteFile but does not stop the other file.
void WriteDemoAddonFiles(const std::string& programDir) {
  // The template literal has '\n' line ends, so they are converted here. The archive texts below
  // are written with "\r\n" already and are not converted.
  WriteFile(programDir + "zeb-kin.ctp", WithCrLf(kDemoTemplate));
  // GrpBuilder's Add calls are chained on a temporary, and Bytes() gives the finished archive.
  // BOTNAMES.TXT holds three names, one per CRLF-ended line.
  WriteFile(programDir + "Zeb-Kin.grp", zk::test::GrpBuilder()
                                            .Add("ZEBKIN.TXT", "Zeb-Kin demo add-on archive.\r\n")
                                            .Add("BOTNAMES.TXT", "Zeb\r\nKin\r\nZebby\r\n")
                                            .Bytes());
}

// Makes the nested highres folder under gameDir and puts two empty files in it. Because the files
// are empty, only their being there matters to whatever checks for them.
void WriteDemoHighresModel(const std::string& gameDir) {
  const std::string folder = gameDir + "highres/sprites/characters/duke/";
  std::error_code error;
  // The error_code overload reports failure through error and does not throw. A folder chain that
  // already exists is not an error, so running the tool twice over the same game folder still
  // works.
  std::filesystem::create_directories(std::filesystem::u8path(folder), error);
  // If the folders could not be made, neither file is attempted, so at most one message is printed
  // here instead of two more from WriteFile.
  if (error) {
    std::fprintf(stderr, "zk-demo: cannot create %s\n", folder.c_str());
    return;
  }
  // The empty braces make an empty std::string, so WriteFile writes zero bytes and leaves an empty
  // file with this name.
  WriteFile(folder + "1405_duke.md3", {});
  WriteFile(folder + "1405_duke.jpg", {});
}

}  // namespace zk::demo
