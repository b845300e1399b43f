#include "engine/core/log.hpp"

#include <cstdio>

namespace eng {

void Log::write(std::string_view line) {
  last_.assign(line);
  for (auto& sink : sinks_) sink(line);
}

void Log::error(std::string_view message) {
  ++errors_;
  if (!reported_.emplace(message).second) return;
  if (errorSinks_.empty()) {
    std::fprintf(stderr, "error: %.*s\n", int(message.size()), message.data());
    return;
  }
  std::string line = "error: ";
  line += message;
  for (auto& sink : errorSinks_) sink(line);
}

void Log::warn(std::string_view message) {
  if (errorSinks_.empty()) {
    std::fprintf(stderr, "warning: %.*s\n", int(message.size()), message.data());
    return;
  }
  std::string line = "warning: ";
  line += message;
  for (auto& sink : errorSinks_) sink(line);
}

void Log::clearSinks() {
  sinks_.clear();
  errorSinks_.clear();
}

}  // namespace eng
