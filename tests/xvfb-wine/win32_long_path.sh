#!/usr/bin/env bash
# Real-window check of the Windows launcher under wine, at the longest game folder path it lets
# the game start from and one character past it:
#  - in a folder of exactly 243 characters (one letter beyond ASCII in it) LAUNCH! starts the
#    Windows stand-in there; "number of PP bots" clicked up past its top by its arrow stops at
#    15 (/q16 /a), pressed down past 0 by the Down key stops at 0 (one Up then gives /q2 /a);
#  - in a folder of 244 characters LAUNCH! shows the "game folder path too long" box with the
#    folder and its length, nothing is written but the launcher's remembered choices, no game
#    starts, and the launcher runs on.
#   win32_long_path.sh LAUNCHER WINDOWS_STANDIN DEMOTOOL PROBE WORKDIR WINEPREFIX
# LAUNCHER, DEMOTOOL and PROBE are Windows programs; PROBE is tests/xvfb-wine/winprobe.c.
set -euo pipefail
source "$(dirname "$0")/../xvfb/lib.sh"

if ! xvfb_is_inner "$@"; then
  rm -rf "$5" && mkdir -p "$5"
  export WINEPREFIX="$6" WINEDEBUG=-all
  ZK_XVFB_TIMEOUT=170 xvfb_run_inner "$@"
fi

launcher=$2 standin=$3 demotool=$4 probe=$5 work=$6
# Lengths are counted in characters, as Windows counts a path.
export LC_ALL=C.UTF-8
longest=243
wine_ready

# The build folder's own path may be long already: the long folders start from a short one.
base=$(mktemp -d /tmp/zk-long.XXXXXX)
trap 'rm -rf "$base"; zk_cleanup' EXIT

# Prints a folder below $1 whose path, as wine shows it to a Windows program, is exactly $2
# characters long, made of names of at most 40 characters (the box shows it over lines).
folder_of_length() {
  local path="$1/Düke Nukem 3D" win n
  win=$(windows_path "$path")
  local need=$(($2 - ${#win}))
  while [ "$need" -gt 0 ]; do
    n=$((need - 1))
    [ "$n" -gt 40 ] && n=40
    [ "$n" -ge 1 ] || n=1
    path="$path/$(printf 'd%.0s' $(seq "$n"))"
    need=$((need - 1 - n))
  done
  win=$(windows_path "$path")
  [ "${#win}" -eq "$2" ] || fail "made a folder of ${#win} characters, not $2"
  echo "$path"
}

# The demo folder, laid out under a plain name by the demo tool under wine, then moved in place.
wine "$demotool" --highres --standin "$(windows_path "$standin")" "$(windows_path "$work/demo")" \
  >/dev/null || fail "the demo tool could not lay out $work/demo"
fits=$(folder_of_length "$base/fits" "$longest")
toolong=$(folder_of_length "$base/too-long" $((longest + 1)))
for game in "$fits" "$toolong"; do
  mkdir -p "$(dirname "$game")"
  cp -r "$work/demo" "$game"
  cp "$launcher" "$game/zebkin/zebkin-setup.exe"
done
record="$work/record"
export ZK_STANDIN_RECORD="$record"

# Checks that the stand-in was started in the folder of $longest characters with the players
# switch $1 and the window's other defaults.
check_players() {
  local gamedir line
  gamedir=$(windows_path "$fits")
  line=$(cat "$record/commandline.txt")
  [ "$line" = "\"$gamedir\\eDuke32.exe\" -map Zeb-Kin.map /hzebkin.def /s1 /xzebkin.con $1 /t2 /gZeb-Kin.grp" ] ||
    fail "the game's command line was: $line (expected the players switch $1)"
  [ "$(cat "$record/cwd.txt")" = "$gamedir" ] ||
    fail "the game's current directory was $(cat "$record/cwd.txt")"
  rm -rf "$record"
}

# Without a window manager the X window is the client area: "number of PP bots" has its up
# arrow at (201, 184) and its number at (150, 190). 17 steps up stop at 15; 17 down stop at 0,
# which one step up shows (from below 0 it would still give /q2 alone).
start wine "$fits/zebkin/zebkin-setup.exe"
pid=$started
win=$(wait_window "Zeb-Kin Setup" 300 "$pid")
for _ in $(seq 17); do xdotool mousemove --window "$win" 201 184 click 1; done
click_launch_and_wait "$win" "$record" "$fits"
check_players "/q16 /a"
xdotool mousemove --window "$win" 150 190 click 1
xdotool windowfocus "$win"
for _ in $(seq 17); do xdotool key Down; done
xdotool key Up
click_launch_and_wait "$win" "$record" "$fits"
check_players "/q2 /a"
send_close_request "$win"
wait_exit "$pid" 100 || fail "the launcher in the folder of $longest characters ended with $?"

# One character more: refused before anything is written.
rm -rf "$record"
# The launcher's own remembered choices are written at every run, a refused one too.
listing() { (cd "$toolong" && find . ! -name lastsettings.zks ! -name lastmatch.ini | sort); }
before=$(listing)
start wine "$toolong/zebkin/zebkin-setup.exe"
pid=$started
win=$(wait_window "Zeb-Kin Setup" 300 "$pid")
xdotool mousemove --window "$win" 100 347 click 1
box=$(wait_window "game folder path too long" 100 "$pid")
text=$(wine "$probe" texts "game folder path too long") || fail "the box could not be read"
# The folder goes over lines that end after a delimiter.
text=$(printf '%s' "$text" | sed -z 's/\\\n/\\/g')
gamedir=$(windows_path "$toolong")
expected="The path of the game folder is too long for Duke Nukem 3D:
$gamedir

It is $((longest + 1)) characters long; the game can take at most $longest. Move the game to a \
folder with a shorter path, such as C:\\Games\\Duke3D, and start the launcher from there."
[ "$text" = "$expected" ] || fail "the box says: $text"
# OK, in the middle of the box's bottom edge. Without a window manager the box takes input
# only once a click has made it the active window: click until it is gone.
eval "$(xdotool getwindowgeometry --shell "$box")"
box_open() { [ -n "$(find_window "game folder path too long")" ]; }
for _ in $(seq 10); do
  box_open || break
  xdotool mousemove --window "$box" $((WIDTH / 2)) $((HEIGHT - 20)) click 1
  sleep 0.3
done
box_open && fail "the box stayed open"
[ ! -e "$record" ] || fail "a game was started in the folder of $((longest + 1)) characters"
[ "$(listing)" = "$before" ] ||
  fail "the refused run wrote: $(listing | comm -13 <(echo "$before") -)"
kill -0 "$pid" 2>/dev/null || fail "the launcher ended after the box"
send_close_request "$win"
wait_exit "$pid" 100 || fail "the launcher in the folder of $((longest + 1)) characters ended with $?"
echo "zebkin-setup.exe: the game starts from a folder of $longest characters; one more is refused"
rm -rf "$work"
