#pragma once
// Numbered families of scene objects: "Hit" 3 is "Hit3", "CarpetItem" 11 is
// "CarpetItem11" (decimal, no leading zeros).
#include <charconv>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

inline std::string numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

// The same name, made in place rather than on the heap, for the lookups of a
// press or a frame: read it as a string_view while it lives. Also a part's
// name, its owner's followed by what it is: "DustCleaner" "Collider".
class NumberedName {
 public:
  NumberedName(std::string_view prefix, int n) {
    if (prefix.size() + kDigits > sizeof text_) {  // no family is named this long; still right if one is
      long_ = numbered(prefix, n);
      view_ = long_;
      return;
    }
    prefix.copy(text_, prefix.size());
    char* end = std::to_chars(text_ + prefix.size(), text_ + sizeof text_, n).ptr;
    view_ = {text_, size_t(end - text_)};
  }
  NumberedName(std::string_view owner, std::string_view part) {
    if (owner.size() + part.size() > sizeof text_) {
      long_ = std::string(owner) + std::string(part);
      view_ = long_;
      return;
    }
    owner.copy(text_, owner.size());
    part.copy(text_ + owner.size(), part.size());
    view_ = {text_, owner.size() + part.size()};
  }
  NumberedName(const NumberedName&) = delete;
  NumberedName& operator=(const NumberedName&) = delete;
  operator std::string_view() const { return view_; }
  std::string_view view() const { return view_; }

 private:
  static constexpr size_t kDigits = 11;  // an int's sign and digits
  char text_[64];
  std::string long_;
  std::string_view view_;
};

// True when `name` is `prefix` followed by one of the numbers from..to.
inline bool numberedIn(std::string_view name, std::string_view prefix, int from, int to) {
  if (name.size() <= prefix.size() || !name.starts_with(prefix)) return false;
  std::string_view digits = name.substr(prefix.size());
  if (digits.size() > 1 && digits.front() == '0') return false;
  int n = 0;
  auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return fault == std::errc() && end == digits.data() + digits.size() && n >= from && n <= to;
}

// Walks the active members of a family in number order, skipping the ones a
// scene leaves out: for families a scene fills as it likes ("CarpetItem" 1
// to 11, of which a room holds eight).
template <class F>
void forEachPresent(const eng::Component& caller, std::string_view prefix, int from, int to, F&& f) {
  for (int n = from; n <= to; ++n)
    if (eng::Object* member = caller.find(NumberedName(prefix, n))) f(*member, n);
}

// The same for a family whose every member the code expects: a missing one
// is reported (once) as a fault of `operation`, skipped, and the walk goes on.
template <class F>
void forEachMember(const eng::Component& caller, std::string_view prefix, int from, int to,
                   std::string_view operation, F&& f) {
  for (int n = from; n <= to; ++n)
    if (eng::Object* member = caller.need(NumberedName(prefix, n), operation)) f(*member, n);
}

}  // namespace game
