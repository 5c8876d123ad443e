#!/usr/bin/env bash
# Frame time of the real program's play screen with the demo service's
# 500-stock (--stocks-extra 500) and 5,000-stock (benchmark5000) data sets,
# against two floors: the program's own, which draws the frame's own scene
# quads (the orbit picture and the planets as they stand) as one vertex array
# per draw state right before each frame (KAVLEN_FRAME_TIMING says how), and
# the batched floor that tools/bench/render measures in the same run on its
# own scene of smaller planets. The 50-stock set (techleaders) shows the
# screen's cost besides the planets.
# A frame is one update step and one drawing, as at 60 frames a second. The
# planets start side by side on the x axis and spread round the centre over
# the first minute, so later reports draw a wider scene.
# The table of contents is served with the chosen data set in the place of the
# one the program opens first, so the service sends it as it sends any data
# set. The program prints its frame timing (KAVLEN_FRAME_TIMING); the first
# report on the play screen is dropped (warm-up), the median of the others
# taken. Peak resident memory is the program's VmHWM once the reports are in.
# Runs on a display (run.sh gives it a private Xvfb). With PLAY_PERF=1 in the
# environment, perf records the program's play screen with call graphs into
# BUILD_DIR/play-perf-<stocks>.data.
# Usage: play_frames.sh BUILD_DIR [frames per report] [reports]
set -euo pipefail
build_dir="$(cd "${1:?build folder}" && pwd)"
frames="${2:-120}"
reports="${3:-6}"
service="$build_dir/tools/demo_service/kavlen-demo-service"
program="$build_dir/kavlen-qx"
play_screen=4
work="$(mktemp -d)"
service_pid=""
cleanup() {
  [[ -n "$service_pid" ]] && kill "$service_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A throwaway account and key; nothing secret is printed or passed on a command line.
random_text() { head -c 48 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c "$1"; }
export KAVLEN_USERNAME="bench$(random_text 8)"
export KAVLEN_PASSWORD="$(random_text 16)"
export KAVLEN_CONTENT_KEY="$(random_text 32)"
export KAVLEN_COMPANY=VELTRANO
export KAVLEN_FATAL_NO_DIALOG=1

"$service" --port 0 --control-port 0 --stocks-extra 500 --log-file "$work/service.log" > "$work/ports" &
service_pid=$!
for _ in $(seq 100); do
  grep -q '^control-port ' "$work/ports" && break
  sleep 0.1
done
port="$(sed -n 's/^port //p' "$work/ports")"
control="$(sed -n 's/^control-port //p' "$work/ports")"
[[ -n "$port" && -n "$control" ]] || { echo "the demo service did not start" >&2; exit 1; }
api="http://127.0.0.1:$port/tavoro-sarvane-api"

# curl reads the address from standard input, so the password stays off the command line.
fetch() { printf 'url = "%s"\n' "$1" | curl -sf -K -; }
token="$(fetch "$api/service/GenLogonToken?username=$KAVLEN_USERNAME&password=$KAVLEN_PASSWORD&company=$KAVLEN_COMPANY" |
  sed -n 's/.*"token":"\([0-9a-fA-F]*\)".*/\1/p')"
[[ -n "$token" ]] || { echo "no logon at the demo service" >&2; exit 1; }
fetch "$api/data/toc_win_e.json?token=$token" > "$work/toc.json"
grep -q '"HKMAINBOARD"' "$work/toc.json" || { echo "the table of contents lacks HKMAINBOARD" >&2; exit 1; }

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "nan" }'; }

# Runs the program with data set NAME (as the table of contents spells it)
# opened first; prints "update render swap floor peak_kib" (medians, ms).
measure_data_set() {
  local name="$1" toc="$work/toc-$1.json" run="$work/run-$1" log="$work/program-$1.log"
  sed -e "s/\"HKMAINBOARD\"/\"@FIRST@\"/" -e "s/\"$name\"/\"HKMAINBOARD\"/" -e "s/\"@FIRST@\"/\"$name\"/" \
    "$work/toc.json" > "$toc"
  curl -sf "http://127.0.0.1:$control/fault?path=data/toc_win_e.json&mode=document&file=$toc" > /dev/null
  mkdir -p "$run"
  (cd "$run" && KAVLEN_URL_BASE="http://127.0.0.1:$port/" KAVLEN_FRAME_TIMING="$frames" exec "$program") > "$log" 2>&1 &
  local pid=$! waited=0 perf_pid=""
  while (( $(grep -c "^frame timing: screen $play_screen," "$log" || true) < reports + 1 )); do
    if ! kill -0 "$pid" 2>/dev/null || (( waited > 6000 )); then
      echo "the program did not reach $reports reports on the play screen; its output:" >&2
      tail -n 20 "$log" >&2
      kill -TERM "$pid" 2>/dev/null || true
      return 1
    fi
    if [[ "${PLAY_PERF:-}" == 1 && -z "$perf_pid" ]] && grep -q "^frame timing: screen $play_screen," "$log"; then
      perf record -g -o "$build_dir/play-perf-$1.data" -p "$pid" > /dev/null 2>&1 &
      perf_pid=$!
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  if [[ -n "$perf_pid" ]]; then
    kill -INT "$perf_pid"
    wait "$perf_pid" || true
  fi
  local peak
  peak="$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status")"
  kill -TERM "$pid"
  wait "$pid" || true
  grep -q "data/$(echo "$name" | tr 'A-Z' 'a-z').json" "$work/service.log" ||
    { echo "the program did not load $name" >&2; return 1; }
  local lines
  lines="$(grep "^frame timing: screen $play_screen," "$log" | tail -n "$reports")"
  echo "$(sed 's/.*update \([0-9.]*\) ms\/step.*/\1/' <<< "$lines" | median)" \
    "$(sed 's/.*render \([0-9.]*\) ms\/frame.*/\1/' <<< "$lines" | median)" \
    "$(sed 's/.*swap \([0-9.]*\) ms\/frame.*/\1/' <<< "$lines" | median)" \
    "$(sed 's/.*floor \([0-9.]*\) ms\/frame.*/\1/' <<< "$lines" | median)" "$peak"
}

# The 50-stock set shows what the screen costs besides the planets.
names=(TECHLEADERS EXTRA BENCHMARK5000)
stocks=(50 500 5000)
results=()
for name in "${names[@]}"; do
  results+=("$(measure_data_set "$name")")
done
"$build_dir/tools/bench/render/render_bench" 200 > "$work/render.txt"
floor_500="$(sed -n 's/^ *floor *\([0-9.]*\) ms\/frame.*/\1/p' "$work/render.txt" | sed -n 1p)"
floor_5000="$(sed -n 's/^ *floor *\([0-9.]*\) ms\/frame.*/\1/p' "$work/render.txt" | sed -n 2p)"
echo "play screen of the real program, Release; $(sed -n 's/^renderer: //p' "$work/render.txt");" \
  "medians of $reports reports of $frames frames each"
for i in "${!names[@]}"; do
  read -r update render swap own peak <<< "${results[$i]}"
  awk -v n="${stocks[$i]}" -v u="$update" -v r="$render" -v s="$swap" -v o="$own" -v p="$peak" \
    -v f500="$floor_500" -v f5000="$floor_5000" 'BEGIN {
    frame = u + r
    printf "%5d stocks: update %.3f ms/step (%.3f us/stock), render %.3f ms/frame, frame %.3f ms" \
      " (update %.0f%%, render %.0f%%)\n", n, u, 1000 * u / n, r, frame, 100 * u / frame, 100 * r / frame
    printf "              own floor (this frame'"'"'s scene quads, batched) %.3f ms -> frame / own floor %.3f%s\n",
      o, frame / o, n == 5000 ? " (goal <= 1.25)" : ""
    if (n == 500 || n == 5000) {
      f = n == 500 ? f500 : f5000
      printf "              render benchmark floor (its smaller planets) %.3f ms -> frame / that floor %.3f\n",
        f, frame / f
    }
    printf "              swap to Xvfb %.3f ms/frame (not counted); peak resident memory %.1f MB%s\n",
      s, p * 1.024 / 1000, n == 5000 ? " (goal <= 150 MB)" : ""
  }'
done
