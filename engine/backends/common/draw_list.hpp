#pragma once
// What a frame draws, in the order it is drawn: the sprites (images with
// their fill amount), texts and playing particle effects of the active
// objects, lowest sorting order first and, within an order, in scene order.
// A picture of a button that shows pressed is marked: every backend draws
// it a shade darker and a little lower (PressLooks), its object untouched.
#include <algorithm>
#include <vector>

#include "engine/core/sprite.hpp"
#include "engine/core/world.hpp"
#include "engine/render/particle_effect.hpp"

namespace eng {

enum class DrawKind { Sprite, Text, Particles };

struct DrawItem {
  int order;
  DrawKind kind;
  const Component* component;
  float fill = 1;        // an image's fill amount
  bool pressed = false;  // drawn with the pressed look
};

// A colour as the pressed look draws it.
inline Color pressedShade(Color c) {
  return {c.r * PressLooks::kShade, c.g * PressLooks::kShade, c.b * PressLooks::kShade, c.a};
}

// Replaces `out` with the frame's items; `Item` is a DrawItem or a backend's
// own record that starts with one.
template <class Item>
void gatherDrawItems(const World& world, std::vector<Item>& out) {
  out.clear();
  const double now = world.time().realTime;
  const bool anyPressed = world.pressLooks().any(now);
  auto pressed = [&](const Component* c) { return anyPressed && world.pressLooks().shows(c->object(), now); };
  for (const Component* c : world.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* sprite = dynamic_cast<const Sprite*>(c)) {
      auto* image = dynamic_cast<const Image*>(c);
      out.push_back(Item{DrawItem{sprite->order, DrawKind::Sprite, c, image ? image->fillAmount : 1, pressed(c)}});
    } else if (auto* text = dynamic_cast<const Text*>(c)) {
      out.push_back(Item{DrawItem{text->order, DrawKind::Text, c, 1, pressed(c)}});
    } else if (auto* effect = dynamic_cast<const ParticleEffect*>(c); effect && effect->isPlaying()) {
      out.push_back(Item{DrawItem{effect->order, DrawKind::Particles, c}});
    }
  }
  std::stable_sort(out.begin(), out.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
}

}  // namespace eng
