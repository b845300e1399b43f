#pragma once
// The one way the game reads JSON text (scenes and their parts, the scene
// list, sound recipes, the ads config, the stored settings): with a bound on
// how deeply arrays and objects nest. The JSON library copies, compares and
// writes a value by recursion, so a value nested deeply enough overflows the
// stack wherever it is next copied; text nested past the bound is refused
// before any such value exists.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

// Deeper than any file the game writes or ships, and far from the depth that
// overflows a thread's stack.
inline constexpr int kMaxJsonNesting = 200;

// (The exception check reports the implicit noexcept members of any struct
// that holds a nlohmann::json, through the library's own code.)
struct ParsedJson {    // NOLINT(bugprone-exception-escape)
  nlohmann::json doc;  // null when `error` is set
  // Empty, or what is wrong, to follow the file's name: "is not valid JSON"
  // or "nests deeper than N levels".
  std::string error;
  // For invalid JSON, where the parser stopped, in its own words. It may
  // quote the text, so it is left out of messages about files that hold a
  // secret.
  std::string detail;
};

ParsedJson parseJson(std::string_view text, int maxNesting = kMaxJsonNesting);

}  // namespace eng
