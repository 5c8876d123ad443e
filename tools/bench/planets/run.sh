#!/usr/bin/env bash
# Builds the planet benchmark optimised and runs it on a private Xvfb display.
# Usage: run.sh [runs per size]
set -euo pipefail
cd "$(dirname "$0")/../../.."
cmake --preset release >/dev/null
cmake --build --preset release --target planets_bench
tests/with-xvfb.sh build/release/tools/bench/planets/planets_bench "$@"
