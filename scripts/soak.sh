#!/usr/bin/env bash
# The random-input soak: random sessions over every scene of the build list
# (press, drag, release, tap, escape, waits, loads, pref writes), each run by
# the game headless under the address and undefined behaviour sanitizers.
# Prints the events run and the failures found; exits 1 on any failure.
#   bash scripts/soak.sh [EVENTS [SPOTLESS SOAK_SESSION]]
# Without the two programs it builds the asan preset and uses its own.
# A session stopped by the script language (a tap on an object that is not
# there, say) counts the lines it ran; a crash or a sanitizer report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
events="${1:-1000000}"
spotless="${2:-}"
generator="${3:-}"
if [ -z "$spotless" ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j"${SOAK_BUILD_JOBS:-6}" --target spotless soak_session >/dev/null
  spotless=build/asan/app/spotless
  generator=build/asan/tests/soak/soak_session
fi
per_session=2000
jobs="${SOAK_JOBS:-$(nproc)}"
work="$(mktemp -d "${TMPDIR:-/tmp}/spotless-soak-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Every scene of the build list that has its file (a level still being made
# has none, and a load of it stops a session).
scenes=""
for name in $(grep -o '"[^"]*"' assets/scenes/list.json | tr -d '"'); do
  [ -f "assets/scenes/$name.json" ] && scenes+="$name "
done
# Names that scene files give their objects: what a player could tap.
taps=$(grep -rhoE '"name": *"[A-Za-z0-9_]+"' assets/scenes | sed -E 's/.*"([^"]+)"$/\1/' | sort -u | tr '\n' ' ')

export spotless generator per_session work scenes taps
# One session: writes "<events run> <ok|FAIL>" to its result file.
run_session() {
  local n="$1" script="$work/soak-$1.session"
  # shellcheck disable=SC2086
  "$generator" "$n" "$per_session" --scenes $scenes --tap $taps >"$script"
  local code=0
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 SDL_AUDIODRIVER=dummy \
    "$spotless" --headless --assets assets --script "$script" --settings "$work/settings-$n.json" \
    >"$work/out-$n.txt" 2>"$work/err-$n.txt" || code=$?
  local ran=$per_session verdict=ok
  local line
  line=$(grep -oE "soak-$n\.session:[0-9]+:" "$work/err-$n.txt" | head -1 | grep -oE '[0-9]+:$' | tr -d ':' || true)
  if [ "$code" -eq 2 ] && [ -n "$line" ] && ! grep -qE 'Sanitizer|runtime error' "$work/err-$n.txt"; then
    ran=$((line - 2))  # the seed line and the line that stopped it do not count
  elif [ "$code" -ne 0 ] || grep -qE 'Sanitizer|runtime error' "$work/err-$n.txt"; then
    verdict=FAIL
    cp "$script" "$work/../spotless-soak-failure-$n.session" 2>/dev/null || true
    { echo "soak: session $n failed (exit $code); its script: ${TMPDIR:-/tmp}/spotless-soak-failure-$n.session"
      tail -20 "$work/err-$n.txt"; } >&2
  fi
  echo "$ran $verdict" >"$work/result-$n"
}
export -f run_session
# Batches of sessions until enough events have run: a session stopped early
# leaves its share to the next batch.
ran=0
sessions=0
while [ "$ran" -lt "$events" ]; do
  batch=$(((events - ran + per_session - 1) / per_session))
  [ "$batch" -gt "$jobs" ] && batch=$jobs
  seq $((sessions + 1)) $((sessions + batch)) | xargs -P "$jobs" -I{} bash -c 'run_session {}'
  sessions=$((sessions + batch))
  ran=$(cat "$work"/result-* | awk '{ s += $1 } END { print s + 0 }')
  if grep -q FAIL "$work"/result-*; then break; fi
done
failures=$(cat "$work"/result-* | grep -c FAIL || true)
passed=$((sessions - failures))
echo "soak: $ran events run in $sessions sessions over: $scenes"
echo "soak: $failures failures found"
echo "soak: $passed passed, $failures failed"
[ "$failures" -eq 0 ]
