#!/usr/bin/env bash
# Checks the release package: builds it twice from one commit (default
# HEAD), each time in a fresh clone in a folder of its own, with the release
# preset and cpack, as a packager would, and compares the two packages byte
# for byte; then judges the first as the install.debian_package test does,
# hardening-check included, which only a release build passes. Exits 0 when
# both hold; otherwise says which files in the packages differ, or what the
# judges found, and exits 1.
#   scripts/reproducible.sh [COMMIT]
# The game alone is built (no tests or benchmarks, which the package does not
# hold), with no compiler cache, each build with all the machine's cores.
set -euo pipefail
cd "$(dirname "$0")/.."
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
bash scripts/install-deps.sh
# A cache or launcher of the caller's would let one build reuse the other's work.
unset CMAKE_CXX_COMPILER_LAUNCHER CCACHE_DIR
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

work=$(mktemp -d "${TMPDIR:-/tmp}/spotless-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Two folders of different names and depths.
sides=("$work/first/spotless" "$work/second/a/longer/path/spotless")
for tree in "${sides[@]}"; do
  git clone -q --no-hardlinks "$PWD" "$tree"
  git -C "$tree" checkout -q --detach "$commit"
  echo "reproducible: building $commit in $tree"
  (cd "$tree" &&
    cmake --preset release -DSPOTLESS_TESTS=OFF -DSPOTLESS_BENCH=OFF >/dev/null &&
    cmake --build --preset release >/dev/null &&
    cd build/release && cpack -G DEB >/dev/null)
done

one=$(ls "${sides[0]}"/build/release/spotless_*.deb)
two=$(ls "${sides[1]}"/build/release/spotless_*.deb)
if cmp -s "$one" "$two"; then
  echo "reproducible: the two packages are the same, $(sha256sum "$one" | cut -d' ' -f1) ($(basename "$one"))"
  version=$(dpkg-deb --field "$one" Version)
  app_id=$(dpkg-deb --contents "$one" | sed -n 's|.*/usr/share/metainfo/\(.*\)\.metainfo\.xml$|\1|p')
  module=$(dpkg-deb --contents "$one" | sed -n 's|.* \./usr/\(.*/spotless-window\.so\)$|\1|p')
  cmake -DBUILD="${sides[0]}/build/release" -DVERSION="$version" -DAPP_ID="$app_id" -DBUILD_TYPE=Release \
    -DMODULE="$module" -P tests/install/debian_package.cmake
  echo "reproducible: the release package passes lintian, appstreamcli, desktop-file-validate and hardening-check"
  exit 0
fi
echo "reproducible: the two packages differ; the files in them that differ:"
for side in one two; do
  mkdir -p "$work/unpacked/$side"
  dpkg-deb -R "${!side}" "$work/unpacked/$side"
done
diff -rq "$work/unpacked/one" "$work/unpacked/two" || true
dpkg-deb -c "$one" >"$work/one.list"
dpkg-deb -c "$two" >"$work/two.list"
diff "$work/one.list" "$work/two.list" || true
exit 1
