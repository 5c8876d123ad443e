#!/usr/bin/env bash
# Builds the search benchmark optimised and runs it on a private Xvfb display.
# Usage: run.sh [runs per keystroke]
set -euo pipefail
cd "$(dirname "$0")/../../.."
cmake --preset release >/dev/null
cmake --build --preset release --target search_bench
KAVLEN_FATAL_NO_DIALOG=1 tests/with-xvfb.sh build/release/tools/bench/search/search_bench "$@"
