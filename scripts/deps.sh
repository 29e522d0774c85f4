#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# skipping those already present. As root it installs them itself; as a
# user it goes through sudo, and without sudo it stops and names them.
set -euo pipefail
# The fonts: DejaVu for the screen, Liberation Serif for the printed
# Times New Roman, and a colour emoji font, so that the tests of printing and
# of emoji in names run here as they do on a user's desktop.
packages=(build-essential cmake ninja-build qt6-base-dev libgl-dev libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core fonts-liberation2 fonts-noto-color-emoji)
[ "${1:-}" = "--with-xvfb" ] && packages+=(xvfb xauth)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  # env carries the setting through sudo, which would otherwise drop it.
  run=(sudo)
else
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "Install them as root (apt-get install ${missing[*]}), or install sudo, then run this again." >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
