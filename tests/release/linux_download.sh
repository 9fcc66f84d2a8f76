#!/usr/bin/env bash
# The Linux download as a player meets it on a desktop without Qt: at most 25 MB, one folder
# zebkin-setup/ whose contents go into the add-on's folder of a game folder. Started inside
# bubblewrap with the system's Qt, ICU and every other library that the download brings
# hidden (bound to /dev/null) and Qt's plugin folder empty: ldd finds everything, each
# library the download brings from the download itself, and under Xvfb the window shows and
# LAUNCH! starts the stand-in game with the four files ready.
#   linux_download.sh ARCHIVE STANDIN DEMOTOOL WORKDIR
# STANDIN is a stand-in game that needs no Qt (the core build's).
set -euo pipefail
source "$(dirname "$0")/../xvfb/lib.sh"

system_libs=/usr/lib/x86_64-linux-gnu

# Runs a command as on a machine without Qt. The program's folder is $program.
without_qt() {
  local hide=(--tmpfs "$system_libs/qt6") f name
  for f in "$system_libs"/lib{Qt6,icu,double-conversion,b2,pcre2-16,md4c}*; do
    [ -f "$f" ] && [ ! -L "$f" ] && hide+=(--ro-bind /dev/null "$f")
  done
  # Whatever else the download brings: a copy of the system's would hide a missing RPATH.
  for name in "$program"/lib/*; do
    name=${name##*/}
    for f in "$system_libs/${name%%.so*}".so*; do
      [ -f "$f" ] && [ ! -L "$f" ] && hide+=(--ro-bind /dev/null "$f")
    done
  done
  bwrap --dev-bind / / "${hide[@]}" --die-with-parent --unsetenv LD_LIBRARY_PATH \
    --unsetenv QT_PLUGIN_PATH --unsetenv QT_QPA_PLATFORM --unsetenv WAYLAND_DISPLAY "$@"
}

if ! xvfb_is_inner "$@"; then
  archive=$1 standin=$2 demotool=$3 work=$(realpath -m "$4")
  rm -rf "$work" && mkdir -p "$work"
  size=$(stat -c %s "$archive")
  [ "$size" -le $((25 * 1024 * 1024)) ] || fail "$archive is $size bytes, more than 25 MB"
  tar -xJf "$archive" -C "$work"
  [ "$(ls "$work")" = zebkin-setup ] || fail "the archive holds: $(ls "$work")"
  echo "$(basename "$archive"): $size bytes, $(du -sb "$work/zebkin-setup" | cut -f1) unpacked"
  readme="$work/zebkin-setup/README.txt"
  grep -q '@' "$readme" && fail "README.txt has a placeholder left: $(grep '@' "$readme")"
  "$demotool" --highres --standin "$standin" "$work/Duke3D" >/dev/null
  cp -r "$work/zebkin-setup/." "$work/Duke3D/zebkin/"
  program="$work/Duke3D/zebkin"

  without_qt test ! -s "$(readlink -f "$system_libs/libQt6Core.so.6")" ||
    fail "the sandbox does not hide the system's Qt"
  # The plugin is loaded by the program, whose RPATH then serves it too.
  found=$(without_qt ldd "$program/zebkin-setup" &&
    without_qt env LD_LIBRARY_PATH="$program/lib" ldd "$program/plugins/platforms/libqxcb.so") ||
    fail "ldd without Qt: $found"
  if grep -q 'not found' <<<"$found"; then fail "ldd without Qt: $(grep 'not found' <<<"$found")"; fi
  ours="" theirs=""
  while read -r name path; do
    if [ "$path" = "$program/lib/$name" ]; then
      ours+=" $name"
    elif [ -e "$program/lib/$name" ]; then
      fail "$name came from $path, not from the download"
    else
      theirs+=" $name"
    fi
  done < <(sed -n 's/^\t\(\S*\) => \(\S*\) .*/\1 \2/p' <<<"$found" | sort -u)
  echo "ldd without Qt, from the download:$ours"
  echo "ldd without Qt, from the system:$theirs"
  xvfb_run_inner "$work"
fi

work=$2
game="$work/Duke3D"
program="$game/zebkin"
record="$work/record"
export ZK_STANDIN_RECORD="$record"

start without_qt "$program/zebkin-setup"
pid=$started
win=$(wait_window "Zeb-Kin Setup" 150 "$pid")
sleep 1
import -window root "$work/window.png" || fail "no screenshot"
click_launch_and_wait "$win" "$record" "$game"
[ "$(cat "$record/program.txt")" = "$game/eDuke32.exe" ] ||
  fail "started $(cat "$record/program.txt")"
seen=$(ls "$record/files" | sort | tr '\n' ' ')
[ "$seen" = "Zeb-Kin.grp Zeb-Kin.map zebkin.con zebkin.def " ] || fail "the game saw: $seen"
kill -0 "$pid" 2>/dev/null || fail "the launcher ended with the game"
echo "the download without Qt: the window shows, LAUNCH! started the game in $game"
rm -rf "$work"
