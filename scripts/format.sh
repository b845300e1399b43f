#!/usr/bin/env bash
# Formats the C++ sources of the tree (tracked, or new and not ignored) with
# clang-format and the .clang-format beside them. The tree is kept in the
# format of Debian 12's clang-format 14: another version may format a few
# lines otherwise.
#   bash scripts/format.sh           formats every file in place
#   bash scripts/format.sh --check   lists the files that are not formatted,
#                                    changing nothing; fails if there is any
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
case "${1:-}" in
  "") ;;
  --check) check=1 ;;
  *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac
format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ]; then
  echo "format: clang-format is not installed (scripts/install-deps.sh installs it)" >&2
  exit 2
fi

# Files deleted but not yet committed are left out; out of a git checkout
# (a source archive), every source outside the build folders.
sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- '*.cpp' '*.hpp' '*.h'
  else
    find . \( -path ./build -o -path './build*' -o -name node_modules -o -name .git \) -prune -o \
      -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -print | sed 's|^\./||'
  fi
}
mapfile -t files < <(sources | sort -u | while read -r f; do [ -f "$f" ] && echo "$f"; done)
if [ "$check" = 0 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 "$format" -i
  exit 0
fi
# Each file on its own, several at once: a file's name is printed whole.
mapfile -t unformatted < <(printf '%s\0' "${files[@]}" |
                           xargs -0 -n 20 -P "$(nproc)" sh -c \
                             'for f; do "$0" --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' "$format" |
                           sort)
if [ ${#unformatted[@]} -eq 0 ]; then
  echo "format: all ${#files[@]} files are formatted"
  exit 0
fi
printf '%s\n' "${unformatted[@]}"
echo "format: ${#unformatted[@]} of ${#files[@]} files are not formatted (bash scripts/format.sh formats them)"
exit 1
