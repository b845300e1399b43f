#pragma once
// The developer log. Game log lines are plain texts (no levels); errors are
// the engine's own reports of faults in scenes or calls.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace eng {

class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  void write(std::string_view line);
  void error(std::string_view message);
  void warn(std::string_view message);
  // A line only a developer tracing a run wants (every frame's value, say):
  // it goes to the debug sinks alone, and there are none unless one is added.
  void debug(std::string_view line);

  void addSink(Sink sink) { sinks_.push_back(std::move(sink)); }
  void addErrorSink(Sink sink) { errorSinks_.push_back(std::move(sink)); }
  void addDebugSink(Sink sink) { debugSinks_.push_back(std::move(sink)); }
  void forgetReported() { reported_.clear(); }

  const std::string& lastLine() const { return last_; }
  // Errors logged, repeats included. A repeat of an error already reported
  // (a lookup failing every frame) is counted but not printed again.
  int errorCount() const { return errors_; }

 private:
  void report(std::string_view prefix, std::string_view message);

  std::vector<Sink> sinks_;
  std::vector<Sink> errorSinks_;
  std::vector<Sink> debugSinks_;
  std::string last_;
  int errors_ = 0;
  std::unordered_set<std::string> reported_;
};

}  // namespace eng
