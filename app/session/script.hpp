#pragma once
// Session scripts: one command per line, `#` starts a comment. A name with
// spaces is written in double quotes ("Play Button"). Parsing is separate
// from running so that a script with a malformed line is refused whole,
// before any of it runs.
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/session/value.hpp"
#include "app/session/what.hpp"
#include "engine/math/math.hpp"
#include "engine/core/registry.hpp"

namespace app::session {

struct SeedCommand {
  uint64_t seed;
  friend bool operator==(const SeedCommand&, const SeedCommand&) = default;
};
struct LoadCommand {
  std::string scene;         // by name...
  std::optional<int> index;  // ...or by build index
  friend bool operator==(const LoadCommand&, const LoadCommand&) = default;
};
struct FrameCommand {
  int count = 1;
  friend bool operator==(const FrameCommand&, const FrameCommand&) = default;
};
struct WaitCommand {
  double seconds;
  friend bool operator==(const WaitCommand&, const WaitCommand&) = default;
};
struct PressCommand {
  eng::Vec2 at;
  friend bool operator==(const PressCommand&, const PressCommand&) = default;
};
struct DragCommand {
  eng::Vec2 to;
  int frames = 1;
  friend bool operator==(const DragCommand&, const DragCommand&) = default;
};
struct ReleaseCommand {
  friend bool operator==(const ReleaseCommand&, const ReleaseCommand&) = default;
};
struct TapCommand {
  std::string object;
  friend bool operator==(const TapCommand&, const TapCommand&) = default;
};
struct EscapeCommand {
  friend bool operator==(const EscapeCommand&, const EscapeCommand&) = default;
};
struct CallCommand {
  std::string object, operation;
  eng::Arg arg;
  friend bool operator==(const CallCommand&, const CallCommand&) = default;
};
struct PrefCommand {
  std::string key;
  int value;
  friend bool operator==(const PrefCommand&, const PrefCommand&) = default;
};
// What a player does about an ad the simulated network shows.
struct AdCommand {
  enum class Act {
    Close,  // close the ad on screen, as its close control does
    Stays,  // ads shown from now on stay until closed, as in the window
  };
  Act act;
  friend bool operator==(const AdCommand&, const AdCommand&) = default;
};
struct Query {
  What what;
  std::string subject;  // the object's name or the setting's key; empty when the WHAT takes none
  friend bool operator==(const Query&, const Query&) = default;
};
struct PrintCommand {
  Query query;
  friend bool operator==(const PrintCommand&, const PrintCommand&) = default;
};
struct ExpectCommand {
  Query query;
  Value expected;
  std::string expectedText;  // as written, for the failure message
  friend bool operator==(const ExpectCommand&, const ExpectCommand&) = default;
};

using Command =
    std::variant<SeedCommand, LoadCommand, FrameCommand, WaitCommand, PressCommand, DragCommand, ReleaseCommand,
                 TapCommand, EscapeCommand, CallCommand, PrefCommand, AdCommand, PrintCommand, ExpectCommand>;

// One line: a command, nothing at all (blank or only a comment), or what is
// wrong with it.
struct ParsedLine {
  std::optional<Command> command;
  std::string error;
};
ParsedLine parseLine(std::string_view line);

struct ScriptLine {
  int number;  // from 1
  Command command;
};
struct LineError {
  int number;
  std::string message;
};
struct Script {
  std::vector<ScriptLine> lines;
  std::vector<LineError> errors;
};
Script parseScript(std::istream& in);

}  // namespace app::session
