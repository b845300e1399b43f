#!/usr/bin/env bash
# Builds Spotless and runs every test under the address and undefined-behaviour
# sanitizers (the asan preset), then the browser build played in Chromium
# (scripts/web.sh --test). Another preset runs its suite instead, without the
# browser test:
#   scripts/test.sh release   the build that ships, with its block pool (the
#                             sanitizers' build gives every block to the heap)
#   scripts/test.sh tsan      the threaded parts (the settings writer, the
#                             window's art and sound workers) and their tests
#                             under ThreadSanitizer; it builds only those
#   scripts/test.sh debug     a plain debug build
# The asan preset keeps only line tables for its debug information (-g1): a
# sanitizer's report still names the file and line of each frame, and the
# build is lighter on a small machine.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-asan}"
bash scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
# Tests that draw need a display; give them a virtual one when there is none.
# Each xvfb-run here and in the tests keeps its X authority in a file it is
# given (-f), in the build tree: left to itself it makes a folder in /tmp and
# fails the run (exit 5) when it cannot remove that folder afterwards, which
# a loaded 2-core run has seen once.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -f "build/$preset/xvfb.xauth" -s "-screen 0 1920x1080x24" ctest --preset "$preset"
else
  ctest --preset "$preset"
fi
# The browser build once, after the suite of the default preset.
[ "$preset" = asan ] || exit 0
# The browser test finds Chromium on PATH, or where SPOTLESS_CHROMIUM says.
if command -v emcc >/dev/null && { [ -n "${SPOTLESS_CHROMIUM:-}" ] || command -v chromium >/dev/null; }; then
  bash scripts/web.sh --test
else
  echo "web: the browser test is skipped: emcc or chromium is missing (scripts/install-deps.sh installs them)"
fi
