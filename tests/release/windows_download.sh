#!/usr/bin/env bash
# The Windows download as a player meets it: a zip of zebkin-setup.exe and README.txt (CR LF
# line ends, no placeholder left), the program importing only Windows' own DLLs and carrying
# the zip's version in its version resource and manifest. Unzipped into the add-on's folder of a
# game folder whose eDuke32.exe is the Windows stand-in, it shows its window under wine and Xvfb
# and LAUNCH! starts the game.
#   windows_download.sh ZIP WINDOWS_STANDIN DEMOTOOL WORKDIR WINEPREFIX
set -euo pipefail
source "$(dirname "$0")/../xvfb/lib.sh"

# DLLs that come with every Windows: the program's own must be none but these.
windows_dlls="advapi32 comctl32 comdlg32 gdi32 kernel32 msvcrt ole32 oleaut32 shell32 shlwapi
  user32 uxtheme version"

if ! xvfb_is_inner "$@"; then
  zip=$1 standin=$2 demotool=$3
  # Wine wants absolute paths, and the game folder is compared with what Windows shows.
  work=$(realpath -m "$4") prefix=$(realpath -m "$5")
  rm -rf "$work" && mkdir -p "$work"
  version=$(basename "$zip" | sed -n 's/^zebkin-setup-\(.*\)-windows-x64\.zip$/\1/p')
  [ -n "$version" ] || fail "$zip is not named zebkin-setup-VERSION-windows-x64.zip"
  [ "$(unzip -Z1 "$zip" | sort | tr '\n' ' ')" = "README.txt zebkin-setup.exe " ] ||
    fail "the zip holds: $(unzip -Z1 "$zip" | tr '\n' ' ')"
  "$demotool" --highres --standin "$standin" "$work/Duke3D" >/dev/null
  program="$work/Duke3D/zebkin"
  unzip -q "$zip" -d "$program"
  echo "$(basename "$zip"): $(stat -c %s "$zip") bytes, the program $(stat -c %s \
    "$program/zebkin-setup.exe") bytes"

  readme="$program/README.txt"
  ! grep -qv $'\r$' "$readme" || fail "README.txt has lines without CR LF"
  grep -q '@' "$readme" && fail "README.txt has a placeholder left: $(grep '@' "$readme")"
  head -n 1 "$readme" | grep -q " $version " || fail "README.txt begins: $(head -n 1 "$readme")"

  for dll in $(x86_64-w64-mingw32-objdump -p "$program/zebkin-setup.exe" |
    sed -n 's/^\s*DLL Name: //p' | tr '[:upper:]' '[:lower:]'); do
    grep -qw "${dll%.dll}" <<<"$windows_dlls" || fail "zebkin-setup.exe needs $dll"
  done
  # The resource's texts are UTF-16; its numbers follow the fixed part's signature FEEF04BD.
  strings -el -n 3 "$program/zebkin-setup.exe" | grep -A1 -xE 'FileVersion|ProductVersion' |
    grep -vxE 'FileVersion|ProductVersion|--' | sort -u | grep -qx "$version" ||
    fail "the version resource's texts are not $version"
  numbers=$(python3 - "$program/zebkin-setup.exe" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
at = data.find(struct.pack("<I", 0xFEEF04BD))
ms, ls = struct.unpack_from("<II", data, at + 8) if at >= 0 else (0, 0)
print(f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}")
PY
)
  expected=$(echo "$version.0.0.0" | cut -d. -f1-4)
  [ "$numbers" = "$expected" ] || fail "the version resource's numbers are $numbers, not $expected"
  strings -n 8 "$program/zebkin-setup.exe" |
    grep -F "name=\"ZebKin.Setup\" version=\"$expected\"" >/dev/null ||
    fail "the manifest does not name version $expected"
  echo "zebkin-setup.exe: version $numbers in its resource and manifest, imports only Windows'" \
    "own DLLs"
  export WINEPREFIX="$prefix" WINEDEBUG=-all
  ZK_XVFB_TIMEOUT=220 xvfb_run_inner "$work"
fi

work=$2
game="$work/Duke3D"
record="$work/record"
export ZK_STANDIN_RECORD="$record"
wine_ready
start wine "$game/zebkin/zebkin-setup.exe"
pid=$started
win=$(wait_window "Zeb-Kin Setup" 300 "$pid")
sleep 1
import -window root "$work/window.png" || fail "no screenshot"
click_launch_and_wait "$win" "$record" "$game"
check_windows_game_record "$record" "$game"
echo "the zip's program under wine: the window shows, LAUNCH! started the game"
rm -rf "$work"
