#!/usr/bin/env bash
# The real engine, started by the real window: the demo game folder with the native engine as
# eduke32, LAUNCH! clicked with the mouse. The engine's log must show every switch we composed
# taken (none ignored), the add-on's archive loaded and our game script compiled without an
# error. Without the game's own data the engine then stops (a box of its own, if it shows one, is
# answered as a player would); the four files must be gone after it, and the window must answer
# (the map page is reached and painted). The engine that runs for seconds, and the window while
# it runs: plays_map.sh.
#   native_launch.sh LAUNCHER DEMOTOOL ENGINEDIR WORKDIR
set -euo pipefail
source "$(dirname "$0")/../xvfb/lib.sh"
source "$(dirname "$0")/lib.sh"

if ! xvfb_is_inner "$@"; then
  launcher=$1 demotool=$2 engine=$3 work=$4
  engine_required "$engine" eduke32
  rm -rf "$work" && mkdir -p "$work"
  "$demotool" --highres --launcher "$launcher" "$work/Duke3D" >/dev/null
  # A player's folder holds the Windows game too: the native one must be the one started.
  cp "$engine/eduke32" "$work/Duke3D/eduke32"
  xvfb_run_inner "$work"
fi

work=$2
game="$work/Duke3D"
engine_environment "$work"

click_launch_in "$game/zebkin/zebkin-setup"
wait_for 100 test -e "$game/eduke32.log" || fail "LAUNCH! started no engine"
boxes=$(answer_engine_boxes_while_the_game_runs "$game" 300 "$work/engine-box.png")
ran_ms=$(($(date +%s%3N) - began_ms))
kill -0 "$pid" 2>/dev/null || fail "the launcher ended with the game"
# A game that ends within seconds is explained once the files are gone.
answer_early_end_box "$work/early-end-box.png" enter
show_map_page "$win" "$work/map-page.png"

check_engine_took_our_files "$game" \
  "-map Zeb-Kin.map -hzebkin.def -s1 -xzebkin.con -q2 -t2 -gZeb-Kin.grp"
log_has_line "$game" "Using .def file zebkin.def"
echo "LAUNCH! started the native engine; its log:"
engine_log "$game" | grep -E "^(Application parameters|Loaded Zeb-Kin|Using CON|Compil|Required)" |
  sed 's/^/  /'
echo "the engine's boxes answered: ${boxes:-none}; from the click to the files' removal $ran_ms ms"
stop "$pid"
rm -rf "$work"
