#!/usr/bin/env bash
# Builds the orbit interaction benchmark and the demo service optimised and
# runs the benchmark on a private Xvfb display. Usage: run.sh [runs per figure]
set -euo pipefail
cd "$(dirname "$0")/../../.."
cmake --preset release >/dev/null
cmake --build --preset release --target orbit_interaction_bench kavlen-demo-service
KAVLEN_DEMO_SERVICE=build/release/tools/demo_service/kavlen-demo-service \
  tests/with-xvfb.sh build/release/tools/bench/orbit_interaction/orbit_interaction_bench "$@"
