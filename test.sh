#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test
# (unit, gl and e2e under Xvfb, fuzz corpus replay), then the feed-thread
# tests under ThreadSanitizer (label tsan, a small build of its own).
# Options pass to ctest. With label options (-L REGEX, --label-regex REGEX)
# only what those labels run is built; the ThreadSanitizer run happens
# without options or with a label option that matches tsan.
set -euo pipefail
cd "$(dirname "$0")"

label_regexes=()
args=("$@")
for ((i = 0; i < ${#args[@]}; ++i)); do
  case "${args[i]}" in
    -L | --label-regex) label_regexes+=("${args[i + 1]:-}") ;;
    --label-regex=*) label_regexes+=("${args[i]#--label-regex=}") ;;
  esac
done

# Whether a label is chosen by one of the label options (ctest searches each
# label for the regular expression).
chosen() {
  local regex
  for regex in "${label_regexes[@]}"; do
    [[ "$1" =~ $regex ]] && return 0
  done
  return 1
}

scripts/install-packages.sh
cmake --preset dev
if ((${#label_regexes[@]})); then
  # Each label has a target kavlen_tests_<label> that builds its tests and
  # the programs they start.
  targets=()
  for target in $(cmake --build --preset dev --target help | sed -n 's/^\(kavlen_tests_[A-Za-z0-9_]*\):.*/\1/p'); do
    chosen "${target#kavlen_tests_}" && targets+=("$target")
  done
  ((${#targets[@]})) || { echo "test.sh: no test label matches ${label_regexes[*]}" >&2; exit 1; }
  cmake --build --preset dev --target "${targets[@]}"
else
  cmake --build --preset dev
fi
ctest --preset dev -j "$(nproc)" "$@"
if [[ $# -eq 0 ]] || chosen tsan; then
  cmake --preset tsan
  cmake --build --preset tsan
  ctest --preset tsan
fi
