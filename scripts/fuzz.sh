#!/usr/bin/env bash
# Builds the libFuzzer harnesses (the fuzz preset, clang) and runs each for
# SECONDS (default 60): first over its regression inputs, then fuzzing from
# the game's real files, with its dictionary. A crash, a sanitizer report or a
# broken property stops with the failing input saved under build/fuzz/findings/.
#   bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
jobs="${FUZZ_BUILD_JOBS:-6}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs" --target scene_fuzzer settings_fuzzer ad_config_fuzzer >/dev/null

bin=build/fuzz/fuzz
work=build/fuzz/work
findings=build/fuzz/findings
mkdir -p "$findings"

# Runs the fuzzer NAME with OPTIONS..., its output kept in a log; a failure
# prints the log's end and stops the script.
fuzzer() {
  local name="$1"
  shift
  local log="build/fuzz/$name.log"
  if ! "$bin/${name}_fuzzer" -rss_limit_mb=2048 -timeout=20 "$@" >"$log" 2>&1; then
    tail -40 "$log"
    echo "fuzz: $name failed; the input is under $findings/ (log: $log)"
    exit 1
  fi
  grep -E '^(Done |stat::peak_rss_mb)' "$log" | sed 's/^/  /' || true
}

# NAME, then the real files that seed it.
run() {
  local name="$1"
  shift
  local corpus="$work/$name"
  mkdir -p "$corpus"
  cp -f "$@" "$corpus/"
  echo "== $name: $(ls fuzz/regressions/"$name" | wc -l) regression inputs"
  fuzzer "$name" fuzz/regressions/"$name"/*
  echo "== $name: fuzzing for ${seconds}s"
  fuzzer "$name" "$corpus" -dict="fuzz/$name.dict" -max_total_time="$seconds" -max_len=16384 \
    -print_final_stats=1 -artifact_prefix="$findings/$name-"
}

run scene assets/scenes/*.json assets/scenes/parts/*.json
run settings fuzz/regressions/settings/*
run ad_config assets/config/ads.json
echo "fuzz: 3 passed, 0 failed"
