# Shared by the real-window checks (tests/xvfb, tests/xvfb-wine); source it first. A check
# script runs twice: called by CTest it lays out its folder and runs itself again with "--inner"
# under a fresh Xvfb, bounded in time (xvfb_run_inner); the inner run drives the program.
# Everything it started is ended on every way out, and each failure says what was expected.

ZK_CHECK=$(basename "${BASH_SOURCE[1]:-$0}" .sh)
# -noreset: the server would otherwise reset when its last client leaves, and a program started
# right after the previous one ends could not connect.
ZK_SCREEN="-screen 0 800x600x24 -noreset"
zk_started=()

fail() {
  echo "$ZK_CHECK: FAIL: $*" >&2
  exit 1
}

zk_cleanup() {
  local pid
  for pid in "${zk_started[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  if [ -n "${ZK_WINE_USED:-}" ]; then wineserver -k 2>/dev/null || true; fi
}
trap zk_cleanup EXIT

# True in the inner run (first argument "--inner").
xvfb_is_inner() { [ "${1:-}" = "--inner" ]; }

# Runs this script again under its own Xvfb with "--inner" and the given arguments, within
# ZK_XVFB_TIMEOUT seconds (150 by default), so that a hung window never holds the test run.
xvfb_run_inner() {
  local script=${BASH_SOURCE[1]}
  # -a looks upward from -n for a free display; a start of its own keeps two checks that begin
  # at once on one machine from picking the same one.
  exec timeout -k 5 "${ZK_XVFB_TIMEOUT:-150}" xvfb-run -a -n $((100 + RANDOM % 800)) \
    -s "$ZK_SCREEN" bash "$script" --inner "$@"
}

# For the inner run: the real display, whatever the test run chose for everything else.
xvfb_real_display() { export QT_QPA_PLATFORM=xcb; }

# Starts a program in the background and remembers it for the cleanup; its pid is in $started.
start() {
  "$@" &
  started=$!
  zk_started+=("$started")
}

# Ends a program that start started, and waits for it.
stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local n=$1 i
  shift
  for i in $(seq "$n"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The id of the visible window titled exactly $1, or nothing.
find_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true; }

# Waits up to $2 tenths of a second (150 by default) for the window titled exactly $1 and
# prints its id; fails when none appears, or at once when process $3 (if given) has ended.
wait_window() {
  local name=$1 n=${2:-150} pid=${3:-} id="" i
  for i in $(seq "$n"); do
    id=$(find_window "$name")
    [ -n "$id" ] && break
    if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
      fail "the program ended before a window titled \"$name\" appeared"
    fi
    sleep 0.1
  done
  [ -n "$id" ] || fail "no window titled \"$name\" within $((n / 10)) s"
  echo "$id"
}

# Waits up to $2 tenths of a second for process $1 to end and returns its exit code; fails
# when it is still running then.
wait_exit() {
  local pid=$1 n=$2 i code=0
  for i in $(seq "$n"); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "process $pid still running after $((n / 10)) s"
  wait "$pid" || code=$?
  return "$code"
}

# Without a window manager nothing turns a key or a click into a close request, and xdotool's
# windowclose destroys the window behind the program's back. What a close box sends is a
# WM_DELETE_WINDOW client message; send that one.
send_close_request() {
  python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]

class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.POINTER(Event)]
display = x.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
window = int(sys.argv[1])
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = window
event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
event.xclient.data[1] = 0  # CurrentTime
if not x.XSendEvent(display, window, 0, 0, ctypes.byref(event)):
    sys.exit("cannot send the close request")
x.XFlush(display)
x.XCloseDisplay(display)
PY
}

# True when none of the four generated files is in game folder $1.
no_generated_files() {
  local f
  for f in Zeb-Kin.map zebkin.con zebkin.def Zeb-Kin.grp; do [ -e "$1/$f" ] && return 1; done
  return 0
}

# Clicks LAUNCH! in the launcher's window $1 with the mouse (without a window manager the X
# window is the client area, where LAUNCH! spans 0..409 x 328..366 at 96 dpi, scaled by
# DPI / 96 on a screen of DPI $4), then waits up to 60 s for the stand-in game's record in $2 to
# be complete and up to 15 s for game folder $3 to be rid of the four generated files.
click_launch_and_wait() {
  local dpi=${4:-96}
  xdotool mousemove --window "$1" $((100 * dpi / 96)) $((347 * dpi / 96)) click 1
  wait_for 600 test -e "$2/complete" || fail "the stand-in game recorded nothing"
  wait_for 150 no_generated_files "$3" || fail "generated files left after the game: $(ls "$3")"
}

# For the checks through wine, with WINEPREFIX and WINEDEBUG exported: makes the prefix ready
# (about 20 s when it is new) and keeps one wineserver for the whole run, so that each program
# starts in a fraction of a second rather than paying for a server of its own. The cleanup
# ends it.
wine_ready() {
  ZK_WINE_USED=1
  wineserver -p 60 2>/dev/null || true
  wineboot -i >/dev/null 2>&1 && return 0
  # A server of an earlier run may have been on its way out: wait for it, then start afresh.
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  wineserver -p 60 2>/dev/null || true
  wineboot -i >/dev/null 2>&1 || fail "wineboot could not prepare the prefix $WINEPREFIX"
}

# Lays out the demo game folder $1 with the Windows demo tool $2 under wine, the Windows stand-in
# $3 as its eDuke32.exe and the Windows launcher $4 in its add-on's folder.
wine_demo_folder() {
  wine "$2" --highres --standin "$(windows_path "$3")" "$(windows_path "$1")" >/dev/null ||
    fail "the demo tool could not lay out $1"
  cp "$4" "$1/zebkin/zebkin-setup.exe"
}

# An absolute Linux path as wine shows it to a Windows program: the Linux root is drive Z:.
windows_path() { echo "Z:$(echo "$1" | tr / '\\')"; }

# Checks the record of the Windows stand-in (tools/standin-win) started by LAUNCH! with the
# window's defaults from game folder $2 as the program named $3 (eDuke32.exe by default): its
# raw command line, its current directory, and the launcher's four files present while it ran.
check_windows_game_record() {
  local record=$1 gamedir line seen
  gamedir=$(windows_path "$2")
  line=$(cat "$record/commandline.txt")
  local expected="\"$gamedir\\${3:-eDuke32.exe}\" -map Zeb-Kin.map /hzebkin.def /s1 /xzebkin.con /q2"
  expected+=" /t2 /gZeb-Kin.grp"
  [ "$line" = "$expected" ] || fail "the game's command line was: $line (expected: $expected)"
  [ "$(cat "$record/cwd.txt")" = "$gamedir" ] ||
    fail "the game's current directory was $(cat "$record/cwd.txt")"
  seen=$(ls "$record/files" | sort | tr '\n' ' ')
  [ "$seen" = "Zeb-Kin.grp Zeb-Kin.map zebkin.con zebkin.def " ] || fail "the game saw: $seen"
}

# Shows the map page of the launcher's window $1, which shows its first page: Ctrl+Shift+Tab
# goes round to the last page, the map. Saves a screenshot of the window as $2 and checks that
# the map's dark ground covers at least half of the drawing's place at $3 dpi (96 by default):
# only a painted map page shows that colour.
show_map_page() {
  local win=$1 shot=$2 dpi=${3:-96} ground=0 least i
  least=$((386 * 280 * dpi * dpi / 96 / 96 / 2))
  # A click on the status bar makes the window the active one (there is no window manager to do
  # it), and hits no control.
  xdotool mousemove --window "$win" $((200 * dpi / 96)) $((375 * dpi / 96)) click 1
  xdotool key ctrl+shift+Tab
  for i in $(seq 30); do
    sleep 0.1
    import -window "$win" "$shot" 2>/dev/null || continue
    ground=$(convert "$shot" -fill black +opaque "rgb(16,20,24)" -fill white \
      -opaque "rgb(16,20,24)" -format "%[fx:int(mean*w*h+0.5)]" info:)
    [ "$ground" -ge "$least" ] && return 0
  done
  fail "Ctrl+Shift+Tab showed no map page: $ground pixels of its ground, at least $least expected"
}

# The counts of a version 7 map file: sectors, walls, sprites and sprites of tile $2.
map_counts() {
  python3 - "$1" "$2" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
at = 4 + 12 + 2 + 2
sectors, = struct.unpack_from("<H", data, at); at += 2 + 40 * sectors
walls, = struct.unpack_from("<H", data, at); at += 2 + 32 * walls
sprites, = struct.unpack_from("<H", data, at); at += 2
tile = sum(1 for i in range(sprites)
           if struct.unpack_from("<h", data, at + 44 * i + 14)[0] == int(sys.argv[2]))
print(sectors, walls, sprites, tile)
PY
}

# Writes entry $2 (a name as the archive lists it, e.g. E1L1.MAP) of GRP archive $1 to file $3.
grp_entry() {
  python3 - "$1" "$2" "$3" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
count, = struct.unpack_from("<I", data, 12)
at = 16 + 16 * count
for i in range(count):
    name = data[16 + 16 * i:28 + 16 * i].rstrip(b"\0").decode()
    size, = struct.unpack_from("<I", data, 28 + 16 * i)
    if name == sys.argv[2]:
        open(sys.argv[3], "wb").write(data[at:at + size])
        sys.exit(0)
    at += size
sys.exit("no entry " + sys.argv[2])
PY
}

# Starts the launcher, the command after $1, and waits up to $1 tenths of a second for its window
# and a second more for it to settle: its pid is then in $pid, its window in $win.
start_launcher() {
  local tenths=$1
  shift
  start "$@"
  pid=$started
  win=$(wait_window "Zeb-Kin Setup" "$tenths" "$pid")
  sleep 1
}

# Asks the launcher's window $win to close and waits for its program $pid to end with 0.
close_launcher() {
  send_close_request "$win" || fail "could not send the close request"
  wait_exit "$pid" 100 || fail "the launcher did not end well on a close request"
}

# The match of the checks that the launcher remembers it: with the mouse in launcher window $1
# at 96 dpi (without a window manager the X window is the client area), picks the episode
# "Shrapnel City" and its level "L.A. Rumble" (E3L4), steps "number of zeb-kins" up from 3 to
# 5, picks the monster difficulty "Let's rock" and checks "respawn monsters". A pick-only list
# opens with its item i at $2 + i * $3 pixels below the middle of its box (each list here has
# its item 0 picked when it is opened).
set_up_match_with_mouse() {
  local win=$1 first=$2 step=$3
  click_at() {
    xdotool mousemove --window "$win" "$1" "$2" click 1
    # Apart by more than a double click's time, so each click counts on its own.
    sleep 0.6
  }
  pick() { click_at "$1" "$2" && click_at "$1" $(($2 + first + $3 * step)); }
  pick 170 90 2
  pick 320 90 3
  click_at 100 184
  click_at 100 184
  pick 110 270 2
  click_at 25 294
}

# Checks that lastmatch.ini $1 holds the match of set_up_match_with_mouse, as it is written.
check_match_file() {
  local expected
  expected=$(printf '%s\r\n' \
    "# Zeb-Kin Setup: the game settings of the last match. Delete this file to start from the defaults." \
    map=level usermap= episode=3 level=4 bots=5 ppbots=0 difficulty=2 respawnmonsters=1 \
    respawnmonsterskept=0 respawnitems=1 allweapons=0 allitems=0 recorddemo=0 reincarnation=0)
  [ -f "$1" ] || fail "closing did not write $1"
  [ "$(cat "$1")" = "$expected" ] || fail "$1 holds: $(cat -A "$1")"
}

# Checks that map $2, which the game was given, is level E3L4 of game archive $1 with 5 bots
# (monsters kept); $3 is a folder for the level taken out of the archive.
check_match_map() {
  local sprites edited_sprites
  grp_entry "$1" E3L4.MAP "$3/E3L4.MAP" || fail "the archive has no E3L4.MAP"
  check_map_with_bots "$3/E3L4.MAP" "$2" 5
  read -r _ _ sprites _ < <(map_counts "$3/E3L4.MAP" 3586)
  read -r _ _ edited_sprites _ < <(map_counts "$2" 3586)
  [ "$edited_sprites" = $((sprites + 5)) ] ||
    fail "the game's map has $edited_sprites sprites; E3L4 has $sprites and 5 bots were asked for"
}

# Lays out a user map of the demo game folder $1: its level $2 (e.g. E2L5) taken out of its
# archive as maps/Mine.MAP.
add_user_map() {
  mkdir -p "$1/maps"
  grp_entry "$1/Duke3D.grp" "$2.MAP" "$1/maps/Mine.MAP" || fail "the archive has no $2.MAP"
}

# In launcher window $1 at 96 dpi, showing the map page: a click on the list's first entry gives
# it the keyboard, End picks the last entry (the list is read in well under $2 tenths of a
# second, which the check waits first).
pick_last_listed_map() {
  sleep "$(($2 / 10)).$(($2 % 10))"
  xdotool mousemove --window "$1" 60 44 click 1
  sleep 0.3
  xdotool key End
  sleep 0.5
}

# Checks that map $2, which the game was given, is map $1 (its sectors and walls) with $3 bots
# added (3 by default).
check_map_with_bots() {
  local sectors walls bots edited_sectors edited_walls edited_bots
  read -r sectors walls _ bots < <(map_counts "$1" 3586)
  read -r edited_sectors edited_walls _ edited_bots < <(map_counts "$2" 3586)
  [ "$edited_sectors $edited_walls" = "$sectors $walls" ] ||
    fail "the game's map has $edited_sectors sectors and $edited_walls walls;" \
      "$1 has $sectors and $walls"
  [ "$edited_bots" = $((bots + ${3:-3})) ] || fail "the game's map has $edited_bots bots, not ${3:-3}"
}
