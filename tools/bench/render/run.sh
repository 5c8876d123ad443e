#!/usr/bin/env bash
# Builds the render benchmark optimised and runs it on a private Xvfb display
# with Mesa's llvmpipe. Usage: run.sh [frames per measurement]
set -euo pipefail
cd "$(dirname "$0")/../../.."
cmake --preset release >/dev/null
cmake --build --preset release --target render_bench
GALLIUM_DRIVER=llvmpipe tests/with-xvfb.sh build/release/tools/bench/render/render_bench "$@"
