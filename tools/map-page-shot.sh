#!/usr/bin/env bash
# Saves a picture of the launcher's map page for a map file or a level of a game folder, and
# prints what the page says:
#
#   bash tools/map-page-shot.sh MAP_FILE [BOTS] [OUT.png]
#   bash tools/map-page-shot.sh GAME_FOLDER [EnLm | MAP_IN_FOLDER] [BOTS] [OUT.png]
#
# MAP_IN_FOLDER is a user map's path below the game folder (maps/dm.map): the page's list then
# shows it picked among the folder's levels and maps.
# A game folder is only read: the launcher is placed in a folder of links to its files under
# build/map-page-shot/, so nothing is written beside the game. A map file is shown as a user
# map in the demo game folder. The picture goes to build/map-page.png unless OUT.png is given.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { sed -n 4,5p "$0" | sed 's/^# *//' >&2; exit 2; }
source=$(realpath "$1")
shift
bash tools/ensure-packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target zk-map-shot zk-demo zk-standin >/dev/null

work="$PWD/build/map-page-shot"
rm -rf "$work"
mkdir -p "$work/Duke3D"
choice=()
if [ -d "$source" ]; then
  for entry in "$source"/*; do ln -s "$entry" "$work/Duke3D/"; done
  level=E1L1
  if [[ ${1:-} =~ ^[Ee][0-9]+[Ll][0-9]+$ ]]; then level=$1; shift; fi
  choice=(--level "$level")
  if [[ ${1:-} == *.[Mm][Aa][Pp] && -f "$source/$1" ]]; then
    choice=(--map "$work/Duke3D/$1")
    shift
  fi
else
  ./build/tools/zk-demo --standin build/tools/zk-standin "$work/Duke3D" >/dev/null
  choice=(--map "$source")
fi
# The launcher's own folder, one below the game folder as it is installed.
launcher="$work/Duke3D/zk-map-shot/zebkin-setup"
mkdir -p "$(dirname "$launcher")"
bots=()
if [[ ${1:-} =~ ^[0-9]+$ ]]; then bots=(--bots "$1"); shift; fi
out=$(realpath -m "${1:-build/map-page.png}")
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
  ./build/tools/zk-map-shot "$launcher" "${choice[@]}" "${bots[@]}" "$out"
echo "picture: $out"
