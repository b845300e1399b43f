#pragma once
// Numbered families of scene objects: "Hit" 3 is "Hit3", "CarpetItem" 11 is
// "CarpetItem11" (decimal, no leading zeros).
#include <string>
#include <string_view>

namespace game {

inline std::string numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

// True when `name` is `prefix` followed by one of the numbers from..to.
inline bool numberedIn(std::string_view name, std::string_view prefix, int from, int to) {
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return false;
  for (int n = from; n <= to; ++n)
    if (name.substr(prefix.size()) == std::to_string(n)) return true;
  return false;
}

}  // namespace game
