#!/usr/bin/env bash
# Builds the program, the demo service and the render benchmark optimised and
# measures the real program's play screen on a private Xvfb display with Mesa's
# llvmpipe (play_frames.sh says what and how).
# Usage: run.sh [frames per report] [reports per data set]
set -euo pipefail
cd "$(dirname "$0")/../../.."
cmake --preset release >/dev/null
cmake --build --preset release --target kavlen-qx kavlen-demo-service render_bench
GALLIUM_DRIVER=llvmpipe tests/with-xvfb.sh tools/bench/play/play_frames.sh build/release "$@"
