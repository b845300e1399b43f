#pragma once
// Reading recipe JSON with errors that say where: every value knows its file
// and its field path ("voices[2].envelope.attack"), and every complaint
// names both.
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng::audio {

class JsonField {
 public:
  JsonField(const nlohmann::json& value, std::string path, std::string_view where);

  [[noreturn]] void fail(std::string_view problem) const;
  const nlohmann::json& json() const { return value_; }
  const std::string& path() const { return path_; }

  // Objects: complains about any key outside `allowed`, since a misspelt key
  // would otherwise be silently ignored.
  void allowOnly(std::initializer_list<std::string_view> allowed) const;
  bool has(std::string_view key) const;
  JsonField operator[](std::string_view key) const;  // the key must be there

  // Arrays.
  size_t size() const;
  JsonField operator[](size_t index) const;

  double number(double min, double max) const;
  double numberOr(std::string_view key, double fallback, double min, double max) const;
  long long integer(long long min, long long max) const;
  bool booleanOr(std::string_view key, bool fallback) const;
  std::string text() const;

 private:
  void expectObject() const;
  const nlohmann::json& value_;
  std::string path_;
  std::string_view where_;
};

}  // namespace eng::audio
