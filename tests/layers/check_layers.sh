#!/usr/bin/env bash
# Checks which source folder includes which, under the tree ROOT:
#   - the engine never includes the game or the app;
#   - the game never includes SDL, nor the SDL backend;
#   - a library's folder includes only its own headers and those of the
#     libraries it links (RULES: one line per library, "FOLDER: FOLDER...",
#     its own folder and the folders of everything it links);
#   - engine's folders stand one above another (ORDER: engine's folders one
#     a line, the lowest first), and none includes from one above it: a
#     folder holds no library that stands above another's folder;
#   - every source file of engine/ and game/ is in some library's folder.
# A RULES line "FOLDER: -" names a folder this build leaves out; its files
# are not checked.
# Prints each fault as FILE:LINE and exits 1 when there is any.
set -euo pipefail
root=$1
rules=$2
order=$3

declare -A linked left_out rank
while IFS=: read -r folder deps; do
  linked[$folder]=" $deps "
  [[ ${deps// /} == "-" ]] && left_out[$folder]=1
done <"$rules"
# Longest first, so that a folder's own library is found before that of the
# folder around it.
mapfile -t folders < <(printf '%s\n' "${!linked[@]}" | awk '{ print length($0), $0 }' | sort -rn | cut -d' ' -f2-)
n=0
while IFS= read -r folder; do
  [[ -n $folder ]] && rank[$folder]=$((n++))
done <"$order"

# Sets `home` to the library folder that holds path $1, or to nothing.
find_home() {
  home=""
  local f
  for f in "${folders[@]}"; do
    if [[ $1 == "$f"/* ]]; then home=$f; return; fi
  done
}

# The folder of engine/ that holds path $1 (engine/core for
# engine/core/world.hpp).
top_of() { local rest=${1#engine/}; top=engine/${rest%%/*}; }

faults=0
fault() { echo "$1"; faults=$((faults + 1)); }

cd "$root"
for f in "${folders[@]}"; do
  [[ $f == engine/* ]] || continue
  top_of "$f/"
  [[ -n ${rank[$top]:-} ]] || fault "$f: its folder $top is not in engine's order of folders (engine/CMakeLists.txt, from the bottom up)"
done
while IFS= read -r file; do
  find_home "$file"
  own=$home
  if [[ -z $own ]]; then fault "$file: in no library's folder (add it to one, or give the folder a CMakeLists.txt)"; continue; fi
  [[ -n ${left_out[$own]:-} ]] && continue
  while IFS=: read -r line header; do
    where="$file:$line: includes \"$header\""
    if [[ $file == engine/* && $header == @(game|app)/* ]]; then
      fault "$where: the engine never knows the game or the app"; continue
    fi
    if [[ $file == game/* && ($header == SDL* || $header == */SDL* || $header == engine/backends/sdl/*) ]]; then
      fault "$where: the game never calls SDL"; continue
    fi
    if [[ $file == game/* && $header == app/* ]]; then
      fault "$where: the game never knows the app"; continue
    fi
    [[ $header == @(engine|game)/* ]] || continue
    find_home "$header"
    if [[ -z $home ]]; then
      fault "$where, which is in no library's folder"; continue
    elif [[ ${linked[$own]} != *" $home "* ]]; then
      fault "$where, but the library in $own does not link the one in $home"; continue
    fi
    if [[ $file == engine/* && $header == engine/* ]]; then
      top_of "$file"; from=$top
      top_of "$header"; to=$top
      if [[ $from != "$to" && -n ${rank[$from]:-} && -n ${rank[$to]:-} ]] && ((rank[$to] > rank[$from])); then
        fault "$where: $to stands above $from (engine/CMakeLists.txt lists engine's folders from the bottom up)"
      fi
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$file" |
           sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1:\2/')
done < <(find engine game -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) | sort)

if ((faults > 0)); then
  echo "layers: $faults fault(s)"
  exit 1
fi
echo "layers: every include keeps to its layer"
