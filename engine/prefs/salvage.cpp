#include "engine/prefs/salvage.hpp"

#include "engine/json/bounded_read.hpp"

namespace eng::prefs {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  std::vector<Member> members() {
    std::vector<Member> found;
    skipSpace();
    if (!take('{')) return found;
    while (!objectEnded_) {
      while (skipSpace(), take(',')) {
      }
      if (atEnd() || take('}')) break;
      bool keyRead = false;
      std::string key;
      if (peek('"')) keyRead = readKey(key);
      skipSpace();
      bool colon = keyRead && take(':');
      std::string_view value = valueText();
      if (colon && !value.empty()) found.push_back({std::move(key), value});
    }
    return found;
  }

 private:
  bool atEnd() const { return at_ >= text_.size(); }
  bool peek(char c) const { return !atEnd() && text_[at_] == c; }
  bool take(char c) {
    if (!peek(c)) return false;
    ++at_;
    return true;
  }
  void skipSpace() {
    while (!atEnd() && isSpace(text_[at_])) ++at_;
  }

  // From an opening quote to past its closing one; false, standing at the end
  // of the text, when the text ends first (after a backslash too, which steps
  // over the character it escapes).
  bool skipString() {
    for (++at_; !atEnd(); ++at_) {
      if (text_[at_] == '\\')
        ++at_;
      else if (text_[at_] == '"')
        return ++at_, true;
    }
    at_ = text_.size();
    return false;
  }

  // The key as JSON reads it; false when it is not a well-formed string.
  bool readKey(std::string& key) {
    size_t from = at_;
    if (!skipString()) return false;
    ParsedJson decoded = parseJson(text_.substr(from, at_ - from));
    if (!decoded.error.empty() || !decoded.doc.is_string()) return false;
    key = decoded.doc.get<std::string>();
    return true;
  }

  // The text up to the comma or closing brace that ends this member, outside
  // strings and brackets, trimmed; the scan stands on that comma or past
  // that brace.
  std::string_view valueText() {
    skipSpace();
    size_t from = at_;
    int depth = 0;
    while (!atEnd()) {
      char c = text_[at_];
      if (c == '"') {
        if (!skipString()) break;
        continue;
      }
      if (c == '[' || c == '{') {
        ++depth;
      } else if (c == '}' && depth == 0) {
        objectEnded_ = true;
        break;
      } else if (c == ']' || c == '}') {
        depth = depth > 0 ? depth - 1 : 0;  // a stray ']' is only more of a broken value
      } else if (c == ',' && depth == 0) {
        break;
      }
      ++at_;
    }
    size_t to = at_;
    while (to > from && isSpace(text_[to - 1])) --to;
    if (objectEnded_) ++at_;
    return text_.substr(from, to - from);
  }

  std::string_view text_;
  size_t at_ = 0;
  bool objectEnded_ = false;
};

}  // namespace

std::vector<Member> readableMembers(std::string_view text) { return Scanner(text).members(); }

}  // namespace eng::prefs
