/*
 * Hands plain lines to the sinks and passes faults through one shared formatter.
 */
#include "engine/core/log.hpp"

#include <cstdio>

namespace eng {

void Log::write(std::string_view line) {
  last_.assign(line);
  for (auto& sink : sinks_) sink(line);
}

void Log::debug(std::string_view line) {
  for (auto& sink : debugSinks_) sink(line);
}

void Log::error(std::string_view message) {
  ++errors_;
  if (reported_.emplace(message).second) report("error: ", message);
}

// Neither counted nor checked for repeats, so the same warning prints at each call.
void Log::warn(std::string_view message) { report("warning: ", message); }

// To the error sinks, or to standard error when there are none.
void Log::report(std::string_view prefix, std::string_view message) {
  std::string line(prefix);
  line += message;
  // Without an error sink the line still comes out, on standard error.
  if (errorSinks_.empty()) {
    std::fprintf(stderr, "%s\n", line.c_str());
    return;
  }
  for (auto& sink : errorSinks_) sink(line);
}

}  // namespace eng
