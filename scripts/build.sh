#!/usr/bin/env bash
# Configures and builds into ./build: the targets named (periodix builds the
# program and the files it reads beside it), or everything when none is named.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -e build ] && [ ! -w build ]; then
  echo "The folder build/ belongs to another user (was it made under sudo?)." >&2
  echo "Remove it (sudo rm -rf build) and run this again as yourself." >&2
  exit 1
fi
# Ninja starts a library's files without waiting for the libraries below it
# to be archived. A folder already configured keeps its generator.
generator=()
if [ ! -e build/CMakeCache.txt ] && command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build build -j "$(nproc)" "${targets[@]}"
