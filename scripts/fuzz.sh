#!/usr/bin/env bash
# Builds the libFuzzer harnesses (the fuzz preset, clang) and runs each for
# SECONDS (default 60): first over its regression inputs, then fuzzing from
# the game's real files, with its dictionary. A crash, a sanitizer report or a
# broken property stops with the failing input saved under build/fuzz/findings/.
#   bash scripts/fuzz.sh [SECONDS]
# FUZZ_PARALLEL=1 runs the three at once, a core each, and reports each when
# all are done: the three for 10 minutes take 10 minutes instead of 30.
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

# The real files that seed each fuzzer.
seeds() {
  case "$1" in
    scene) echo assets/scenes/*.json assets/scenes/parts/*.json ;;
    settings) echo fuzz/regressions/settings/* ;;
    ad_config) echo assets/config/ads.json ;;
  esac
}
names=(scene settings ad_config)
failed=0
if [ "${FUZZ_PARALLEL:-0}" = 1 ]; then
  # At once: each fuzzer's report in a file of its own, printed in turn.
  pids=()
  for name in "${names[@]}"; do
    # shellcheck disable=SC2046
    run "$name" $(seeds "$name") >"build/fuzz/$name.report" 2>&1 &
    pids+=($!)
  done
  for i in "${!names[@]}"; do
    wait "${pids[$i]}" || failed=$((failed + 1))
    cat "build/fuzz/${names[$i]}.report"
  done
else
  # In turn; a failure stops the script.
  # shellcheck disable=SC2046
  for name in "${names[@]}"; do run "$name" $(seeds "$name"); done
fi
echo "fuzz: $((${#names[@]} - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
