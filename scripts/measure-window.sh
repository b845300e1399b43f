#!/usr/bin/env bash
# Measures a played windowed session: the autoplay bot plays in a window of
# a virtual display (Xvfb, OpenGL on Mesa, where vsync is not honoured) for
# SECONDS of game time, then the game quits. Prints the peak memory of the
# process, the frame intervals, and the longest frame just after a scene
# change, the loading screen left out (its frames may be slow).
#
#   scripts/measure-window.sh [BINARY] [SECONDS] [EXTRA ARGUMENTS...]
#
# BINARY defaults to build/release/app/spotless, SECONDS to 480 (the whole
# game, every level once, is about 450 s of game time). Extra arguments go to
# the game, e.g. --renderer software.
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/release/app/spotless}
seconds=${2:-480}
shift $(($# < 2 ? $# : 2))
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The source tree's assets, so that a binary copied elsewhere (an older build
# kept for comparison) plays the same game.
SPOTLESS_ASSETS=${SPOTLESS_ASSETS:-$PWD/assets} SDL_AUDIODRIVER=dummy SPOTLESS_DRAW_STATS=1 \
  xvfb-run -a -s "-screen 0 1920x1080x24" \
  /usr/bin/time -v -o "$out/time" \
  "$binary" --autoplay --seed 7 --settings "$out/settings.json" --screenshot "$out/end.png" --after "$seconds" "$@" \
  >"$out/log" 2>&1 || { tail -20 "$out/log"; exit 1; }

peak=$(awk -F': ' '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$out/time")
echo "binary: $binary, $seconds s of game time $*"
echo "levels completed: $(grep -c '^autoplay: completed' "$out/log" || true)"
echo "peak RSS: $peak MiB"
grep '^draw-stats:' "$out/log"
# The longest entry frame of every scene change, the loading screen left
# out; the first entry is the start-up, not a change.
grep '^draw-stats: scene entries (' "$out/log" | sed 's/^[^:]*:[^:]*: //' | tr ',' '\n' |
  awk 'NR > 1 && $1 != "loading" { if ($2 > worst) { worst = $2; scene = $1 } }
       END { printf "longest entry frame outside the loading screen: %.1f ms (%s)\n", worst, scene }'
