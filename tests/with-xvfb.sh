#!/usr/bin/env bash
# Runs a command on a private Xvfb display (1280x1024, 24 bits), so that tests
# that open windows can run side by side. Usage: with-xvfb.sh COMMAND [ARGS...]
set -euo pipefail
fifo="$(mktemp -u)"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r -t 120 display < "$fifo" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
export LIBGL_ALWAYS_SOFTWARE=1
"$@"
