#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test
# (unit, gl and e2e under Xvfb, fuzz corpus replay), then the feed-thread
# tests under ThreadSanitizer (label tsan, a small build of its own).
# Options pass to ctest; the ThreadSanitizer run happens without options or
# with a label option naming tsan.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh
cmake --preset dev
cmake --build --preset dev
ctest --preset dev -j "$(nproc)" "$@"
if [[ $# -eq 0 || " $* " == *" tsan "* ]]; then
  cmake --preset tsan
  cmake --build --preset tsan
  ctest --preset tsan
fi
