#!/usr/bin/env bash
# Builds the picture benchmark optimised and runs it (no display needed).
# Usage: run.sh [runs per picture] [text: only the pictures whose description holds it]
set -euo pipefail
cd "$(dirname "$0")/../../.."
cmake --preset release >/dev/null
cmake --build --preset release --target picture_decode_bench
build/release/tools/bench/pictures/picture_decode_bench "$@"
