#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into ./build-sanitize, runs every test on the
# offscreen platform, and fails on any sanitizer report. Reports are kept in
# build-sanitize/reports/ and printed at the end.
#   scripts/sanitize.sh [-jN] [ctest arguments...]    (default -j4)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=-j4
if [[ "${1:-}" == -j* ]]; then
  jobs=$1
  shift
fi

bash scripts/deps.sh

dir=build-sanitize
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPERIODIX_BENCH=OFF "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
# The build runs its own tools (the template maker, the test lists): they are
# checked by the run below, not here.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$dir" "$jobs"

reports="$root/$dir/reports"
rm -rf "$reports"
mkdir -p "$reports"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:log_path=$reports/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
# Leaks of the libraries below Qt and SQLite only: never our own code.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"

status=0
ctest --test-dir "$dir" "$jobs" --output-on-failure "$@" || status=$?

shopt -s nullglob
found=("$reports"/*)
if [ ${#found[@]} -gt 0 ]; then
  for f in "${found[@]}"; do
    echo "==== $f"
    cat "$f"
  done
  echo "Sanitizer reports: ${#found[@]} (in $reports)" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "Tests failed under the sanitizers." >&2
  exit "$status"
fi
echo "Every test passed with no sanitizer report."
