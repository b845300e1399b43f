#pragma once
// Build indices to scene names, as the game's build settings list them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SceneList {
 public:
  void set(std::vector<std::string> names) { names_ = std::move(names); }
  const std::vector<std::string>& names() const { return names_; }
  std::optional<std::string> nameOf(int index) const {
    if (index < 0 || index >= int(names_.size())) return std::nullopt;
    return names_[size_t(index)];
  }
  std::optional<int> indexOf(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == name) return int(i);
    return std::nullopt;
  }

 private:
  std::vector<std::string> names_;
};

}  // namespace eng
