#!/usr/bin/env bash
# zk-map-shot on the demo game folder: a level with fewer starts than bots asked, and a damaged
# map file, each saved as a picture of the window with the page's words printed; the game
# folder is left as it was.
#   map_shot.sh ZK_MAP_SHOT ZK_DEMO ZK_STANDIN WORK_DIR
set -euo pipefail
shot=$1 demo=$2 standin=$3 work=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work"
game="$work/Duke3D"
"$demo" --standin "$standin" "$game" >/dev/null
before=$(cd "$game" && find . -printf '%p %s %T@\n' | sort)
export QT_QPA_PLATFORM=offscreen

said=$("$shot" "$game/zebkin/zebkin-setup" --level e3l11 --bots 7 "$work/freeway.png")
expected=$'Freeway\n5 of 7 bots placed; 6 player starts, 5 for bots;\n41 monsters removed\nThe map has only 5 starts for bots.'
[ "$said" = "$expected" ] || fail "the page said: $said"
[ "$(identify -format '%wx%h' "$work/freeway.png")" = "409x385" ] || fail "no picture of the window"

printf '\x07\x00\x00\x00\x10' >"$work/short.map"  # version 7, then cut short
said=$("$shot" "$game/zebkin/zebkin-setup" --map "$work/short.map" "$work/short.png")
[ "$said" = $'short.map\nshort.map is damaged: the file is cut short.' ] ||
  fail "for a damaged map the page said: $said"

code=0
"$shot" "$game/zebkin/zebkin-setup" --level E9L1 "$work/none.png" 2>/dev/null || code=$?
[ "$code" = 2 ] && [ ! -e "$work/none.png" ] || fail "a level the window lacks gave $code"

[ "$(cd "$game" && find . -printf '%p %s %T@\n' | sort)" = "$before" ] ||
  fail "the game folder changed"
echo "zk-map-shot: the page's words and a picture for a level and a damaged map; nothing written"
rm -rf "$work"
