#!/usr/bin/env bash
# The Windows launcher under wine while its game is busy starting (the Windows stand-in, made to
# take 6 s before it has a message queue, as a game that hangs while it starts): the launcher's
# window answers meanwhile (the map page is reached and painted), and the run ends as usual.
#   win32_busy_game.sh LAUNCHER WINDOWS_STANDIN DEMOTOOL WORKDIR WINEPREFIX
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
export ZK_STANDIN_RECORD="$record" ZK_STANDIN_BUSY_MS=6000

start wine "$game/zebkin/zebkin-setup.exe"
pid=$started
win=$(wait_window "Zeb-Kin Setup" 300 "$pid")
sleep 1
xdotool mousemove --window "$win" 100 347 click 1
wait_for 50 test -e "$game/Zeb-Kin.map" || fail "LAUNCH! wrote no files"
sleep 1
show_map_page "$win" "$work/map-page-while-the-game-starts.png"
[ ! -e "$record/complete" ] || fail "the game was no longer busy when the window was tried"
wait_for 300 test -e "$record/complete" || fail "the game recorded nothing"
wait_for 150 no_generated_files "$game" || fail "generated files left after the game: $(ls "$game")"
kill -0 "$pid" 2>/dev/null || fail "the launcher ended with the game"
echo "the window answered while the game was busy starting; the run ended as usual"
send_close_request "$win"
wait_exit "$pid" 100 || fail "the launcher did not end on a close request"
rm -rf "$work"
