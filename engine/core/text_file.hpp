#pragma once
// Reading a whole data file (a scene, a part, the scene list, a sound recipe,
// the ads config), with one named error for each way it can fail: missing,
// not a regular file (a directory, say), or unreadable.
#include <filesystem>
#include <string>

namespace eng {

// Reads `file` whole into `text`. Returns an empty string on success, else
// what went wrong, such as "is a directory, not a file" or "cannot be opened
// (Permission denied)"; the caller names the file.
std::string readTextFile(const std::filesystem::path& file, std::string& text);

}  // namespace eng
