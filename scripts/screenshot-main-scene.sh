#!/usr/bin/env bash
# On a display without a user (run.sh under Xvfb): runs the program against the
# demo web service for about 20 seconds, saves a screenshot of its window and
# closes it in order. Usage: screenshot-main-scene.sh BUILD_DIR
set -euo pipefail
build_dir="$(cd "${1:?build folder}" && pwd)"
shot="$build_dir/run/main-scene.png"
export KAVLEN_FATAL_NO_DIALOG=1
mkdir -p "$build_dir/run"
rm -f "$shot"

scripts/run-with-demo-service.sh "$build_dir" > "$build_dir/run/program.log" 2>&1 &
runner=$!
sleep 20
if window="$(xdotool search --name '^Kavlen-qx$' 2>/dev/null | head -n 1)" && [[ -n "$window" ]]; then
  import -window root -crop 1024x768+0+0 +repage "$shot"
  # SIGTERM takes the program's orderly shutdown, as closing the window does.
  kill -TERM "$(xdotool getwindowpid "$window")"
fi
wait "$runner" || true
if [[ -f "$shot" ]]; then
  echo "screenshot of the main scene: $shot"
else
  echo "the program's window did not appear; see $build_dir/run/program.log" >&2
  exit 1
fi
