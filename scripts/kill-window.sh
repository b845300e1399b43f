#!/usr/bin/env bash
# Kills the game with SIGKILL in the middle of play, again and again, and
# checks its settings file after each kill: it must read whole (no part of it
# skipped or set aside) and never lose a level once unlocked. Each round the
# autoplay bot plays in a window of a virtual display, from the bedroom on,
# saving in the window's background writer as a player's play does (a level
# unlocked at each level's end, the ad request on the way), and is killed
# after a random while.
#
#   scripts/kill-window.sh [ROUNDS [LEAST_SECONDS MOST_SECONDS [BINARY]]]
#
# ROUNDS defaults to 30, a round plays from LEAST_SECONDS (20) to
# MOST_SECONDS (240) before its kill (the bot takes about 90 s over the
# bedroom), BINARY defaults to build/release/app/spotless. Prints the rounds,
# those that saved, the levels unlocked by the end, and the failures; the
# temporary files of saves cut short must not pile up either.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-30}"
least="${2:-20}"
most="${3:-240}"
binary="${4:-build/release/app/spotless}"
work="$(mktemp -d "${TMPDIR:-/tmp}/spotless-kill-XXXXXX")"
trap 'kill "${xvfb:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

# One virtual display for every round.
display=":$((200 + RANDOM % 500))"
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display" SDL_AUDIODRIVER=dummy SPOTLESS_ASSETS="$PWD/assets"
settings="$work/settings.json"
printf 'print pref Level2Lock\nprint pref Level3Lock\nprint pref Level4Lock\nprint pref showADs\n' >"$work/check.session"

failures=0
saved=0     # rounds whose play changed the file
unlocked=0  # the most levels seen unlocked so far
for round in $(seq 1 "$rounds"); do
  before=$(cat "$settings" 2>/dev/null || true)
  "$binary" --autoplay --levels all --scene scene1 --seed "$round" --renderer software --settings "$settings" \
    >"$work/play.log" 2>&1 &
  game=$!
  # A random while, in tenths of a second.
  sleep "$(awk -v r="$RANDOM" -v least="$least" -v most="$most" 'BEGIN { printf "%.1f", least + (r / 32767) * (most - least) }')"
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  if [ ! -e "$settings" ]; then continue; fi  # killed before its first save
  [ "$(cat "$settings")" != "$before" ] && saved=$((saved + 1))
  if ! "$binary" --headless --script "$work/check.session" --settings "$settings" >"$work/check.out" 2>"$work/check.err" ||
    [ -s "$work/check.err" ]; then
    failures=$((failures + 1))
    echo "kill: round $round: the settings did not read whole:"
    cat "$work/check.err"
    cp "$settings" "$work/../spotless-kill-round-$round.json" 2>/dev/null || true
    rm -f "$settings" "$settings".corrupt-*
    continue
  fi
  if compgen -G "$settings.tmp-*" >/dev/null; then
    failures=$((failures + 1))
    echo "kill: round $round: temporary files of killed saves are left:" "$settings".tmp-*
    rm -f "$settings".tmp-*
  fi
  now=$(grep -cE '^pref Level[234]Lock = 1$' "$work/check.out" || true)
  if [ "$now" -lt "$unlocked" ]; then
    failures=$((failures + 1))
    echo "kill: round $round: $unlocked levels had been unlocked, now $now"
  fi
  unlocked=$now
done
echo "kill: $rounds rounds of play killed with SIGKILL after $least to $most s, $saved of them after saving; levels unlocked at the end: $unlocked"
echo "kill: $failures failures"
[ "$failures" -eq 0 ]
