/*
 * Counts the finished things of a level's steps and draws the count as a row of pips. A StepCount
 * gathers its things at start and afterwards answers from their current state, so nothing has to
 * notify it. StepPips collects the StepCounts at start, asks them every frame which is on, and
 * redraws when the chosen step or its count changes.
 */
#include "game/levels/frame/step_counter.hpp"

#include <algorithm>

#include "engine/core/sprite.hpp"
#include "engine/core/world.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/drag.hpp"
#include "game/interaction/numbered.hpp"

namespace game {

void StepCount::describe(eng::TypeBuilder<StepCount>& t) {
  t.field("family", &StepCount::family)
      .field("first", &StepCount::first)
      .field("last", &StepCount::last)
      .field("total", &StepCount::total)
      .field("doneWhen", &StepCount::doneWhen)
      .field("tool", &StepCount::tool)
      .field("whileActive", &StepCount::whileActive);
}

// The family is found once, inactive members too (a pop-up's things); a
// missing member is reported and left out.
void StepCount::start() {
  found_ = 0;
  // Members beyond the twelfth found are not counted; a missing number uses up no slot, so things_
  // stays packed from 0 to found_ - 1.
  for (int n = first; n <= last && found_ < kMost; ++n) {
    std::string name = numbered(family, n);
    if (eng::Object* o = world().findAny(name))
      things_[size_t(found_++)] = eng::Ref<eng::Object>(o);
    else
      world().log().error("StepCount on \"" + object().name() + "\": no \"" + name + "\" to count");
  }
}

int StepCount::done() const {
  int n = 0;
  for (int i = 0; i < found_; ++i) {
    const eng::Object* o = things_[size_t(i)].get();
    if (!o) continue;
    n += doneWhen == "untagged" ? o->tag() == "Untagged" : opacityOf(*o) <= 0;
  }
  // Capped for steps that need fewer things than they hold: with total 3 and five things, four
  // done still reads 3.
  return std::min(n, count());
}

// The first reference that is set decides alone: a tool without its drag means off, even if
// whileActive is active. The things' own drags are looked at when neither is set.
bool StepCount::on() const {
  if (found_ == 0 || done() >= count()) return false;
  if (const eng::Object* t = tool.get()) return t->active() && t->get<DragBase>();
  if (const eng::Object* o = whileActive.get()) return o->active();
  for (int i = 0; i < found_; ++i)
    if (const eng::Object* o = things_[size_t(i)].get(); o && o->get<DragBase>()) return true;
  return false;
}

void StepPips::describe(eng::TypeBuilder<StepPips>& t) {
  t.field("spacing", &StepPips::spacing)
      .field("iconGap", &StepPips::iconGap)
      .field("full", &StepPips::full)
      .field("empty", &StepPips::empty)
      .needsFamily("Pip", 1, kMostPips)
      .needs({"StepBar"});
}

void StepPips::start() {
  size_t n = 0;
  // The world's object order decides which step wins when several are on; steps past the sixteenth
  // are left out.
  for (eng::Object* o : world().objects())
    if (auto* step = o->get<StepCount>(); step && n < steps_.size()) {
      steps_[n++] = eng::Ref<StepCount>(step);
      if (auto* picture = o->get<eng::Sprite>()) picture->color.a = 0;
    }
  show(nullptr);
}

void StepPips::update() {
  StepCount* now = nullptr;
  for (const eng::Ref<StepCount>& ref : steps_)
    if (StepCount* s = ref.get(); s && s->on()) {
      now = s;
      break;
    }
  if (now != shown_.get() || (now && now->done() != shownDone_)) show(now);
  placePicture();
}

// The step's picture stands left of the pips, wherever the camera is.
void StepPips::placePicture() {
  StepCount* step = shown_.get();
  if (!step) return;
  eng::Vec3 at = object().position();
  step->object().setPosition({at.x + left_, at.y, at.z});
}

// The row is centred on this object: the picture, then the pips.
void StepPips::show(StepCount* step) {
  if (StepCount* before = shown_.get(); before && before != step) showSprite(before->object(), 0);
  shown_ = eng::Ref<StepCount>(step);
  // -1 matches no real count, so it marks that no step is shown.
  shownDone_ = step ? step->done() : -1;
  int pips = step ? std::min(step->count(), kMostPips) : 0;
  // Five pips give 0.55 + 0.36 x 4 = 1.99, so the picture stands at -0.995, the first pip at
  // -0.445 and the last at 0.995.
  float width = iconGap + spacing * float(pips - 1);
  left_ = -width / 2;
  if (step) showSprite(step->object(), 1);
  if (eng::Object* bar = need("StepBar", "StepPips")) {
    if (auto* sprite = bar->get<eng::Sprite>()) sprite->size.x = width + 0.75f;
    showSprite(*bar, step ? 1.0f : 0.0f);
  }
  for (int i = 0; i < kMostPips; ++i) {
    eng::Object* pip = need(numbered("Pip", i + 1), "StepPips");
    if (!pip) continue;
    bool used = i < pips;
    if (auto* sprite = pip->get<eng::Sprite>(); sprite && used) sprite->resource = i < shownDone_ ? full : empty;
    showSprite(*pip, used ? 1.0f : 0.0f);
    pip->setLocalPosition({left_ + iconGap + spacing * float(i), 0, 0});
  }
}

}  // namespace game
