#!/usr/bin/env bash
# Builds the browser build (build/web, with Debian's emscripten) and serves
# it on this machine at the address it prints, until Ctrl-C, as it is
# deployed: compressed, its files named by their content cached for good,
# playable offline once opened.
#   bash scripts/web.sh            build and serve (PORT=8000 by default)
#   bash scripts/web.sh --build    build only
#   bash scripts/web.sh --test     build, then play it in Chromium (tests/web:
#                                  the one on PATH, or SPOTLESS_CHROMIUM),
#                                  screenshots in build/web/screenshots
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's emcc finds its JavaScript tools there.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
if ! command -v emcc >/dev/null; then
  echo "web: emcc is not installed (scripts/install-deps.sh installs emscripten)" >&2
  exit 2
fi
emcmake cmake --preset web >/dev/null
cmake --build --preset web
site=build/web/app/web/site
case "${1:-}" in
  --build) ;;
  --test)
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
    node tests/web/play_in_browser.mjs "$site" build/web/screenshots
    ;;
  *) exec node tests/web/serve.mjs "$site" "${PORT:-8000}" ;;
esac
