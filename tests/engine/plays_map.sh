#!/usr/bin/env bash
# The real engine plays our map: the demo game folder with a real deathmatch map as its first
# level, game data of our own beside it (a palette, a few tiles), and as the add-on's template a
# whole small game script with every placeholder that logs what the engine sees and ends the
# game after 100 ticks (about three seconds). LAUNCH! clicked with the mouse at the window's
# defaults. The log must show our edited Zeb-Kin.map entered (its sector and wall counts), as
# many bot sprites in play every second as the edit added, and the engine's own end; the window
# must answer while the game runs, and the four files be gone after it.
#   plays_map.sh LAUNCHER DEMOTOOL ENGINEDIR MAPSDIR WORKDIR
set -euo pipefail
source "$(dirname "$0")/../xvfb/lib.sh"
source "$(dirname "$0")/lib.sh"

readonly kBotTile=3586 kLevel=1gangsdm44.map kQuitAt=100

if ! xvfb_is_inner "$@"; then
  launcher=$1 demotool=$2 engine=$3 maps=$4 work=$5
  engine_required "$engine" eduke32
  engine_required "$engine" gamedata/make_data.py
  [ -f "$maps/$kLevel" ] || { echo "skipped: no $maps/$kLevel beside the project"; exit 77; }
  rm -rf "$work" && mkdir -p "$work"
  game="$work/Duke3D"
  "$demotool" --highres --launcher "$launcher" --level E1L1 "$maps/$kLevel" "$game" >/dev/null
  cp "$maps/$kLevel" "$work/level.map"
  cp "$engine/eduke32" "$game/eduke32"
  # The data is made loose in the game folder, its game script among it: that script, followed
  # by the demo's template, is the add-on's template here. The loose one goes, so that only
  # the launcher's zebkin.con can log what the engine sees.
  python3 "$engine/gamedata/make_data.py" "$game" --quitat=$kQuitAt --tiles=1405,2822-2915 \
    >/dev/null || fail "make_data.py failed"
  template="$game/zebkin/zeb-kin.ctp"
  { cat "$game/GAME.CON" && echo && cat "$template"; } >"$work/template" && mv "$work/template" "$template"
  rm "$game/GAME.CON"
  xvfb_run_inner "$work"
fi

work=$2
game="$work/Duke3D"
engine_environment "$work"

click_launch_in "$game/zebkin/zebkin-setup"
wait_for 100 pgrep -P "$pid" -x eduke32 >/dev/null || fail "LAUNCH! started no eduke32"
# What the engine got, taken while it plays: the launcher removes it afterwards.
cp "$game/Zeb-Kin.map" "$work/edited.map" || fail "no Zeb-Kin.map while the game runs"
show_map_page "$win" "$work/map-page-while-the-game-runs.png"
pgrep -P "$pid" -x eduke32 >/dev/null || fail "the game had ended before the window was tried"
# The engine's end shows its last words in a box of its own, which the player answers.
boxes=$(answer_engine_boxes_while_the_game_runs "$game" 300 "$work/engine-box.png")
ran_ms=$(($(date +%s%3N) - began_ms))
kill -0 "$pid" 2>/dev/null || fail "the launcher ended with the game"
# A game that ends within seconds is explained once the files are gone.
answer_early_end_box "$work/early-end-box.png" enter

check_engine_took_our_files "$game" \
  "-map Zeb-Kin.map -hzebkin.def -s1 -xzebkin.con -q2 -t2 -gZeb-Kin.grp"
log_has_line "$game" "Using level: '/Zeb-Kin.map'."
read -r sectors walls _ bots_before < <(map_counts "$work/level.map" $kBotTile)
read -r edited_sectors edited_walls _ bots_after < <(map_counts "$work/edited.map" $kBotTile)
[ "$edited_sectors $edited_walls" = "$sectors $walls" ] ||
  fail "the edit changed the level's sectors and walls: $edited_sectors $edited_walls"
added=$((bots_after - bots_before))
[ "$added" -gt 0 ] || fail "the edit added no bot sprite"
log=$(engine_log "$game")
grep -q "^SYNTH enterlevel: numsectors $sectors numwalls $walls numsprites [0-9]*$" <<<"$log" ||
  fail "the engine did not enter a level of $sectors sectors and $walls walls:
$(grep SYNTH <<<"$log" | head)"
# A line a second (30 ticks), each with the bot sprites counted in play.
ticks=$(grep -o "^SYNTH tick [0-9]*: .*, tile$kBotTile sprites [0-9]*," <<<"$log" |
  sed "s/^SYNTH tick \([0-9]*\):.*sprites \([0-9]*\),$/\1 \2/")
[ "$(wc -l <<<"$ticks")" -ge 4 ] || fail "fewer than four seconds of play logged: $ticks"
while read -r tick count; do
  [ "$count" = "$added" ] || fail "at tick $tick $count bot sprites in play, the edit added $added"
done <<<"$ticks"
log_has_line "$game" "SYNTH quitting after $kQuitAt ticks"
grep -q "^Could not find any locators in sector" <<<"$log" || fail "the engine did not end itself"

echo "the engine played Zeb-Kin.map ($sectors sectors, $walls walls, $added bots added):"
grep -E "^(Application parameters|Compiled|Using level|SYNTH enterlevel|SYNTH tick|SYNTH quit|Could not find)" \
  <<<"$log" | sed 's/^/  /'
echo "the engine's boxes answered: ${boxes:-none}; from the click to the files' removal $ran_ms ms"
stop "$pid"
rm -rf "$work"
