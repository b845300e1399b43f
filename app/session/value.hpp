#pragma once
// The values that session scripts print and expect, in the script's own
// text form: numbers with 9 significant digits, vectors as numbers
// separated by single spaces, true/false, on/off, or plain text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::session {

enum class ValueKind { Integer, Number, Vector, Bool, OnOff, Text };

struct Value {
  ValueKind kind = ValueKind::Text;
  std::vector<double> numbers;  // one for Integer and Number, three for Vector
  bool flag = false;            // Bool and OnOff
  std::string text;             // Text

  static Value integer(long long v) { return {ValueKind::Integer, {double(v)}, false, {}}; }
  static Value number(double v) { return {ValueKind::Number, {v}, false, {}}; }
  static Value vector(double x, double y, double z) { return {ValueKind::Vector, {x, y, z}, false, {}}; }
  static Value boolean(bool on) { return {ValueKind::Bool, {}, on, {}}; }
  static Value onOff(bool on) { return {ValueKind::OnOff, {}, on, {}}; }
  static Value words(std::string s) { return {ValueKind::Text, {}, false, std::move(s)}; }
  friend bool operator==(const Value&, const Value&) = default;
};

std::string format(const Value& v);
// Reads `text` as a value of `kind`; none when it is not one.
std::optional<Value> parseValue(ValueKind kind, std::string_view text);
// Equal, with numbers allowed to differ by 1e-6 (floats pass through
// single precision on their way into the engine).
bool matches(const Value& actual, const Value& expected);

// Whole-token number readers shared with the script parser.
std::optional<double> readNumber(std::string_view text);
std::optional<long long> readInteger(std::string_view text);

}  // namespace app::session
