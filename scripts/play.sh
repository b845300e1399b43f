#!/usr/bin/env bash
# Builds Spotless (release) and starts the game in a window. It installs only
# what the game needs, so it builds neither the tests nor the benchmarks;
# `cmake --preset release` alone builds them too (see CMakeLists.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh play
cmake --preset release -DSPOTLESS_TESTS=OFF -DSPOTLESS_BENCH=OFF >/dev/null
cmake --build --preset release --target spotless
exec build/release/app/spotless "$@"
