#pragma once
// Lets failed expectations show contacts as (a, b, began) instead of bytes.
#include <ostream>

#include "engine/physics/contact_tracker.hpp"

namespace eng::physics {

inline void PrintTo(const ContactTracker::Contact& c, std::ostream* os) {
  *os << "(" << c.a << ", " << c.b << (c.began ? ", began)" : ", lasting)");
}

}  // namespace eng::physics
