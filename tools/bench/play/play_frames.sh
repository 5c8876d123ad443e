#!/usr/bin/env bash
# Frame time of the real program's play screen with the demo service's
# 500-stock (--stocks-extra 500) and 5,000-stock (benchmark5000) data sets,
# against three floors: the program's own, which draws the frame's own scene
# quads (the orbit picture and the planets as they stand) as one vertex array
# per draw state right before each frame (KAVLEN_FRAME_TIMING says how); the
# same with the 2-D overlay's quads drawn over them batched as well, which a
# frame can reach, since it draws them too; and the batched floor that
# tools/bench/render measures in the same run on its own scene of smaller
# planets. The 50-stock set (techleaders) shows the screen's cost besides the
# planets.
# A frame is the update steps the loop ran before it (the frame timing counts
# them: a slow frame is followed by more than one) and one drawing. The
# planets start side by side on the x axis and spread round the centre over
# the first minute, so later reports draw a wider scene.
# The table of contents is served with the chosen data set in the place of the
# one the program opens first, so the service sends it as it sends any data
# set. The program prints its frame timing (KAVLEN_FRAME_TIMING); the first
# report on the play screen is dropped (warm-up), the median of the others
# taken. Peak resident memory (VmHWM) comes from a second run without frame
# timing, which the floor's copies of the scene would swell, stopped as long
# after the data set was read as the timed run took; the timed run's peak is
# shown beside it.
# With PLAY_COMPARE=OLD_BUILD_DIR in the environment the program of that build
# is measured too, alternating with this one (old, new, old, ...) for
# PLAY_ROUNDS rounds (default 3) per data set, so that the load of the machine
# weighs on both alike; each build's figures are the medians of its rounds
# (nan for a floor its frame timing does not print).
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
old_program=""
if [[ -n "${PLAY_COMPARE:-}" ]]; then
  old_program="$(cd "$PLAY_COMPARE" && pwd)/kavlen-qx"
  [[ -x "$old_program" ]] || { echo "no program at $old_program" >&2; exit 1; }
fi
rounds="${PLAY_ROUNDS:-3}"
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

# Serves the table of contents with data set NAME (as it spells it) in the
# place of the one the program opens first.
serve_first() {
  local name="$1" toc="$work/toc-$1.json"
  sed -e "s/\"HKMAINBOARD\"/\"@FIRST@\"/" -e "s/\"$name\"/\"HKMAINBOARD\"/" -e "s/\"@FIRST@\"/\"$name\"/" \
    "$work/toc.json" > "$toc"
  curl -sf "http://127.0.0.1:$control/fault?path=data/toc_win_e.json&mode=document&file=$toc" > /dev/null
}

# Starts PROGRAM in folder RUN with its output to LOG and frame timing
# FRAMES (0: none); sets `pid`.
start_program() {
  local program="$1" run="$2" log="$3" timing="$4"
  mkdir -p "$run"
  # Made before the program starts, so that the waits read a log from the first look.
  : > "$log"
  if (( timing > 0 )); then
    (cd "$run" && KAVLEN_URL_BASE="http://127.0.0.1:$port/" KAVLEN_FRAME_TIMING="$timing" exec "$program") > "$log" 2>&1 &
  else
    (cd "$run" && KAVLEN_URL_BASE="http://127.0.0.1:$port/" exec "$program") > "$log" 2>&1 &
  fi
  pid=$!
}

# The program's peak resident memory in KiB; then ends it.
peak_and_stop() {
  local peak
  peak="$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status")"
  kill -TERM "$pid"
  wait "$pid" || true
  echo "$peak"
}

# Runs PROGRAM with data set NAME opened first and frame timing on; prints
# "update render swap floor floor_with_overlay steps_per_frame peak_kib seconds" (medians, ms;
# seconds from the data set's parse to the last report).
measure_timed() {
  local name="$1" program="$2" run="$work/run-$1" log="$work/program-$1.log"
  serve_first "$name"
  start_program "$program" "$run" "$log" "$frames"
  local waited=0 perf_pid="" parsed_at="" now
  while (( $(grep -cs "^frame timing: screen $play_screen," "$log" || true) < reports + 1 )); do
    if ! kill -0 "$pid" 2>/dev/null || (( waited > 6000 )); then
      echo "the program did not reach $reports reports on the play screen; its output:" >&2
      tail -n 20 "$log" >&2
      kill -TERM "$pid" 2>/dev/null || true
      return 1
    fi
    if [[ -z "$parsed_at" ]] && grep -qs "^Time to CustomParse" "$log"; then parsed_at="$(date +%s.%N)"; fi
    if [[ "${PLAY_PERF:-}" == 1 && -z "$perf_pid" ]] && grep -q "^frame timing: screen $play_screen," "$log"; then
      perf record -g -o "$build_dir/play-perf-$1.data" -p "$pid" > /dev/null 2>&1 &
      perf_pid=$!
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  now="$(date +%s.%N)"
  if [[ -n "$perf_pid" ]]; then
    kill -INT "$perf_pid"
    wait "$perf_pid" || true
  fi
  local peak
  peak="$(peak_and_stop)"
  grep -q "data/$(echo "$name" | tr 'A-Z' 'a-z').json" "$work/service.log" ||
    { echo "the program did not load $name" >&2; return 1; }
  local lines
  lines="$(grep "^frame timing: screen $play_screen," "$log" | tail -n "$reports")"
  echo "$(sed 's/.*update \([0-9.]*\) ms\/step.*/\1/' <<< "$lines" | median)" \
    "$(sed 's/.*render \([0-9.]*\) ms\/frame.*/\1/' <<< "$lines" | median)" \
    "$(sed 's/.*swap \([0-9.]*\) ms\/frame.*/\1/' <<< "$lines" | median)" \
    "$(sed 's/.*floor \([0-9.]*\) ms\/frame.*/\1/' <<< "$lines" | median)" \
    "$(sed -n 's/.*floor with overlay \([0-9.]*\) ms\/frame.*/\1/p' <<< "$lines" | median)" \
    "$(sed 's/.*, \([0-9]*\) frames, \([0-9]*\) update steps.*/\2 \1/' <<< "$lines" | awk '{ print $1 / $2 }' | median)" \
    "$peak" "$(awk -v a="${parsed_at:-$now}" -v b="$now" 'BEGIN { print b - a }')"
}

# Runs PROGRAM with data set NAME opened first and no frame timing for SECONDS
# after the data set's parse; prints its peak resident memory in KiB.
measure_untimed_peak() {
  local name="$1" program="$2" seconds="$3" run="$work/run-$1-untimed" log="$work/program-$1-untimed.log"
  serve_first "$name"
  start_program "$program" "$run" "$log" 0
  local waited=0
  until grep -qs "^Time to CustomParse" "$log"; do
    if ! kill -0 "$pid" 2>/dev/null || (( waited > 6000 )); then
      echo "the program did not read $name; its output:" >&2
      tail -n 20 "$log" >&2
      kill -TERM "$pid" 2>/dev/null || true
      return 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  sleep "$seconds"
  peak_and_stop
}

# One timed and one untimed run of PROGRAM with data set NAME; prints
# "update render swap floor floor_with_overlay steps_per_frame peak_kib_timed peak_kib_untimed".
measure_data_set() {
  local timed peak
  timed="$(measure_timed "$1" "$2")" || return 1
  read -r -a figures <<< "$timed"
  peak="$(measure_untimed_peak "$1" "$2" "${figures[7]}")" || return 1
  echo "${figures[@]:0:7} $peak"
}

# Medians, field by field, of the lines on standard input.
median_fields() {
  local lines count i fields=()
  lines="$(cat)"
  count="$(head -n 1 <<< "$lines" | wc -w)"
  for (( i = 1; i <= count; ++i )); do fields+=("$(awk -v i="$i" '{ print $i }' <<< "$lines" | median)"); done
  echo "${fields[*]}"
}

# The 50-stock set shows what the screen costs besides the planets.
names=(TECHLEADERS EXTRA BENCHMARK5000)
stocks=(50 500 5000)
results=()
old_results=()
for name in "${names[@]}"; do
  if [[ -z "$old_program" ]]; then
    results+=("$(measure_data_set "$name" "$program")")
    continue
  fi
  new_rounds="" old_rounds=""
  for round in $(seq "$rounds"); do
    old_rounds+="$(measure_data_set "$name" "$old_program")"$'\n'
    new_rounds+="$(measure_data_set "$name" "$program")"$'\n'
  done
  results+=("$(printf '%s' "$new_rounds" | median_fields)")
  old_results+=("$(printf '%s' "$old_rounds" | median_fields)")
done
"$build_dir/tools/bench/render/render_bench" 200 > "$work/render.txt"
floor_500="$(sed -n 's/^ *floor *\([0-9.]*\) ms\/frame.*/\1/p' "$work/render.txt" | sed -n 1p)"
floor_5000="$(sed -n 's/^ *floor *\([0-9.]*\) ms\/frame.*/\1/p' "$work/render.txt" | sed -n 2p)"
echo "play screen of the real program, Release; $(sed -n 's/^renderer: //p' "$work/render.txt");" \
  "medians of $reports reports of $frames frames each${old_program:+, of $rounds rounds per build alternating with $PLAY_COMPARE}"

# Prints the figures of one build for N stocks; LABEL names the build.
report() {
  local n="$1" label="$2" update render swap own own_overlay steps peak_timed peak
  read -r update render swap own own_overlay steps peak_timed peak <<< "$3"
  awk -v n="$n" -v label="$label" -v u="$update" -v r="$render" -v s="$swap" -v o="$own" -v oo="$own_overlay" \
    -v k="$steps" \
    -v pt="$peak_timed" -v p="$peak" -v f500="$floor_500" -v f5000="$floor_5000" 'BEGIN {
    frame = u * k + r
    printf "%5d stocks%s: update %.3f ms/step x %.2f steps/frame, render %.3f ms/frame, frame %.3f ms" \
      " (update %.0f%%, render %.0f%%)\n", n, label, u, k, r, frame, 100 * u * k / frame, 100 * r / frame
    printf "              own floor (this frame'"'"'s scene quads, batched) %.3f ms -> frame / own floor %.3f%s\n",
      o, frame / o, " (goal <= 1.25)"
    printf "              own floor with the overlay'"'"'s quads, batched %.3f ms -> frame / that floor %.3f\n",
      oo, frame / oo
    if (n == 500 || n == 5000) {
      f = n == 500 ? f500 : f5000
      printf "              render benchmark floor (its smaller planets) %.3f ms -> frame / that floor %.3f\n",
        f, frame / f
    }
    printf "              swap to Xvfb %.3f ms/frame (not counted); peak resident memory %.1f MB without frame" \
      " timing%s, %.1f MB with it\n", s, p * 1.024 / 1000, n == 5000 ? " (goal <= 200 MB)" : "", pt * 1.024 / 1000
  }'
}

for i in "${!names[@]}"; do
  report "${stocks[$i]}" "" "${results[$i]}"
  if [[ -n "$old_program" ]]; then
    report "${stocks[$i]}" " (old)" "${old_results[$i]}"
    read -r u r _ _ _ k _ p <<< "${results[$i]}"
    read -r ou or _ _ _ ok _ op <<< "${old_results[$i]}"
    awk -v u="$u" -v r="$r" -v k="$k" -v p="$p" -v ou="$ou" -v or="$or" -v ok="$ok" -v op="$op" 'BEGIN {
      printf "              new / old: frame %.3f, update step %.3f, render %.3f, peak memory %.3f\n",
        (u * k + r) / (ou * ok + or), u / ou, r / or, p / op
    }'
  fi
done
