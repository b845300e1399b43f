#!/usr/bin/env bash
# Builds Spotless (release) and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh play
cmake --preset release >/dev/null
cmake --build --preset release --target spotless
exec build/release/app/spotless "$@"
