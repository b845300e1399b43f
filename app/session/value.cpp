/*
 * Converts script values between text and Value and compares them. The kind decides which field of
 * a Value counts: numbers, flag or text. parseValue() reads an expected value by the kind its
 * query has, matches() compares it with the actual one, and format() writes either for output. The
 * readers take a whole token or nothing, so trailing characters make a value invalid.
 */
#include "app/session/value.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace app::session {

namespace {

std::string formatNumber(double v) {
  if (v == 0) v = 0;  // no "-0"
  char buffer[32];
  // 0.5 prints as 0.5 and 1234567891 as 1.23456789e+09. The longest result, such as
  // -1.23456789e-308, has 16 characters and fits the buffer.
  std::snprintf(buffer, sizeof buffer, "%.9g", v);
  return buffer;
}

std::vector<std::string_view> splitSpaces(std::string_view text) {
  // The parts are views into `text` and live no longer than it does. Runs of spaces yield no empty
  // parts.
  std::vector<std::string_view> parts;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i > start) parts.push_back(text.substr(start, i - start));
  }
  return parts;
}

}  // namespace

std::optional<double> readNumber(std::string_view text) {
  // from_chars does not accept a leading plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double v = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The end check refuses 1.5x, and the isfinite() check refuses inf and nan, which from_chars
  // would read.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<long long> readInteger(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long v = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  // 5.0 is refused because reading stops at the point; a number beyond long long is refused
  // through the error code.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

std::string format(const Value& v) {
  switch (v.kind) {
    // Integers are stored as double and cast back so that they print without an exponent. They are
    // exact up to 2^53. `numbers` must not be empty here.
    case ValueKind::Integer: return std::to_string(static_cast<long long>(v.numbers[0]));
    case ValueKind::Number: return formatNumber(v.numbers[0]);
    case ValueKind::Vector: {
      std::string out;
// GCC 12 sees an overlap in "literal" + std::string that cannot happen.
#if !defined(__clang__)  // GCC only: clang does not know the warning
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
      // The space goes in front of all but the first number: 1, 2.5 and 0 become `1 2.5 0`.
      for (double n : v.numbers) out += (out.empty() ? "" : " ") + formatNumber(n);
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif
      return out;
    }
    case ValueKind::Bool: return v.flag ? "true" : "false";
    case ValueKind::OnOff: return v.flag ? "on" : "off";
    case ValueKind::Text: return v.text;
  }
  return {};
}

std::optional<Value> parseValue(ValueKind kind, std::string_view text) {
  std::vector<std::string_view> parts = splitSpaces(text);
  // Gives the single part, or none when the text is empty or has several.
  auto one = [&]() -> std::optional<std::string_view> {
    if (parts.size() != 1) return std::nullopt;
    return parts[0];
  };
  switch (kind) {
    case ValueKind::Integer:
      if (auto p = one())
        if (auto n = readInteger(*p)) return Value::integer(*n);
      return std::nullopt;
    case ValueKind::Number:
      if (auto p = one())
        if (auto n = readNumber(*p)) return Value::number(*n);
      return std::nullopt;
    case ValueKind::Vector: {
      if (parts.size() != 3) return std::nullopt;
      double xyz[3];
      for (size_t i = 0; i < 3; ++i) {
        auto n = readNumber(parts[i]);
        if (!n) return std::nullopt;
        xyz[i] = *n;
      }
      return Value::vector(xyz[0], xyz[1], xyz[2]);
    }
    case ValueKind::Bool:
    case ValueKind::OnOff: {
      auto p = one();
      // The spelling belongs to the kind and case counts: `on` is no Bool and `True` is neither.
      const char* yes = kind == ValueKind::Bool ? "true" : "on";
      const char* no = kind == ValueKind::Bool ? "false" : "off";
      if (p && (*p == yes || *p == no)) return Value{kind, {}, *p == yes, {}};
      return std::nullopt;
    }
    // Takes the text unsplit, so its spacing is kept and even an empty text is a value.
    case ValueKind::Text: return Value::words(std::string(text));
  }
  return std::nullopt;
}

bool matches(const Value& actual, const Value& expected) {
  if (actual.kind != expected.kind) return false;
  switch (actual.kind) {
    case ValueKind::Integer:
    case ValueKind::Number:
    case ValueKind::Vector:
      // The 1e-6 below is absolute and applies to each component by itself, so one coordinate that
      // is off fails the whole vector.
      if (actual.numbers.size() != expected.numbers.size()) return false;
      for (size_t i = 0; i < actual.numbers.size(); ++i)
        if (std::abs(actual.numbers[i] - expected.numbers[i]) > 1e-6) return false;
      return true;
    case ValueKind::Bool:
    case ValueKind::OnOff: return actual.flag == expected.flag;
    case ValueKind::Text: return actual.text == expected.text;
  }
  return false;
}

}  // namespace app::session
