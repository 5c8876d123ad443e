#!/usr/bin/env bash
# Runs a command on a private Xvfb display (1280x1024, 24 bits), so that tests
# that open windows can run side by side. Usage: with-xvfb.sh COMMAND [ARGS...]
set -euo pipefail
# Listing a suite's cases (ctest's test discovery) opens no window.
[[ " $* " == *" --gtest_list_tests "* ]] && exec "$@"
# SDL's X11 message boxes draw with X core fonts: without them a box cannot
# show and counts as Cancel. The misc fonts of xfonts-base serve them.
core_fonts=/usr/share/fonts/X11/misc
[[ -e "$core_fonts/fonts.dir" ]] ||
  echo "with-xvfb.sh: no X core fonts in $core_fonts (package xfonts-base): message boxes cannot show" >&2
folder="$(mktemp -d)"
mkfifo "$folder/display"
# With -displayfd Xvfb takes the first display whose socket it can bind (a
# bind is exclusive) and writes its number to fd 3: any number of these can
# start at once.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -fp "$core_fonts,built-ins" 3>"$folder/display" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$folder"' EXIT
read -r -t 120 display < "$folder/display" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
export LIBGL_ALWAYS_SOFTWARE=1
"$@"
