#include "engine/core/press_looks.hpp"

#include <algorithm>

#include "engine/core/object.hpp"

namespace eng {

void PressLooks::show(const Object& button, double until, double now) {
  // The looks that are over go as a new one comes: the list stays as short
  // as the buttons taken in a scene, and keeps its room.
  std::erase_if(looks_, [&](const Look& l) { return l.until <= now || l.object == button.id(); });
  looks_.push_back({button.id(), until});
}

void PressLooks::stop(const Object& button) {
  std::erase_if(looks_, [&](const Look& l) { return l.object == button.id(); });
}

bool PressLooks::any(double now) const {
  return std::any_of(looks_.begin(), looks_.end(), [now](const Look& l) { return l.until > now; });
}

bool PressLooks::shows(const Object& o, double now) const {
  for (const Object* at = &o; at; at = at->parent())
    for (const Look& l : looks_)
      if (l.object == at->id() && l.until > now) return true;
  return false;
}

}  // namespace eng
