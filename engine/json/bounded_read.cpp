#include "engine/json/bounded_read.hpp"

namespace eng {

namespace {

// The library's messages start with an id such as "[json.exception.parse_error.101] ".
std::string withoutId(const std::string& what) {
  size_t end = what.find("] ");
  return end == std::string::npos ? what : what.substr(end + 2);
}

}  // namespace

ParsedJson parseJson(std::string_view text, int maxNesting) {
  ParsedJson result;
  // Every array or object past the bound is dropped as soon as it opens, so
  // nothing deep is ever built; the parser itself keeps its place without
  // recursion. `depth` counts the arrays and objects around the one opening.
  using Event = nlohmann::json::parse_event_t;
  bool tooDeep = false;
  auto depthCheck = [&](int depth, Event event, nlohmann::json&) {
    bool opens = event == Event::object_start || event == Event::array_start;
    if (opens && depth >= maxNesting) tooDeep = true;
    return !tooDeep;
  };
  try {
    result.doc = nlohmann::json::parse(text, depthCheck);
  } catch (const nlohmann::json::exception& e) {
    // parse_error for broken text, out_of_range for a number no double holds.
    result.doc = nullptr;
    result.error = "is not valid JSON";
    result.detail = withoutId(e.what());
    return result;
  }
  if (tooDeep) {
    result.doc = nullptr;
    result.error = "nests deeper than " + std::to_string(maxNesting) + " levels";
  }
  return result;
}

}  // namespace eng
