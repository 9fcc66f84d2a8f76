#!/usr/bin/env bash
# Real-window check of the Windows launcher under wine:
#  - below a folder without the game it shows only the "not found" box and ends with 0 when the
#    box is dismissed with Enter;
#  - in the demo folder, whose eDuke32.exe is a Windows stand-in of our own, on screens of 96,
#    144 and 192 dpi: its window appears (the time it takes is printed) with the design's client
#    size scaled by DPI / 96, LAUNCH! clicked with the mouse at its scaled place starts the
#    stand-in with the composed command line in the game folder while the four files lie ready,
#    none is left after it, Ctrl+Shift+Tab shows the map page (a screenshot of it is kept beside
#    the work folder), and a close request ends the launcher with 0 once it has saved
#    lastsettings.zks beside itself (LAUNCH! wrote it too).
#   win32_window.sh LAUNCHER WINDOWS_STANDIN DEMOTOOL PROBE WORKDIR WINEPREFIX
# LAUNCHER, DEMOTOOL and PROBE are Windows programs; PROBE is tests/xvfb-wine/winprobe.c.
set -euo pipefail
source "$(dirname "$0")/../xvfb/lib.sh"
# Room for the window at 192 dpi (818 x 770).
ZK_SCREEN="-screen 0 1280x1024x24 -noreset"

if ! xvfb_is_inner "$@"; then
  rm -rf "$5" && mkdir -p "$5"
  export WINEPREFIX="$6" WINEDEBUG=-all
  ZK_XVFB_TIMEOUT=220 xvfb_run_inner "$@"
fi

launcher=$2 standin=$3 demotool=$4 probe=$5 work=$6
wine_ready

# The first run: no game in the folder above the launcher's.
began_ms=$(date +%s%3N)
nogame="$work/nogame/zebkin"
mkdir -p "$nogame"
cp "$launcher" "$nogame/zebkin-setup.exe"
start wine "$nogame/zebkin-setup.exe"
pid=$started
box=$(wait_window "Duke Nukem 3D not found" 300 "$pid")
text=$(wine "$probe" texts "Duke Nukem 3D not found") || fail "the box could not be read"
[ "$text" = $'sorry, this stuff must be in a\nsubdirectory of your Duke Path' ] ||
  fail "the box says: $text"
[ -z "$(find_window "Zeb-Kin Setup")" ] || fail "the launcher's window appeared without the game"
# No window manager gives the box the keyboard.
xdotool windowfocus "$box"
xdotool key Return
code=0
wait_exit "$pid" 100 || code=$?
[ "$code" = 0 ] || fail "without the game the launcher ended with $code"
[ "$(ls "$nogame")" = "zebkin-setup.exe" ] || fail "without the game it wrote: $(ls "$nogame")"
echo "without the game: the box, the check took $(($(date +%s%3N) - began_ms)) ms"

# The demo folder, laid out by the demo tool running under wine, and the launcher in it. Its
# name has blanks and letters beyond ASCII, which the launcher must pass on through the wide
# API; the demo tool takes its arguments in the ANSI code page, so it lays out under a plain
# name first.
game="$work/Düke Nukem 3D"
program="$game/zebkin"
wine "$demotool" --highres --standin "$(windows_path "$standin")" "$(windows_path "$work/demo")" \
  >/dev/null || fail "the demo tool could not lay out $work/demo"
mv "$work/demo" "$game"
cp "$launcher" "$program/zebkin-setup.exe"
[ ! -e "$program/lastsettings.zks" ] || fail "the demo folder comes with lastsettings.zks"
record="$work/record"
export ZK_STANDIN_RECORD="$record"

# Whether size $1 ("WxH") is the design's 409 x 385 scaled to $2 dpi, within 3 pixels.
is_scaled_client_size() {
  local width=${1%x*} height=${1#*x} dpi=$2
  local dw=$((width - (409 * dpi + 48) / 96)) dh=$((height - (385 * dpi + 48) / 96))
  [ "${dw#-}" -le 3 ] && [ "${dh#-}" -le 3 ]
}

# The launcher's run in the demo folder on a screen of $1 dpi: the prefix's LogPixels, which
# wine reads when a program starts. Prints how long the window took to appear and the run took.
check_launcher_at() {
  local dpi=$1 began_ms start_ms shown_ms win="" pid code size
  began_ms=$(date +%s%3N)
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    >/dev/null 2>&1 || fail "LogPixels could not be set to $dpi"
  rm -rf "$record" "$program/lastsettings.zks"
  start_ms=$(date +%s%3N)
  start wine "$program/zebkin-setup.exe"
  pid=$started
  for _ in $(seq 1500); do
    win=$(find_window "Zeb-Kin Setup")
    [ -n "$win" ] && break
    kill -0 "$pid" 2>/dev/null || fail "at $dpi dpi the launcher ended before its window appeared"
    sleep 0.02
  done
  [ -n "$win" ] || fail "at $dpi dpi no window titled \"Zeb-Kin Setup\" within 30 s"
  shown_ms=$(($(date +%s%3N) - start_ms))
  # Machines differ; only a start far beyond the half second it takes here is a fault.
  [ "$shown_ms" -le 5000 ] || fail "at $dpi dpi the window took $shown_ms ms to appear"

  # Without a window manager the X window is the client area; Windows must agree.
  size=$(xdotool getwindowgeometry "$win" | sed -n 's/^ *Geometry: //p')
  is_scaled_client_size "$size" "$dpi" || fail "at $dpi dpi the window's X size is $size"
  size=$(wine "$probe" client "Zeb-Kin Setup") || fail "the window could not be read"
  is_scaled_client_size "$size" "$dpi" || fail "at $dpi dpi the window's client area is $size"

  # A picture of the first page as a player first sees it, kept beside the map page's.
  sleep 0.5
  import -window "$win" "$(dirname "$work")/win32-window-$dpi.png" ||
    fail "at $dpi dpi no screenshot of the window"

  click_launch_and_wait "$win" "$record" "$game" "$dpi"
  check_windows_game_record "$record" "$game"
  kill -0 "$pid" 2>/dev/null || fail "at $dpi dpi the launcher ended with the game"
  show_map_page "$win" "$(dirname "$work")/win32-map-page-$dpi.png" "$dpi"

  # The run wrote the remembered choices before the game started; the close writes them again.
  [ -s "$program/lastsettings.zks" ] || fail "at $dpi dpi LAUNCH! wrote no lastsettings.zks"
  rm "$program/lastsettings.zks"
  send_close_request "$win"
  code=0
  wait_exit "$pid" 100 || code=$?
  [ "$code" = 0 ] || fail "at $dpi dpi after a close request the launcher ended with $code"
  [ -s "$program/lastsettings.zks" ] || fail "at $dpi dpi no lastsettings.zks after closing"
  echo "at $dpi dpi: client area $size, the window appeared $shown_ms ms after the start (warm" \
    "prefix, wineserver running), the check took $(($(date +%s%3N) - began_ms)) ms"
}

for dpi in 96 144 192; do check_launcher_at "$dpi"; done
# The prefix is the build's own: leave it at the usual DPI for the other tests.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
echo "zebkin-setup.exe: the box without the game; the window, LAUNCH! and closing at 96, 144" \
  "and 192 dpi as expected"
rm -rf "$work"
