// Every JSON file the game reads goes through one read with a bound on its
// nesting: text nested past it is refused before a value that deep exists,
// since copying or writing one recurses through every level.
#include <gtest/gtest.h>

#include <string>

#include "engine/json/bounded_read.hpp"

namespace eng {
namespace {

std::string arrays(int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); }
std::string objects(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"a":)";
  text += "1";
  return text + std::string(size_t(depth), '}');
}

TEST(BoundedRead, RefusesNestingPastTheBoundAndNothingWithin) {
  struct Case {
    std::string what, text;
    int bound;
    std::string error;
  } cases[] = {
      {"arrays at the bound", arrays(200), kMaxJsonNesting, ""},
      {"objects at the bound", objects(200), kMaxJsonNesting, ""},
      {"arrays one past", arrays(201), kMaxJsonNesting, "nests deeper than 200 levels"},
      {"objects one past", objects(201), kMaxJsonNesting, "nests deeper than 200 levels"},
      {"200,000 deep", arrays(200000), kMaxJsonNesting, "nests deeper than 200 levels"},
      {"a bound of its own", arrays(65), 64, "nests deeper than 64 levels"},
      {"deep inside a wide file", R"({"a": [1, 2, {"b": )" + arrays(300) + "}]}", kMaxJsonNesting,
       "nests deeper than 200 levels"},
      {"broken text", R"({"a": )", kMaxJsonNesting, "is not valid JSON"},
      {"a number no double holds", "[1e400]", kMaxJsonNesting, "is not valid JSON"},
      {"empty", "", kMaxJsonNesting, "is not valid JSON"},
      // Brackets inside strings, an escaped quote among them, open nothing.
      {"brackets in strings", R"({"a": "[[[{{\"[[[", "b": ["]]]"]})", 2, ""},
      {"deep, then broken", "[" + arrays(300) + ",]", kMaxJsonNesting, "is not valid JSON"},
  };
  for (const Case& c : cases) {
    ParsedJson parsed = parseJson(c.text, c.bound);
    EXPECT_EQ(parsed.error, c.error) << c.what;
    if (c.error.empty()) {
      EXPECT_FALSE(parsed.doc.is_null()) << c.what;
      nlohmann::json copy = parsed.doc;  // what a deeper value would not survive
      EXPECT_EQ(copy, parsed.doc) << c.what;
    } else {
      EXPECT_TRUE(parsed.doc.is_null()) << c.what;
    }
  }
}

// Tens of thousands of members in one object, as a large stored setting
// holds, each an object: all of them read.
TEST(BoundedRead, ReadsAWideObject) {
  std::string text = "{";
  for (int i = 0; i < 40000; ++i) text += (i ? "," : "") + std::string("\"k") + std::to_string(i) + R"(": {"v": [1]})";
  ParsedJson parsed = parseJson(text + "}");
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.doc.size(), 40000u);
  EXPECT_EQ(parsed.doc["k39999"]["v"][0], 1);
}

TEST(BoundedRead, SaysWhereBrokenTextStopped) {
  ParsedJson parsed = parseJson(R"({"Level2Lock": 1,})");
  EXPECT_EQ(parsed.error, "is not valid JSON");
  EXPECT_NE(parsed.detail.find("line 1"), std::string::npos) << parsed.detail;
  EXPECT_EQ(parsed.detail.find("[json.exception"), std::string::npos) << parsed.detail;
}

}  // namespace
}  // namespace eng
