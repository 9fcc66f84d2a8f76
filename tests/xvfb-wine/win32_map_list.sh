#!/usr/bin/env bash
# The Windows launcher's map page under wine: shown with Ctrl+Shift+Tab, its list holds the
# demo's levels and a user map below the game folder; the user map picked with the keyboard
# (End) is drawn, and LAUNCH! then hands the Windows stand-in that map with the bots. A
# screenshot of the page is kept beside the work folder.
#   win32_map_list.sh LAUNCHER WINDOWS_STANDIN DEMOTOOL WORKDIR WINEPREFIX
# LAUNCHER, WINDOWS_STANDIN and DEMOTOOL are Windows programs.
set -euo pipefail
source "$(dirname "$0")/../xvfb/lib.sh"

if ! xvfb_is_inner "$@"; then
  rm -rf "$4" && mkdir -p "$4"
  export WINEPREFIX="$5" WINEDEBUG=-all
  ZK_XVFB_TIMEOUT=200 xvfb_run_inner "$@"
fi

launcher=$2 standin=$3 demotool=$4 work=$5
game="$work/Duke3D"
wine_ready
wine_demo_folder "$game" "$demotool" "$standin" "$launcher"
add_user_map "$game" E2L5
record="$work/record"
export ZK_STANDIN_RECORD="$record"

start_launcher 300 wine "$game/zebkin/zebkin-setup.exe"
show_map_page "$win" "$work-first.png"
pick_last_listed_map "$win" 20
import -window "$win" "$work-picked.png"
click_launch_and_wait "$win" "$record" "$game"
check_map_with_bots "$game/maps/Mine.MAP" "$record/files/Zeb-Kin.map"
close_launcher
echo "zebkin-setup.exe: maps\\Mine.MAP picked with the keyboard on the map page reached the game" \
  "with 3 bots"
rm -rf "$work"
