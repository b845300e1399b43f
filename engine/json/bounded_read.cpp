#include "engine/json/bounded_read.hpp"

namespace eng {

namespace {

// The library's messages start with an id such as "[json.exception.parse_error.101] ".
std::string withoutId(const std::string& what) {
  size_t end = what.find("] ");
  return end == std::string::npos ? what : what.substr(end + 2);
}

// Whether an array or an object opens inside `maxNesting` others: a scan of
// the text itself, outside its strings, which builds nothing.
bool nestsDeeper(std::string_view text, int maxNesting) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (depth >= maxNesting) return true;
      ++depth;
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
  return false;
}

// Reads the text through and keeps nothing but where it stops being JSON.
struct FirstError {
  std::string what;
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(nlohmann::json::number_integer_t) { return true; }
  bool number_unsigned(nlohmann::json::number_unsigned_t) { return true; }
  bool number_float(nlohmann::json::number_float_t, const std::string&) { return true; }
  bool string(std::string&) { return true; }
  bool binary(nlohmann::json::binary_t&) { return true; }
  bool start_object(std::size_t) { return true; }
  bool key(std::string&) { return true; }
  bool end_object() { return true; }
  bool start_array(std::size_t) { return true; }
  bool end_array() { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) {
    what = e.what();
    return false;
  }
};

}  // namespace

ParsedJson parseJson(std::string_view text, int maxNesting) {
  ParsedJson result;
  // Text nested too deeply is never built: it is only read through for the
  // first place where it is not JSON, which is told first. (The library's
  // parse with a callback would drop the deep values as they open, but it
  // looks through an object's every member as each member ends: a large
  // object took minutes.)
  std::string error;
  if (nestsDeeper(text, maxNesting)) {
    FirstError sax;
    nlohmann::json::sax_parse(text, &sax);
    if (sax.what.empty()) {
      result.error = "nests deeper than " + std::to_string(maxNesting) + " levels";
      return result;
    }
    error = sax.what;
  } else {
    try {
      result.doc = nlohmann::json::parse(text);
      return result;
    } catch (const nlohmann::json::exception& e) {
      // parse_error for broken text, out_of_range for a number no double holds.
      error = e.what();
    }
  }
  result.doc = nullptr;
  result.error = "is not valid JSON";
  result.detail = withoutId(error);
  return result;
}

}  // namespace eng
