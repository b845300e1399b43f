#include "game/interaction/scrolling_background.hpp"

#include <cmath>
#include <cstdio>

#include "engine/core/object.hpp"
#include "engine/core/sprite.hpp"
#include "engine/core/world.hpp"
#include "engine/render/particle_effect.hpp"

namespace game {

namespace {
constexpr const char* kEffects[] = {"collision", "partical1"};
}

void bgScrollling::describe(eng::TypeBuilder<bgScrollling>& t) {
  t.field("speed", &bgScrollling::speed).needs({"collision", "partical1"});
}

void bgScrollling::start() {
  if (auto* sprite = object().get<eng::Sprite>()) savedOffset = sprite->textureOffset;
  for (const char* name : kEffects)
    if (eng::Object* o = need(name, "start"))
      if (auto* effect = o->get<eng::ParticleEffect>()) {
        effect->order = kParticleOrder;
        effect->play();
      }
}

void bgScrollling::update() {
  // In doubles, and wrapped before it becomes a float: a float of the time
  // itself would step visibly after a few hours of play.
  double x = std::fmod(world().time().time * double(speed), 1.0);
  if (x < 0) x += 1;
  char line[48];
  std::snprintf(line, sizeof line, "X1 :%g", x);
  // Once for the record, then only for someone tracing frame by frame.
  if (logged_) {
    world().log().debug(line);
  } else {
    world().log().write(line);
    logged_ = true;
  }
  if (auto* sprite = object().get<eng::Sprite>()) sprite->textureOffset = {float(x), 0};
}

void bgScrollling::onDisable() {
  if (!started()) return;  // it has found nothing to put back yet
  if (auto* sprite = object().get<eng::Sprite>()) sprite->textureOffset = savedOffset;
}

}  // namespace game
