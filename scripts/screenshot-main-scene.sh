#!/usr/bin/env bash
# On a display without a user (run.sh under Xvfb): runs the program against the
# demo web service until its main scene has played a few seconds, saves a
# screenshot of its window and closes it in order.
# Usage: screenshot-main-scene.sh BUILD_DIR [SECONDS]
# SECONDS (default 180) bounds the wait for the main scene.
set -euo pipefail
build_dir="$(cd "${1:?build folder}" && pwd)"
limit="${2:-180}"
shot="$build_dir/run/main-scene.png"
log="$build_dir/run/program.log"
# Screen numbers as the program's frame-timing lines print them.
play_screen=4
# The planets start on one line from the centre and fan out as they orbit at
# their own speeds: ten seconds of play (update steps of 1/60 s) show it.
play_seconds=10
play_limit=120
export KAVLEN_FATAL_NO_DIALOG=1
# Every 5 frames the program prints the screen on top and the update steps it
# ran: that tells when the main scene came and how long it has played.
export KAVLEN_FRAME_TIMING=5
mkdir -p "$build_dir/run"
rm -f "$shot"

scripts/run-with-demo-service.sh "$build_dir" > "$log" 2>&1 &
runner=$!
echo "no display: the program runs on a private Xvfb display; its output goes to $log"

played_steps() {
  sed -n "s/^frame timing: screen $play_screen, [0-9]* frames, \([0-9]*\) update steps:.*/\1/p" "$log" 2>/dev/null |
    awk '{ steps += $1 } END { print steps + 0 }'
}
main_scene_shown() { (($(played_steps) > 0)); }
orbits_spread() { (($(played_steps) >= 60 * play_seconds)); }

# Waits until TEST passes, at most SECONDS; ends the script when the program
# ends first or the time runs out.
wait_for() {
  local test="$1" limit="$2" what="$3"
  echo "waiting up to $limit s for $what..."
  local deadline=$((SECONDS + limit))
  until "$test"; do
    if ! kill -0 "$runner" 2>/dev/null; then
      echo "the program ended before $what; see $log" >&2
      exit 1
    fi
    if ((SECONDS >= deadline)); then
      echo "no $what within $limit s; see $log" >&2
      # The program and the service are the runner's children; SIGTERM closes the program in order.
      pkill -TERM -P "$runner" || true
      wait "$runner" || true
      exit 1
    fi
    sleep 0.2
  done
}
wait_for main_scene_shown "$limit" "the main scene (logon, table of contents, first data set)"
wait_for orbits_spread "$play_limit" "$play_seconds s of its play"

window="$(xdotool search --name '^Kavlen-qx$' | head -n 1)"
import -window root -crop 1024x768+0+0 +repage "$shot"
# SIGTERM takes the program's orderly shutdown, as closing the window does.
kill -TERM "$(xdotool getwindowpid "$window")"
wait "$runner" || true
echo "screenshot of the main scene: $shot"
