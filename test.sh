#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test
# (unit, gl and e2e under Xvfb, fuzz corpus replay).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh
cmake --preset dev
cmake --build --preset dev
ctest --preset dev -j "$(nproc)" "$@"
