#pragma once
// Reads what a script asks about from a live world.
#include <string>

#include "app/session/script.hpp"
#include "engine/core/world.hpp"

namespace app::session {

// The object a script means by a name: the active one that find() returns,
// else an inactive one of that name (so that `expect active X = false`
// can be asked), else none.
eng::Object* objectNamed(eng::World& world, const std::string& name);

struct Answer {
  enum class Status {
    Known,
    NoObject,  // the query names an object that does not exist
    NoSource,  // the object lacks what the value is read from
  } status = Status::Known;
  Value value;
  std::string problem;  // for NoSource: what the object lacks
};

Answer ask(eng::World& world, const Query& query);

}  // namespace app::session
