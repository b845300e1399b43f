#!/usr/bin/env bash
# Measures a played windowed session: the autoplay bot plays a level in a
# window of a virtual display (Xvfb, where vsync is not honoured, and
# Mesa's OpenGL draws on the processor, so the game's own choice is SDL's
# software renderer; --renderer opengl measures Mesa's), then the game quits: at the bot's goal, or when SECONDS have
# passed (an interrupt, which the window takes as its close button).
# Prints the peak memory of the process, its processor time, the frame
# intervals and where the long frames' time went, and the longest frame just
# after a scene change, the loading screen left out (its frames may be slow).
#
#   scripts/measure-window.sh [BINARY] [SECONDS] [EXTRA ARGUMENTS...]
#
# BINARY defaults to build/release/app/spotless, SECONDS to 480, time enough
# for the bot's level, the bedroom (how long it takes is in bench/README.md).
# Extra arguments go to the game, e.g. --renderer software. The figures
# depend on the machine's load: pin the run (taskset -c 0-3) and compare
# builds in the same run.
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
  timeout -s INT "$seconds" "$binary" --autoplay --seed 7 --settings "$out/settings.json" "$@" \
  >"$out/log" 2>&1 || code=$?
# 124: the time ran out and the window was closed, which is no fault here.
if [ "${code:-0}" -ne 0 ] && [ "${code:-0}" -ne 124 ]; then
  tail -20 "$out/log"
  exit 1
fi

peak=$(awk -F': ' '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$out/time")
echo "binary: $binary, at most $seconds s $*"
echo "levels completed: $(grep -c '^autoplay: completed' "$out/log" || true)"
echo "peak RSS: $peak MiB"
# The processor time of the whole process, the driver's threads included:
# what drawing costs, whatever else the machine is doing.
awk -F': ' '/User time/ { user = $2 } /System time/ { sys = $2 } END { printf "CPU time: %.1f s\n", user + sys }' "$out/time"
grep '^draw-stats:' "$out/log"
# The longest entry frame of every scene change, the loading screen left
# out; the first entry is the start-up, not a change.
grep '^draw-stats: scene entries (' "$out/log" | sed 's/^[^:]*:[^:]*: //' | tr ',' '\n' |
  awk 'NR > 1 && $1 != "loading" { if ($2 > worst) { worst = $2; scene = $1 } }
       END { printf "longest entry frame outside the loading screen: %.1f ms (%s)\n", worst, scene }'
