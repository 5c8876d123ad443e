#!/usr/bin/env bash
# Builds the feed soak run optimised and runs it against a fresh demo service
# on a private Xvfb display. Usage: run.sh [seconds, default 600] [sample seconds, default 10]
set -euo pipefail
cd "$(dirname "$0")/../../.."
cmake --preset release >/dev/null
cmake --build --preset release --target feed_soak kavlen-demo-service
KAVLEN_DEMO_SERVICE="$PWD/build/release/tools/demo_service/kavlen-demo-service" KAVLEN_FATAL_NO_DIALOG=1 \
  tests/with-xvfb.sh build/release/tools/bench/feeds/feed_soak "$@"
