#!/usr/bin/env bash
# Builds the render benchmark optimised and runs it on a private Xvfb screen of
# 1024x768 with Mesa's llvmpipe. Usage: run.sh [frames per measurement]
set -euo pipefail
cd "$(dirname "$0")/../../.."
cmake --preset release >/dev/null
cmake --build --preset release --target render_bench
fifo="$(mktemp -u)"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r -t 30 display < "$fifo" || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$display" LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe build/release/tools/bench/render/render_bench "$@"
