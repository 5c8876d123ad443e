#!/usr/bin/env bash
# Starts the demo web service on 127.0.0.1 with a fresh account and content key,
# then runs the program against it. Usage: run-with-demo-service.sh BUILD_DIR
# The program runs in BUILD_DIR/run, where it keeps its Config.txt.
set -euo pipefail
build_dir="$(cd "${1:?build folder}" && pwd)"
service="$build_dir/tools/demo_service/kavlen-demo-service"
program="$build_dir/kavlen-qx"

# A new account and key for every run: nothing secret is kept anywhere.
random_text() { head -c 48 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c "$1"; }
export KAVLEN_USERNAME="demo$(random_text 8)"
export KAVLEN_PASSWORD="$(random_text 16)"
export KAVLEN_CONTENT_KEY="$(random_text 32)"
export KAVLEN_COMPANY="${KAVLEN_COMPANY:-VELTRANO}"

mkdir -p "$build_dir/run"
ports="$(mktemp)"
"$service" --port 0 --control-port 0 --log-file "$build_dir/run/demo-service.log" > "$ports" &
service_pid=$!
trap 'kill "$service_pid" 2>/dev/null || true; rm -f "$ports"' EXIT
for _ in $(seq 100); do
  grep -q '^control-port ' "$ports" && break
  sleep 0.1
done
port="$(sed -n 's/^port //p' "$ports")"
[[ -n "$port" ]] || { echo "the demo web service did not start" >&2; exit 1; }
echo "demo web service on 127.0.0.1:$port (control port $(sed -n 's/^control-port //p' "$ports"))"

export KAVLEN_URL_BASE="http://127.0.0.1:$port/"
cd "$build_dir/run"
echo "starting the program in $build_dir/run: it logs on, loads the first data set and then shows the main scene"
"$program"
