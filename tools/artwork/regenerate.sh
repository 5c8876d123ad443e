#!/usr/bin/env bash
# Draws every picture of the program anew into resources/ (see tools/artwork/README.md).
# Python is needed only here, never for building: installs Debian's python3-pil and the fonts when missing.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
missing=()
for pkg in python3 python3-pil fonts-liberation fonts-wqy-microhei; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=(); [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
exec /usr/bin/python3 "$here/generate.py" "$@"
