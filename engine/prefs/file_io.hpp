#pragma once
// The few file operations the settings store needs, with the guarantees a
// player's progress needs: a replaced file is always whole, old or new, and a
// file moved out of the way never lands on another one.
#include <filesystem>
#include <string>
#include <string_view>

namespace eng::prefs {

struct ReadResult {
  bool exists = false;
  bool regular = true;  // false for a directory, a device or a link: nothing is read
  std::string contents;
  std::string error;  // empty when the file was read whole or does not exist
};

// Reads a regular file whole. Something else at that path is reported as
// existing and not regular, and is not opened.
ReadResult readFile(const std::filesystem::path& file);

// Writes `contents` to a temporary file beside `file`, syncs it, renames it over
// `file` and syncs the directory, creating the directory if it is missing.
// Returns an empty string on success, else the failed step and the OS error;
// a failure before the rename leaves `file` as it was.
std::string replaceFile(const std::filesystem::path& file, std::string_view contents);

// Renames `file` to the first free name `<file>.corrupt-N` (N = 1, 2, ...).
// Returns an empty string and sets `movedTo` on success, else the error.
std::string moveAside(const std::filesystem::path& file, std::filesystem::path& movedTo);

}  // namespace eng::prefs
