#!/usr/bin/env bash
# Real window: the match a player sets up with the mouse (the level, the bots' number, the
# monster difficulty and "respawn monsters") is written to lastmatch.ini when the window closes,
# and after a new start LAUNCH! hands the game that match: its command line and its level with
# that many bots. Screenshots of the window before the close and after the new start are kept
# beside the work folder.
#   match_remembered.sh LAUNCHER STANDIN DEMOTOOL WORKDIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"

if ! xvfb_is_inner "$@"; then
  launcher=$1 standin=$2 demotool=$3 work=$4
  rm -rf "$work" && mkdir -p "$work"
  "$demotool" --standin "$standin" --launcher "$launcher" "$work/Duke3D" >/dev/null
  xvfb_run_inner "$work"
fi

work=$2
game="$work/Duke3D"
record="$work/record"
xvfb_real_display
export ZK_STANDIN_RECORD="$record"

start_launcher 150 "$game/zebkin/zebkin-setup"
# A pick-only list opens with its picked item over its box and the others 20 pixels apart.
set_up_match_with_mouse "$win" 0 20
import -window "$win" "$work-set-up.png"
close_launcher
check_match_file "$game/zebkin/lastmatch.ini"

start_launcher 150 "$game/zebkin/zebkin-setup"
import -window "$win" "$work-restored.png"
click_launch_and_wait "$win" "$record" "$game"
expected=$'-map\nZeb-Kin.map\n/s2\n/xzebkin.con\n/q2\n/tx\n/gZeb-Kin.grp'
[ "$(cat "$record/arguments.txt")" = "$expected" ] ||
  fail "arguments were: $(tr '\n' ' ' <"$record/arguments.txt")"
check_match_map "$game/Duke3D.grp" "$record/files/Zeb-Kin.map" "$work"
close_launcher
echo "match_remembered: E3L4, 5 bots, \"Let's rock\" with respawning monsters came back;" \
  "the game got $(tr '\n' ' ' <"$record/arguments.txt")"
rm -rf "$work"
