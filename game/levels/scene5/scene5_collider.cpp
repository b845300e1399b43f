/*
 * Turns touches between a dragged tool's rules object and its target into progress through the
 * level. Contacts listed in kPairs go to ContactRules, which comes back through onCleaned and
 * onSpotDone; the bottle's pour and the cloth's steady wiping are handled here instead. However a
 * target is finished, the tool is let go through Scene5::toolDone and sent away by a tween, and
 * stepOver is called only when that tween ends with the level still running. The finishing methods
 * share GameManager's Counter, which goes back to zero after the polisher.
 */
#include "game/levels/scene5/scene5_collider.hpp"

#include "engine/core/world.hpp"
#include "engine/render/particle_effect.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/levels/scene5/s5_drag1.hpp"
#include "game/levels/scene5/scene5.hpp"
#include "game/shell/game_manager.hpp"

namespace game {

using Form = ContactPair::Form;
using eng::tween::Ease;

namespace {

constexpr float kJumpHeight = 2, kJumpSeconds = 1;
constexpr float kClothGoneX = 15;

// What the brush, the cloth and the polisher do to what they touch; the
// cleaner's pour is its own (pour, below).
const ContactPair kPairs[] = {
    {.own = "BrushCollider",
     .otherName = "Dust",
     .form = Form::Fade,
     .step = Scene5Collider::kStep,
     .perSecond = Scene5Collider::kPerSecond,
     .log = " Dust  and Brush Colliding ",
     .rubbed = true},
    {.own = "ClothCollider", .otherName = "DropsLayer", .form = Form::Fade, .step = Scene5Collider::kStep},
    {.own = "ShinerCollider",
     .otherName = "ShinerLayer",
     .form = Form::Fade,
     .step = Scene5Collider::kStep,
     .perSecond = Scene5Collider::kPerSecond,
     .log = " Shiner and Shiner layer Colliding ",
     .rubbed = true},
};

}  // namespace

std::span<const ContactPair> Scene5Collider::pairs() const { return kPairs; }

void Scene5Collider::describe(eng::TypeBuilder<Scene5Collider>& t) {
  t.op("MakingAnimatorFalse", &Scene5Collider::MakingAnimatorFalse);
  describePairs(t, kPairs, Scene5::table());
}

// Looks the level up anew at each call, because the tween callbacks run seconds after the touch
// and the level may have ended by then. A null result is already logged, so callers just stop.
Scene5* Scene5Collider::running(std::string_view caller) {
  Scene5* l = Scene5::instance.get();
  if (!l)
    world().log().error("Scene5Collider." + std::string(caller) + ": no fifth level is running (Scene5.instance)");
  return l;
}

LevelController* Scene5Collider::level() { return running("contact"); }

void Scene5Collider::onContact(eng::BoxCollider& otherCollider) {
  eng::Object& other = otherCollider.object();
  if (object().name() == "LiquidCollider") {
    if (other.name() == "LiquidLayer")
      if (Scene5* l = running("pour")) pour(*l);
    return;
  }
  ContactRules::onContact(otherCollider);
}

void Scene5Collider::onTouching(eng::BoxCollider& otherCollider) {
  eng::Object& other = otherCollider.object();
  if (object().name() != "ClothCollider" || other.name() != "DropsLayer")
    return ContactRules::onTouching(otherCollider);
  // Held still, the cloth wipes a flat 0.1 a physics step; the drops fade by the second.
  Scene5* l = running("cloth");
  if (!l) return;
  // The cloth can finish here or through onSpotDone, whichever contact finds the layer faded.
  // Returning at once keeps the drops from being faded again in the same step.
  if (fadeOnContact(world(), other, kStep) == SpotState::Done) return clothDone(*l, other);
  // Scaled by the fixed step, so a full second of contact takes 0.2 off each drop, while the layer
  // itself is wiped by kStep at each physics step.
  fadeDrops(*l, kDropsPerSecond * float(eng::World::kFixedStep));
}

void Scene5Collider::onCleaned(const ContactPair& pair, eng::Object&) {
  if (pair.own != "ClothCollider") return;
  if (Scene5* l = running("cloth")) fadeDrops(*l, kDropsStep);
}

// Expects kDrops entries in DropsArray. The first missing or empty one is logged and ends the
// walk: with seven set, drops 0 to 6 fade, 7 is logged and 8 is not reached.
void Scene5Collider::fadeDrops(Scene5& l, float amount) {
  for (size_t i = 0; i < size_t(Scene5::kDrops); ++i) {
    eng::Object* drop = i < l.DropsArray.size() ? l.DropsArray[i].get() : nullptr;
    if (!drop) {
      world().log().error("Scene5Collider: no drop " + std::to_string(i) + " in DropsArray (" +
                          std::to_string(l.DropsArray.size()) + " set)");
      return;
    }
    setOpacity(*drop, opacityOf(*drop) - amount);
  }
}

void Scene5Collider::onSpotDone(const ContactPair& pair, eng::Object& spot) {
  Scene5* l = running("done");
  if (!l) return;
  if (pair.own == "BrushCollider") brushDone(*l, spot);
  if (pair.own == "ClothCollider") clothDone(*l, spot);
  if (pair.own == "ShinerCollider") shineDone(*l, spot);
}

// The bottle comes from the level's Liquid field, while object() is only its rules object. Counted
// from the touch, the animator stops at 2.5 s, the jump starts at 5 s and lands at 6 s, and only
// then does Counter rise and the step end.
void Scene5Collider::pour(Scene5& l) {
  eng::Object* bottle = l.fieldObject(l.Liquid, "Liquid", "pour");
  if (!bottle) return;
  world().log().write(" Liquid  and Liquid layer  Collider  Colliding ");
  holdStill(object());
  l.toolDone(*bottle, object());
  if (auto* animator = bottle->get<eng::Animator>()) animator->setEnabled(true);
  if (eng::Object* water = l.fieldObject(l.Waterlayer, "Waterlayer", "pour")) water->setActive(true);
  invoke(&Scene5Collider::MakingAnimatorFalse, kPourSeconds);
  tweens()
      .jump(bottle->id(), Scene5::kToolGone, kJumpHeight, 1, kJumpSeconds, true)
      .delay(float(kLiquidGoesAfter))
      .onComplete([this, id = bottle->id()] {
        parkedOutOfSight(id);
        if (running("pour")) {
          GameManager::Instance().Counter += 1;
          stepOver();
        }
      });
}

// A tool parked at x = 8 would show a sliver of itself at the play view's
// edge: it fades as it lands.
void Scene5Collider::parkedOutOfSight(uint32_t tool) { tweens().fade(tool, 0, kFadeSeconds); }

void Scene5Collider::MakingAnimatorFalse() {
  Scene5* l = running("MakingAnimatorFalse");
  if (!l) return;
  if (eng::Object* bottle = l->fieldObject(l->Liquid, "Liquid", "MakingAnimatorFalse"))
    if (auto* animator = bottle->get<eng::Animator>()) animator->setEnabled(false);
}

// Counter rises at once, but the step ends only when the brush lands, after 0.5 s of delay and 1 s
// of jump.
void Scene5Collider::brushDone(Scene5& l, eng::Object& dust) {
  dust.setTag("Untagged");
  GameManager::Instance().Counter += 1;
  eng::Object* brush = object().parent();
  if (!brush) return;
  l.toolDone(*brush, object());
  tweens()
      .jump(brush->id(), Scene5::kToolGone, kJumpHeight, 1, kJumpSeconds, true)
      .delay(float(kToolGoesAfter))
      .onComplete([this, id = brush->id()] {
        parkedOutOfSight(id);
        if (running("brush")) stepOver();
      });
}

// Slides straight out to x = 15 in one second, without the jump and fade the other tools get.
// Counter waits for the slide to end.
void Scene5Collider::clothDone(Scene5& l, eng::Object& drops) {
  drops.setTag("Untagged");
  eng::Object* cloth = object().parent();
  if (!cloth) return;
  l.toolDone(*cloth, object());
  tweens().moveX(cloth->id(), kClothGoneX, 1).via(Ease::InCirc).onComplete([this] {
    if (running("cloth")) {
      GameManager::Instance().Counter += 1;
      stepOver();
    }
  });
}

void Scene5Collider::shineDone(Scene5& l, eng::Object& shine) {
  shine.setTag("Untagged");
  stopEffect(*this, "ShinerP", "shine done");
  GameManager::Instance().Counter += 1;
  eng::Object* shiner = object().parent();
  if (!shiner) return;
  l.toolDone(*shiner, object());
  tweens()
      .jump(shiner->id(), Scene5::kToolGone, kJumpHeight, 1, kJumpSeconds, true)
      .delay(float(kToolGoesAfter))
      .onComplete([this, id = shiner->id()] {
        parkedOutOfSight(id);
        Scene5* s = running("shine");
        if (!s) return;
        GameManager::Instance().Counter = 0;
        // This is the lower-case liquid field, not the bottle in Liquid; when it is unset, nothing
        // is hidden.
        if (eng::Object* poured = s->liquid.get()) poured->setActive(false);
        stepOver();
      });
}

}  // namespace game
