#!/usr/bin/env bash
# Kills the game with SIGKILL in the middle of play, again and again, and
# checks its settings file after each kill: it must read whole (no part of it
# skipped or set aside), and the temporary files of saves cut short must not
# pile up. Each round the autoplay bot plays the bedroom in a window of a
# virtual display from fresh settings, and the window's background writer
# saves as a player's play does when the level ends (its mark, the next
# level unlocked); the kill comes after a random while around that end.
#
#   scripts/kill-window.sh [ROUNDS [LEAST_SECONDS MOST_SECONDS [BINARY]]]
#
# ROUNDS defaults to 40, a round plays from LEAST_SECONDS (60) to
# MOST_SECONDS (120) before its kill (the bot ends the bedroom after about
# 90 s), BINARY defaults to build/release/app/spotless. Prints the rounds,
# those killed after their save, and the failures.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-40}"
least="${2:-60}"
most="${3:-120}"
binary="${4:-build/release/app/spotless}"
work="$(mktemp -d "${TMPDIR:-/tmp}/spotless-kill-XXXXXX")"
trap 'kill "${xvfb:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

# One virtual display for every round.
display=":$((200 + RANDOM % 500))"
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display" SDL_AUDIODRIVER=dummy SPOTLESS_ASSETS="$PWD/assets"
settings="$work/settings.json"
printf 'print pref Level2Lock\n' >"$work/check.session"

failures=0
saved=0  # rounds killed after the level's end was saved
for round in $(seq 1 "$rounds"); do
  rm -f "$settings"
  "$binary" --autoplay --scene scene1 --seed "$round" --renderer software --settings "$settings" \
    >"$work/play.log" 2>&1 &
  game=$!
  # A random while, in tenths of a second.
  sleep "$(awk -v r="$RANDOM" -v least="$least" -v most="$most" 'BEGIN { printf "%.1f", least + (r / 32767) * (most - least) }')"
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  if [ ! -e "$settings" ]; then continue; fi  # killed before its first save
  if ! "$binary" --headless --script "$work/check.session" --settings "$settings" >"$work/check.out" 2>"$work/check.err" ||
    [ -s "$work/check.err" ]; then
    failures=$((failures + 1))
    echo "kill: round $round: the settings did not read whole:"
    cat "$work/check.err"
    cp "$settings" "$work/../spotless-kill-round-$round.json" 2>/dev/null || true
    continue
  fi
  if compgen -G "$settings.tmp-*" >/dev/null; then
    failures=$((failures + 1))
    echo "kill: round $round: temporary files of killed saves are left:" "$settings".tmp-*
  fi
  grep -q '^pref Level2Lock = 1$' "$work/check.out" && saved=$((saved + 1))
done
echo "kill: $rounds rounds of play killed with SIGKILL after $least to $most s, $saved of them after the level's end was saved"
echo "kill: $failures failures"
[ "$failures" -eq 0 ]
