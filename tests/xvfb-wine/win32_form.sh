#!/usr/bin/env bash
# The Win32 backend's own tests (tests/win32, one Windows program) under wine, with a display of
# their own: their windows are real ones.
#   win32_form.sh TESTS WINEPREFIX
set -euo pipefail
source "$(dirname "$0")/../xvfb/lib.sh"
# Room for the window at 192 dpi (818 x 770).
ZK_SCREEN="-screen 0 1280x1024x24 -noreset"

if ! xvfb_is_inner "$@"; then
  export WINEPREFIX="$2" WINEDEBUG=-all
  xvfb_run_inner "$1"
fi

wine_ready
wine "$2"
