#!/usr/bin/env bash
# Builds Spotless and runs every test, under the address and undefined-behaviour
# sanitizers (the asan preset). `scripts/test.sh debug` runs the suite on a
# plain debug build instead.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-asan}"
bash scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
# Tests that draw need a display; give them a virtual one when there is none.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" ctest --preset "$preset"
fi
exec ctest --preset "$preset"
