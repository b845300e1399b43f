#!/usr/bin/env bash
# Checks, under the tree ROOT, that the engine, the game and the app read
# their asset files only through eng::assetFiles(), so that a phone's package
# reader can stand behind every one. A line that opens, lists or probes a
# file by itself is a fault, except in the places below, which read what is
# not an asset.
# Prints each fault as FILE:LINE and exits 1 when there is any.
set -euo pipefail
root=$1

# Each with its reason.
allowed=(
  engine/platform/folder_files.cpp    # the folder source itself
  engine/prefs/file_io.cpp            # the stored settings, the player's own
  app/session/runner.cpp              # a session script named on the command line
  app/source_tree_assets.cpp          # the build tree's note of where the source tree's assets are
  app/window_loader.cpp               # the window module, the program's own code installed beside it
  engine/backends/sdl/text_painter.cpp  # the system font fontconfig found
)
calls='std::ifstream|std::fstream|fopen\(|(^|[^[:alnum:]_.])::open\(|directory_iterator|is_regular_file|is_directory|filesystem::exists|rsvg_handle_new_from_file|TTF_OpenFont|Mix_LoadWAV|Mix_LoadMUS|SDL_RWFromFile|SDL_LoadFile|create_from_png'

cd "$root"
faults=0
while IFS= read -r file; do
  for a in "${allowed[@]}"; do [[ $file == "$a" ]] && continue 2; done
  while IFS=: read -r line text; do
    [[ $text =~ ^[[:space:]]*// ]] && continue
    echo "$file:$line: reads a file by itself; assets are read through eng::assetFiles()"
    faults=$((faults + 1))
  done < <(grep -nE "$calls" "$file" || true)
done < <(find engine game app -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) 2>/dev/null | sort)

if ((faults > 0)); then
  echo "asset reads: $faults fault(s)"
  exit 1
fi
echo "asset reads: every asset is read through the asset files"
