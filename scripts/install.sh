#!/usr/bin/env bash
# Installs what is missing, builds, and installs the program under a prefix:
# the one given, else /usr/local. Run it as yourself: only the install step
# goes through sudo, and only when the prefix is not yours to write.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix="${1:-/usr/local}"
bash scripts/deps.sh
bash scripts/build.sh

# An earlier install under sudo left its list of installed files owned by
# root; the build folder is ours, so the old list can go.
rm -f build/install_manifest.txt

run=()
if [ "$(id -u)" -ne 0 ]; then
  mkdir -p "$prefix" 2>/dev/null || true
  if [ ! -w "$prefix" ] || { [ -e "$prefix/bin" ] && [ ! -w "$prefix/bin" ]; }; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "$prefix is not writable and sudo is missing: install as root, or give a prefix" >&2
      echo "of your own, for example: bash scripts/install.sh ~/.local" >&2
      exit 1
    fi
    run=(sudo)
  fi
fi
"${run[@]}" cmake --install build --prefix "$prefix"
echo "Installed: $prefix/bin/periodix"
