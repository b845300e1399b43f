/*
 * Turns a case description into a name the test runner accepts, dropping separators at both ends:
 * " its update!" gives "its_update".
 */
#include "tests/engine/core/core_fixture.hpp"

#include <cctype>

namespace core_test {

std::string caseName(std::string_view description) {
  std::string name;
  for (char c : description) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      name += c;
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

}  // namespace core_test
