#pragma once
// The things a session script can print and expect, by the names it uses
// for them, with what each is read from and the shape of its value.
#include <optional>
#include <string_view>

#include "app/session/value.hpp"

namespace app::session {

enum class What {
  Scene,     // the loaded scene's name
  Alpha,     // a sprite's (or a text's) colour alpha
  Position,  // world x y z
  Local,     // local x y z
  Scale,     // local scale x y z
  Rotation,  // world z rotation, degrees
  Active,    // active in the hierarchy
  Sorting,   // a sprite's sorting order
  Tag,
  Collider,  // the box collider's enable switch
  Playing,   // an audio source or a particle effect
  Counter,   // GameManager.Counter
  Pref,      // a stored setting by key
  Volume,    // the global volume
  Log,       // the last log line
  Errors,    // engine errors logged so far
};

// What follows the WHAT on a line.
enum class Subject { None, Object, Key };

struct WhatInfo {
  std::string_view name;
  What what;
  Subject subject;
  ValueKind kind;
};

std::optional<WhatInfo> whatNamed(std::string_view name);
const WhatInfo& infoOf(What what);

}  // namespace app::session
