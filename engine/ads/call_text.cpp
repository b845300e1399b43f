/*
 * Formats SDK calls and colours as text for the call log.
 */
#include "engine/ads/call_text.hpp"

#include <cstdio>

namespace eng::ads {

std::string callText(std::string_view name, std::initializer_list<std::string_view> args) {
  std::string text(name);
  text += '(';
  // Empty until one argument is written, so commas fall only between arguments; an empty argument
  // still keeps its place.
  const char* separator = "";
  for (std::string_view arg : args) {
    text += separator;
    text += arg;
    separator = ", ";
  }
  text += ')';
  return text;
}

std::string colorText(Color color) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3g %.3g %.3g %.3g", color.r, color.g, color.b, color.a);
  return buffer;
}

}  // namespace eng::ads
