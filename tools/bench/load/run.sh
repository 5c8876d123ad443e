#!/usr/bin/env bash
# Builds the load benchmark optimised and runs it on a private Xvfb display.
# Usage: run.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/../../.."
cmake --preset release >/dev/null
cmake --build --preset release --target load_bench
tests/with-xvfb.sh build/release/tools/bench/load/load_bench "$@"
