/*
 * Wraps a JSON value together with its field path, and checks type and range at the moment a value
 * is read. Stepping into a key or an item returns a new JsonField with a longer path, so a failure
 * deep inside can still say where it is. Failures go through fail(), which throws and never
 * returns, so the code after a check can rely on it.
 */
#include "engine/audio/recipe_json.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace eng::audio {

namespace {

// A stream prints 20000 as "20000", where std::to_string would print "20000.000000".
std::string show(double x) {
  std::ostringstream out;
  out << x;
  return out.str();
}

}  // namespace

// Keeps a reference to the JSON and a view of `where`, so both must outlive the field and its
// children. Only the path is owned.
JsonField::JsonField(const nlohmann::json& value, std::string path, std::string_view where)
    : value_(value), path_(std::move(path)), where_(where) {}

void JsonField::fail(std::string_view problem) const {
  std::string field = path_.empty() ? "top level" : path_;
  throw std::runtime_error(std::string(where_) + ": " + field + ": " + std::string(problem));
}

void JsonField::expectObject() const {
  if (!value_.is_object()) fail("must be an object");
}

void JsonField::allowOnly(std::initializer_list<std::string_view> allowed) const {
  expectObject();
  for (const auto& item : value_.items()) {
    const std::string& key = item.key();
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
      JsonField(value_, path_.empty() ? key : path_ + "." + key, where_).fail("unknown field");
  }
}

bool JsonField::has(std::string_view key) const {
  expectObject();
  return value_.contains(key);
}

JsonField JsonField::operator[](std::string_view key) const {
  std::string path = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  // Reported under the path the key would have had, such as "voices[0].length", not under its
  // parent's.
  if (!has(key)) JsonField(value_, path, where_).fail("missing");
  return JsonField(value_.at(std::string(key)), path, where_);
}

size_t JsonField::size() const {
  if (!value_.is_array()) fail("must be an array");
  return value_.size();
}

JsonField JsonField::operator[](size_t index) const {
  if (index >= size()) fail("has no item " + std::to_string(index));
  return JsonField(value_.at(index), path_ + "[" + std::to_string(index) + "]", where_);
}

double JsonField::number(double min, double max) const {
  if (!value_.is_number()) fail("must be a number");
  double x = value_.get<double>();
  // Both limits are allowed values. NaN would pass the two comparisons, so finiteness is tested
  // first.
  if (!std::isfinite(x) || x < min || x > max)
    fail("must be between " + show(min) + " and " + show(max) + " (is " + show(x) + ")");
  return x;
}

double JsonField::numberOr(std::string_view key, double fallback, double min, double max) const {
  return has(key) ? (*this)[key].number(min, max) : fallback;
}

long long JsonField::integer(long long min, long long max) const {
  // A number written as 2.0 is stored as floating point and is refused here.
  if (!value_.is_number_integer()) fail("must be a whole number");
  long long x = value_.get<long long>();
  if (x < min || x > max) fail("must be between " + std::to_string(min) + " and " + std::to_string(max));
  return x;
}

bool JsonField::booleanOr(std::string_view key, bool fallback) const {
  if (!has(key)) return fallback;
  JsonField field = (*this)[key];
  if (!field.json().is_boolean()) field.fail("must be true or false");
  return field.json().get<bool>();
}

std::string JsonField::text() const {
  if (!value_.is_string()) fail("must be a string");
  return value_.get<std::string>();
}

}  // namespace eng::audio
