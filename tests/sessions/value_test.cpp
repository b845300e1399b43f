// Values as scripts write them: formatting, reading and comparing.
#include <gtest/gtest.h>

#include "app/session/value.hpp"

namespace app::session {
namespace {

struct FormatCase {
  Value value;
  const char* text;
};

class Formatting : public ::testing::TestWithParam<FormatCase> {};

// Formatting has to give text a script could hold, since printed values and failed expects both
// show it.
TEST_P(Formatting, WritesTheScriptForm) { EXPECT_EQ(format(GetParam().value), GetParam().text); }

// Numbers keep nine significant digits: 0.1f widened to double is 0.10000000149, written
// 0.100000001. The eleven digits of 12345678912 do not fit, so it turns to exponent form. Negative
// zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Session, Formatting,
    ::testing::Values(FormatCase{Value::number(0.1f), "0.100000001"}, FormatCase{Value::number(90), "90"},
                      FormatCase{Value::number(-0.0), "0"}, FormatCase{Value::number(1.0 / 3), "0.333333333"},
                      FormatCase{Value::number(12345678912.0), "1.23456789e+10"},
                      FormatCase{Value::vector(1, -2.5, 0), "1 -2.5 0"},
                      FormatCase{Value::integer(2147483647), "2147483647"}, FormatCase{Value::integer(-3), "-3"},
                      FormatCase{Value::boolean(true), "true"}, FormatCase{Value::onOff(false), "off"},
                      FormatCase{Value::words("Level 1 done"), "Level 1 done"}));

// An expected nullopt means that the text must be refused for that kind.
struct ReadCase {
  ValueKind kind;
  const char* text;
  std::optional<Value> expected;
};

class Reading : public ::testing::TestWithParam<ReadCase> {};

// Comparing optionals checks refusal and value together: an empty result equals nullopt and
// nothing else.
TEST_P(Reading, AcceptsOnlyItsShape) { EXPECT_EQ(parseValue(GetParam().kind, GetParam().text), GetParam().expected); }

// The whole text must fit the kind, so "1.5x" fails instead of reading as 1.5. Vectors take any
// run of spaces or tabs between exactly three numbers, while text keeps its inner spaces
// untouched. Bool and OnOff do not accept each other's words.
INSTANTIATE_TEST_SUITE_P(
    Session, Reading,
    ::testing::Values(
        ReadCase{ValueKind::Number, "0.5", Value::number(0.5)},
        ReadCase{ValueKind::Number, "-2e3", Value::number(-2000)}, ReadCase{ValueKind::Number, "+1", Value::number(1)},
        ReadCase{ValueKind::Number, "1.5x", std::nullopt}, ReadCase{ValueKind::Number, "1 2", std::nullopt},
        ReadCase{ValueKind::Number, "nan", std::nullopt}, ReadCase{ValueKind::Integer, "7", Value::integer(7)},
        ReadCase{ValueKind::Integer, "7.5", std::nullopt}, ReadCase{ValueKind::Vector, "1 2 3", Value::vector(1, 2, 3)},
        ReadCase{ValueKind::Vector, "  1   2\t3 ", Value::vector(1, 2, 3)},
        ReadCase{ValueKind::Vector, "1 2", std::nullopt}, ReadCase{ValueKind::Vector, "1 2 3 4", std::nullopt},
        ReadCase{ValueKind::Bool, "true", Value::boolean(true)}, ReadCase{ValueKind::Bool, "on", std::nullopt},
        ReadCase{ValueKind::Bool, "True", std::nullopt}, ReadCase{ValueKind::OnOff, "off", Value::onOff(false)},
        ReadCase{ValueKind::OnOff, "false", std::nullopt}, ReadCase{ValueKind::Text, "a b  c", Value::words("a b  c")},
        ReadCase{ValueKind::Text, "", Value::words("")}));

// The name is what a failing case prints, through PrintTo below.
struct MatchCase {
  const char* name;
  Value actual, expected;
  bool matches;
};
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class Matching : public ::testing::TestWithParam<MatchCase> {};

// The limit is absolute in these cases: 1.0000009 is 0.0000009 from 1 and matches, 1.000002 is
// 0.000002 away and does not.
TEST_P(Matching, ComparesFloatsWithinOneMillionth) {
  EXPECT_EQ(matches(GetParam().actual, GetParam().expected), GetParam().matches);
}

// The tolerance covers numbers and each part of a vector; integers and text must be equal, down to
// a trailing space. Kinds are compared too, so true and on differ though both hold a true flag.
INSTANTIATE_TEST_SUITE_P(
    Session, Matching,
    ::testing::Values(
        MatchCase{"a float read back from single precision", Value::number(0.1f), Value::number(0.1), true},
        MatchCase{"within a millionth", Value::number(1.0000009), Value::number(1), true},
        MatchCase{"beyond a millionth", Value::number(1.000002), Value::number(1), false},
        MatchCase{"vectors compare each number", Value::vector(0.99999994, 3, -1), Value::vector(1, 3, -1), true},
        MatchCase{"one number off", Value::vector(1, 3, -1), Value::vector(1, 3, 0), false},
        MatchCase{"integers are exact", Value::integer(2), Value::integer(3), false},
        MatchCase{"flags", Value::onOff(true), Value::onOff(true), true},
        MatchCase{"text is exact", Value::words("scene1"), Value::words("scene1 "), false},
        MatchCase{"kinds must agree", Value::boolean(true), Value::onOff(true), false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace app::session
