#pragma once
// Lets failed expectations show contacts as (a, b, began) instead of bytes;
// and checks the places the tracker gives beside its contacts.
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "engine/physics/contact_tracker.hpp"

namespace eng::physics {

inline void PrintTo(const ContactTracker::Contact& c, std::ostream* os) {
  *os << "(" << c.a << ", " << c.b << (c.began ? ", began)" : ", lasting)");
}

// Empty when each of the last step's contacts has beside it the places in
// `boxes` (what that step was given) of its two boxes, else what is wrong.
inline std::string wrongPlaces(const ContactTracker& tracker, const std::vector<ContactTracker::Contact>& contacts,
                               std::span<const Box> boxes) {
  std::span<const uint64_t> places = tracker.contactIndices();
  if (places.size() != contacts.size())
    return std::to_string(places.size()) + " places for " + std::to_string(contacts.size()) + " contacts";
  for (size_t k = 0; k < contacts.size(); ++k) {
    uint64_t a = places[k] >> 32, b = uint32_t(places[k]);
    if (a >= boxes.size() || b >= boxes.size() || boxes[a].id != contacts[k].a || boxes[b].id != contacts[k].b)
      return "contact " + std::to_string(k) + " (" + std::to_string(contacts[k].a) + ", " +
             std::to_string(contacts[k].b) + ") is placed at " + std::to_string(a) + ", " + std::to_string(b);
  }
  return "";
}

}  // namespace eng::physics
