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

// A name joined from two parts in place rather than on the heap, for the
// lookups of a press or a frame: a family's member, "Hit" 3 as "Hit3", or a
// part's name, its owner's followed by what it is, "DustCleaner" "Collider".
// Read it as a string_view while it lives.
class BuiltName {
 public:
  BuiltName(std::string_view prefix, int n) {
    char digits[kDigits];
    char* end = std::to_chars(digits, digits + kDigits, n).ptr;
    join(prefix, {digits, size_t(end - digits)});
  }
  BuiltName(std::string_view owner, std::string_view part) { join(owner, part); }
  BuiltName(const BuiltName&) = delete;
  BuiltName& operator=(const BuiltName&) = delete;
  operator std::string_view() const { return view_; }
  std::string_view view() const { return view_; }

 private:
  static constexpr size_t kDigits = 11;  // an int's sign and digits
  void join(std::string_view a, std::string_view b) {
    if (a.size() + b.size() > sizeof text_) {  // no name in the scenes is this long; still right if one is
      long_.append(a).append(b);
      view_ = long_;
      return;
    }
    a.copy(text_, a.size());
    b.copy(text_ + a.size(), b.size());
    view_ = {text_, a.size() + b.size()};
  }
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
    if (eng::Object* member = caller.find(BuiltName(prefix, n))) f(*member, n);
}

// The same for a family whose every member the code expects: a missing one
// is reported (once) as a fault of `operation`, skipped, and the walk goes on.
template <class F>
void forEachMember(const eng::Component& caller, std::string_view prefix, int from, int to, std::string_view operation,
                   F&& f) {
  for (int n = from; n <= to; ++n)
    if (eng::Object* member = caller.need(BuiltName(prefix, n), operation)) f(*member, n);
}

}  // namespace game
