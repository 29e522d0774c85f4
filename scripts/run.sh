#!/usr/bin/env bash
# Installs what is missing, builds the program alone (not the tests) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh periodix
# Without a display the program could only abort: say how to run it instead.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Periodix is built (build/bin/periodix), but there is no display to show it on." >&2
  echo "Run it inside a desktop session, or without one under xvfb-run:" >&2
  echo "    bash scripts/deps.sh --with-xvfb" >&2
  echo "    xvfb-run -a build/bin/periodix" >&2
  exit 1
fi
exec ./build/bin/periodix "$@"
