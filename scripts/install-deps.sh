#!/usr/bin/env bash
# Installs the Debian 12 packages Spotless builds with, when any is missing.
#   install-deps.sh        everything: the game, the tests, benchmarks, fuzzers
#                          and the browser build with its test
#   install-deps.sh play   only what the game itself builds and plays with
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev librsvg2-dev libcairo2-dev fonts-dejavu-core
  librsvg2-bin  # rsvg-convert renders the icons from their SVG (cmake/svg_png.cmake)
  nlohmann-json3-dev libcli11-dev
)
[ "${1:-}" = play ] || packages+=(
  libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev libtweeny-dev
  xvfb xauth
  dpkg-dev file  # cpack -G DEB: dpkg-shlibdeps names the libraries the package needs
  clang libclang-rt-14-dev  # the fuzzers: clang's libFuzzer and sanitizers (scripts/fuzz.sh)
  emscripten nodejs chromium  # the browser build and its test in Chromium (scripts/web.sh)
  brotli  # the brotli copies of the page's files (app/web/assemble_page.mjs)
  lintian appstream desktop-file-utils  # a packager's judges of the package (install.debian_package)
)
# Installed without what they recommend: devscripts, for hardening-check,
# recommends the Debian keyring and dozens of tools more.
lean=()
[ "${1:-}" = play ] || lean+=(devscripts)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

missing=()
for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
# npm comes with some builds of nodejs and is a package of its own in others.
[ "${1:-}" = play ] || command -v npm >/dev/null || installed npm || missing+=(npm)
missing_lean=()
for p in "${lean[@]}"; do installed "$p" || missing_lean+=("$p"); done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_lean[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]} ${missing_lean[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
[ ${#missing[@]} -eq 0 ] || DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
[ ${#missing_lean[@]} -eq 0 ] || DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing_lean[@]}"
