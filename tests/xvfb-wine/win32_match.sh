#!/usr/bin/env bash
# The Windows launcher under wine remembers the match a player sets up with the mouse: the level,
# the bots' number, the monster difficulty and "respawn monsters" are written to lastmatch.ini
# when the window closes, and after a new start LAUNCH! hands the Windows stand-in that match:
# its command line and its level with that many bots. A screenshot of the restored window is
# kept beside the work folder.
#   win32_match.sh LAUNCHER WINDOWS_STANDIN DEMOTOOL WORKDIR WINEPREFIX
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
record="$work/record"
export ZK_STANDIN_RECORD="$record"

start_launcher 300 wine "$game/zebkin/zebkin-setup.exe"
# A drop-down list opens below its box, its items 12 pixels apart.
set_up_match_with_mouse "$win" 14 12
close_launcher
check_match_file "$game/zebkin/lastmatch.ini"

start_launcher 300 wine "$game/zebkin/zebkin-setup.exe"
import -window "$win" "$work-restored.png"
click_launch_and_wait "$win" "$record" "$game"
gamedir=$(windows_path "$game")
line=$(cat "$record/commandline.txt")
expected="\"$gamedir\\eDuke32.exe\" -map Zeb-Kin.map /hzebkin.def /s2 /xzebkin.con /q2 /tx"
expected+=" /gZeb-Kin.grp"
[ "$line" = "$expected" ] || fail "the game's command line was: $line (expected: $expected)"
check_match_map "$game/Duke3D.grp" "$record/files/Zeb-Kin.map" "$work"
close_launcher
echo "zebkin-setup.exe: E3L4, 5 bots, \"Let's rock\" with respawning monsters came back;" \
  "the game got: $line"
rm -rf "$work"
