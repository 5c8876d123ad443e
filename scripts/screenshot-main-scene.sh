#!/usr/bin/env bash
# On a display without a user (run.sh under Xvfb): runs the program against the
# demo web service until its main scene is drawn, saves a screenshot of its window
# and closes it in order. Usage: screenshot-main-scene.sh BUILD_DIR [SECONDS]
# SECONDS (default 180) bounds the wait for the main scene.
set -euo pipefail
build_dir="$(cd "${1:?build folder}" && pwd)"
limit="${2:-180}"
shot="$build_dir/run/main-scene.png"
log="$build_dir/run/program.log"
# Screen numbers as the program's frame-timing lines print them.
play_screen=4
export KAVLEN_FATAL_NO_DIALOG=1
# Every 5 frames the program prints the screen on top: that tells when the main scene is drawn.
export KAVLEN_FRAME_TIMING=5
mkdir -p "$build_dir/run"
rm -f "$shot"

scripts/run-with-demo-service.sh "$build_dir" > "$log" 2>&1 &
runner=$!
echo "no display: the program runs on a private Xvfb display; its output goes to $log"
echo "waiting up to $limit s for the main scene (logon, table of contents, first data set)..."

main_scene_lines() { grep -c "^frame timing: screen $play_screen," "$log" 2>/dev/null || true; }
deadline=$((SECONDS + limit))
# Two reports of the main scene: the second covers frames drawn wholly after it came up.
until (($(main_scene_lines) >= 2)); do
  if ! kill -0 "$runner" 2>/dev/null; then
    echo "the program ended before its main scene was drawn; see $log" >&2
    exit 1
  fi
  if ((SECONDS >= deadline)); then
    echo "the main scene did not appear within $limit s; see $log" >&2
    # The program and the service are the runner's children; SIGTERM closes the program in order.
    pkill -TERM -P "$runner" || true
    wait "$runner" || true
    exit 1
  fi
  sleep 0.2
done

window="$(xdotool search --name '^Kavlen-qx$' | head -n 1)"
import -window root -crop 1024x768+0+0 +repage "$shot"
# SIGTERM takes the program's orderly shutdown, as closing the window does.
kill -TERM "$(xdotool getwindowpid "$window")"
wait "$runner" || true
echo "screenshot of the main scene: $shot"
