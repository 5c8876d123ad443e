#!/usr/bin/env bash
# Installs what is missing, builds, starts the demo web service on 127.0.0.1
# and runs the program against it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh
cmake --preset release
cmake --build --preset release
exec scripts/run-with-demo-service.sh build/release
