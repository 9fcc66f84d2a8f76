#!/usr/bin/env bash
# The Windows launcher under wine starts the real engine's Windows build, as eDuke32.exe in the
# demo game folder, with CreateProcess: LAUNCH! clicked with the mouse. The engine's log must
# show the switches as the launcher composed them for Windows ("/" switches), none ignored, the
# add-on's archive loaded and our game script compiled without an error. Without the game's own
# data the engine then stops; a box it shows on its way out is answered as a player would. After
# it the four files are gone, and the launcher's box says why the game ended at once in the
# words of the engine's log.
#   win32_launch.sh LAUNCHER DEMOTOOL PROBE ENGINEDIR WORKDIR WINEPREFIX
# LAUNCHER, DEMOTOOL and PROBE (tests/xvfb-wine/winprobe.c) are Windows programs.
set -euo pipefail
source "$(dirname "$0")/../xvfb/lib.sh"
source "$(dirname "$0")/lib.sh"

if ! xvfb_is_inner "$@"; then
  engine_required "$4" eduke32.exe
  rm -rf "$5" && mkdir -p "$5"
  export WINEPREFIX="$6" WINEDEBUG=-all
  ZK_XVFB_TIMEOUT=220 xvfb_run_inner "$@"
fi

launcher=$2 demotool=$3 probe=$4 engine=$5 work=$6
game="$work/Duke3D"
wine_ready
# The engine goes in as the game's program under the name players' folders have.
wine "$demotool" --highres --standin "$(windows_path "$engine/eduke32.exe")" \
  "$(windows_path "$game")" >/dev/null || fail "the demo tool could not lay out $game"
cp "$launcher" "$game/zebkin/zebkin-setup.exe"

click_launch_in wine "$game/zebkin/zebkin-setup.exe"
wait_for 150 test -e "$game/eduke32.log" || fail "LAUNCH! started no engine"
boxes=$(answer_engine_boxes_while_the_game_runs "$game" 600 "$work/engine-box.png")
ran_ms=$(($(date +%s%3N) - began_ms))
kill -0 "$pid" 2>/dev/null || fail "the launcher ended with the game"
wait_window "game ended at once" 100 "$pid" >/dev/null
said=$(wine "$probe" texts "game ended at once") || fail "the box could not be read"
last=$(engine_log "$game" | grep -v '^$' | tail -n 1)
grep -qxF "error: $last" <<<"$said" || fail "the box does not quote the log's last line ($last):
$said"
answer_early_end_box "$work/early-end-box.png" click

check_engine_took_our_files "$game" \
  "-map Zeb-Kin.map /hzebkin.def /s1 /xzebkin.con /q2 /t2 /gZeb-Kin.grp"
log_has_line "$game" "Using .def file zebkin.def"
echo "LAUNCH! started eDuke32.exe under wine; its log:"
engine_log "$game" | grep -E "^(Application parameters|Loaded Zeb-Kin|Using CON|Compil)" |
  sed 's/^/  /'
echo "the launcher's box:"
sed 's/^/  /' <<<"$said"
echo "the engine's boxes answered: ${boxes:-none}; from the click to the files' removal $ran_ms ms"
send_close_request "$win"
wait_exit "$pid" 100 || fail "the launcher did not end on a close request"
rm -rf "$work"
