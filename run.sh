#!/usr/bin/env bash
# Installs what is missing, builds the program and the demo service (nothing
# else), starts the demo service on 127.0.0.1
# and runs the program against it. With a display the window opens as usual;
# without one the program runs on a private Xvfb display until its main scene is
# drawn, and a screenshot of it is saved (its path is printed).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh
cmake --preset release
cmake --build --preset release --target kavlen-qx kavlen-demo-service
if [[ -n "${DISPLAY:-}" ]]; then
  exec scripts/run-with-demo-service.sh build/release
fi
exec tests/with-xvfb.sh scripts/screenshot-main-scene.sh build/release
