/*
 * Turns the opacity of a followed object into progress from 0 to 1 and applies it to this object's
 * own alpha or scale, measured from the values start() recorded.
 */
#include "game/levels/frame/cleaning_look.hpp"

#include <algorithm>

#include "engine/core/sprite.hpp"
#include "game/common/scene_objects.hpp"

namespace game {

void CleaningLook::describe(eng::TypeBuilder<CleaningLook>& t) {
  t.field("layer", &CleaningLook::layer)
      .field("from", &CleaningLook::from)
      .field("to", &CleaningLook::to)
      .field("fades", &CleaningLook::fades)
      .field("shrinks", &CleaningLook::shrinks);
}

void CleaningLook::start() {
  if (const auto* sprite = object().get<eng::Sprite>()) startAlpha_ = sprite->color.a;
  startScale_ = object().localScale();
}

void CleaningLook::update() {
  const eng::Object* followed = layer.get() ? layer.get() : &object();
  float a = opacityOf(*followed);
  bool down = to < from;
  // Once set it stays set; the comparison turns round with the direction of travel.
  if (!following_) following_ = down ? a >= from : a <= from;
  if (!following_ || progress_ >= 1) return;
  // Both differences change sign together, so one formula serves both directions: from 1 to 0 with
  // a = 0.3 gives -0.7 / -1 = 0.7.
  float p = std::clamp((a - from) / (to - from), 0.0f, 1.0f);
  // Progress just grows, so a layer that regains opacity does not bring the picture back.
  if (p <= progress_) return;
  progress_ = p;
  if (fades)
    if (auto* sprite = object().get<eng::Sprite>()) sprite->color = eng::Color::white(startAlpha_ * (1 - p));
  if (shrinks) object().setLocalScale(startScale_ * (1 - p));
}

}  // namespace game
