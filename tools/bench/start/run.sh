#!/usr/bin/env bash
# Builds the start benchmark optimised and runs it on a private Xvfb display.
# Usage: run.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/../../.."
cmake --preset release >/dev/null
cmake --build --preset release --target start_bench start_probe
tests/with-xvfb.sh build/release/tools/bench/start/start_bench "$@"
