# Shared by the checks that hand our files to the real engine (tests/engine); source it after
# tests/xvfb/lib.sh. The engine's builds lie outside the project, in a folder given to each
# check; a clone without that folder skips these checks (exit 77, which CTest reports as
# skipped).

# Exits with 77 (skipped) when engine folder $1 lacks program $2.
engine_required() {
  if [ ! -x "$1/$2" ]; then
    echo "skipped: the real engine ($1/$2) is not beside the project"
    exit 77
  fi
}

# For the inner run: the launcher on the real display, and the engine as a player's machine runs
# it, but headless and sound-less, keeping its settings in work folder $1 rather than the user's
# home.
engine_environment() {
  xvfb_real_display
  mkdir -p "$1/home"
  export HOME="$1/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
}

# The engine's log in game folder $1, each line without its prefix (the time and the level, such
# as " 0.1305s INFO| ", and on Windows the date, thread and source line too), colour codes and
# CRs.
engine_log() {
  sed -e 's/\x1b\[[0-9;]*m//g' -e 's/\r$//' -e 's/^[^|]*| //' "$1/eduke32.log"
}

# Fails unless the log of game folder $1 holds a line that is exactly $2.
log_has_line() {
  engine_log "$1" | grep -qxF -- "$2" || fail "the engine's log has no line \"$2\":
$(engine_log "$1" | head -n 60)"
}

# Fails unless the engine of game folder $1 took every switch of argument line $2 (the switches
# the launcher composed, one line), loaded the add-on's archive and compiled the launcher's game
# script without an error or a warning.
check_engine_took_our_files() {
  local game=$1 args=$2 log compiled
  log_has_line "$game" "Application parameters: $args"
  log=$(engine_log "$game")
  if grep -i "ignored application parameter" <<<"$log"; then
    fail "the engine ignored the above of: $args"
  fi
  log_has_line "$game" "Loaded Zeb-Kin.grp"
  log_has_line "$game" "Using CON file zebkin.con"
  grep -q "^Compiling: zebkin.con ([0-9]* bytes)$" <<<"$log" ||
    fail "the engine did not compile zebkin.con:
$log"
  # What the compiler says, from its start to its verdict; later lines are the game's own.
  compiled=$(sed -n '/^Compiling: zebkin.con/,/^\(Compiled \|Found \)/p' <<<"$log")
  grep -q "^Compiled [0-9]* bytes in" <<<"$compiled" || fail "zebkin.con did not compile:
$compiled"
  if grep -E "^Found [0-9]+ warning|zebkin\.con:[0-9]+:" <<<"$compiled"; then
    fail "the engine found the above in zebkin.con"
  fi
}

# The windows the engine shows as its own (its message boxes): on Linux SDL titles them after the
# engine, on Windows they are the titled windows of its program. xdotool finds neither (SDL's
# title is of type UTF-8), xwininfo lists both.
engine_boxes() {
  local id
  for id in $(xwininfo -root -tree 2>/dev/null |
    grep -iE '^ *0x[0-9a-f]+ "(EDuke32[^"]*"|[^"]*": \("eduke32\.exe")' | awk '{print $1}'); do
    xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable" && echo "$id"
  done
  return 0
}

# Answers each box the engine shows, as a player would (Enter on its default button), while the
# launcher's files lie in game folder $1, that is until the game has ended and the launcher has
# cleaned up, for at most $2 tenths of a second. Prints the title of each box answered; the
# screen with the first box goes to $3 (optional).
answer_engine_boxes_while_the_game_runs() {
  local game=$1 n=$2 shot=${3:-} answered=0 box
  for _ in $(seq "$n"); do
    no_generated_files "$game" && break
    for box in $(engine_boxes); do
      [ -n "$shot" ] && [ "$answered" = 0 ] && import -window root "$shot" 2>/dev/null
      xwininfo -id "$box" 2>/dev/null | sed -n 's/^xwininfo: Window id: [^ ]* "\(.*\)"$/"\1"/p'
      xdotool windowfocus "$box" 2>/dev/null || true
      xdotool key Return 2>/dev/null || true
      answered=$((answered + 1))
      sleep 0.3
    done
    sleep 0.1
  done
  no_generated_files "$game" ||
    fail "the game still ran, or its files were left, after $((n / 10)) s: $(ls "$game")"
}

# True when X window $1 is gone or no longer shown (wine may keep a closed box's window).
is_not_shown() { ! xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }

# Waits for the launcher's box that tells why the game ended at once, keeps a picture of the
# screen with it as $1, and answers it as $2 says: "enter" (Enter), or "click" (a click on its one
# button, at the middle of its foot): wine gives the box no keys after a screenshot was taken
# while no window manager runs.
answer_early_end_box() {
  local box size
  box=$(wait_window "game ended at once" 100) || exit 1
  sleep 0.3
  import -window root "$1" 2>/dev/null || true
  if [ "$2" = enter ]; then
    xdotool windowfocus "$box" 2>/dev/null || true
    xdotool key Return
  else
    size=$(xdotool getwindowgeometry "$box" | sed -n 's/^ *Geometry: //p')
    xdotool mousemove --window "$box" $((${size%x*} / 2)) $((${size#*x} - 17)) click 1
  fi
  wait_for 50 is_not_shown "$box" || fail "the box could not be answered"
}

# Starts the launcher (the command in the arguments; its output goes to $work/output.txt), waits
# for its window and clicks LAUNCH!. Sets pid (the launcher's), win (its window) and began_ms
# (the click's time).
click_launch_in() {
  start "$@" >"$work/output.txt" 2>&1
  pid=$started
  win=$(wait_window "Zeb-Kin Setup" 300 "$pid")
  sleep 1
  began_ms=$(date +%s%3N)
  xdotool mousemove --window "$win" 100 347 click 1
}
