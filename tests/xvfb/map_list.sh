#!/usr/bin/env bash
# Real window: the map page's list. Shown with Ctrl+Shift+Tab, it lists the demo's levels and a
# user map below the game folder; the user map picked with the keyboard (End) is drawn, and
# LAUNCH! then hands the game that map with the bots. A screenshot of the page is kept beside
# the work folder.
#   map_list.sh LAUNCHER STANDIN DEMOTOOL WORKDIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"

if ! xvfb_is_inner "$@"; then
  launcher=$1 standin=$2 demotool=$3 work=$4
  rm -rf "$work" && mkdir -p "$work"
  "$demotool" --standin "$standin" --launcher "$launcher" "$work/Duke3D" >/dev/null
  add_user_map "$work/Duke3D" E2L5
  xvfb_run_inner "$work"
fi

work=$2
game="$work/Duke3D"
record="$work/record"
xvfb_real_display
export ZK_STANDIN_RECORD="$record"

start_launcher 150 "$game/zebkin/zebkin-setup"
show_map_page "$win" "$work-first.png"
pick_last_listed_map "$win" 10
import -window "$win" "$work-picked.png"
click_launch_and_wait "$win" "$record" "$game"
check_map_with_bots "$game/maps/Mine.MAP" "$record/files/Zeb-Kin.map"
close_launcher
echo "map_list: maps/Mine.MAP picked with the keyboard on the map page reached the game with 3 bots"
rm -rf "$work"
