#pragma once
// What can still be read of a settings file that does not read as a whole:
// the members of its top-level object, each taken on its own. A member
// whose key or value is broken is passed over and the scan goes on after
// it; a text cut short yields what came before the cut.
#include <string>
#include <string_view>
#include <vector>

namespace eng::prefs {

struct Member {
  std::string key;         // decoded
  std::string_view value;  // the value's own text, to be read on its own
};

// Never recurses, so a value nested however deep costs no stack.
std::vector<Member> readableMembers(std::string_view text);

}  // namespace eng::prefs
