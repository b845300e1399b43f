#!/usr/bin/env bash
# Runs clang-tidy's checks (.clang-tidy: the bugprone and performance ones)
# over every source file the build compiles, the fuzzers' too, and fails on
# any finding. It needs only the compile commands, so it configures
# build/tidy and builds nothing. The browser's own files (engine/backends/web,
# app/web) need Emscripten's headers and are left out.
#   bash scripts/tidy.sh            every file
#   bash scripts/tidy.sh REGEX...   the files whose path matches one of them
# Runs CMAKE_BUILD_PARALLEL_LEVEL clang-tidy processes at once (else one a core).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/tidy
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSPOTLESS_FUZZ=ON >/dev/null
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
log="$build/tidy.log"
status=0
run-clang-tidy -quiet -j "$jobs" -p "$build" "$@" 2>&1 | sed 's/\x1b\[[0-9;]*m//g' >"$log" || status=$?
if [ "$status" -eq 0 ]; then
  echo "tidy: clean"
else
  # The findings, each once (a header's come from every file that includes it).
  grep -E '(warning|error): ' "$log" | sed "s|$PWD/||" | sort -u
  echo "tidy: the findings above (the whole output: $log)"
  exit 1
fi
