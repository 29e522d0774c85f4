#!/usr/bin/env bash
# Configures and builds into ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -e build ] && [ ! -w build ]; then
  echo "The folder build/ belongs to another user (was it made under sudo?)." >&2
  echo "Remove it (sudo rm -rf build) and run this again as yourself." >&2
  exit 1
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
