#include "engine/ui/corner_pin.hpp"

#include "engine/core/sprite.hpp"
#include "engine/core/world.hpp"

namespace eng {

namespace {

void showBeyondPlayView(Object& o) {
  for (const auto& c : o.components())
    if (auto* sprite = dynamic_cast<Sprite*>(c.get())) sprite->beyondPlayView = true;
  for (Object* child : o.children()) showBeyondPlayView(*child);
}

}  // namespace

void CornerPin::describe(TypeBuilder<CornerPin>& t) {
  t.field("right", &CornerPin::right).field("top", &CornerPin::top);
}

void CornerPin::onEnable() {
  showBeyondPlayView(object());
  follow();
}

void CornerPin::start() { showBeyondPlayView(object()); }

// Moves by the change only, so that the scene's own place for it, and
// anything else that moves it, are kept.
void CornerPin::follow() {
  const ViewMargins& safe = world().camera().safe;
  Vec2 want{right ? safe.right : -safe.left, top ? safe.top : -safe.bottom};
  if (want.x == moved_.x && want.y == moved_.y) return;
  Object& o = object();
  Vec3 p = o.position();
  o.setPosition({p.x + want.x - moved_.x, p.y + want.y - moved_.y, p.z});
  moved_ = want;
}

}  // namespace eng
