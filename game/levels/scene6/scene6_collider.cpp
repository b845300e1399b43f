/*
 * Turns touches between a car tool's rules object and its target into progress through the level.
 * The bottle is handled by pour, while the other tools go through the ContactRules pairs and come
 * back in onCleaned, onLayerDone and onSpotDone. A finished tool loses its s6_Drag1 and has its
 * colliders switched off before it is sent away, so it can't be dragged on the way out. Only when
 * its tween ends does nextStep raise SideBtnCounter and end the step; the shiner, being last, ends
 * it without that.
 */
#include "game/levels/scene6/scene6_collider.hpp"

#include "engine/core/world.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/levels/scene6/s6_drag1.hpp"
#include "game/levels/scene6/scene6.hpp"
#include "game/shell/game_manager.hpp"

namespace game {

using Form = ContactPair::Form;
using eng::tween::Ease;

namespace {

constexpr float kJumpHeight = 2, kJumpSeconds = 1;
constexpr eng::Vec3 kShinerGone{8, 0, 0};
constexpr float kFadeSeconds = 0.3f;

// What the sponge, the shower, the towel and the shiner do to what they
// touch; the bottle's pour is its own (pour, below).
const ContactPair kPairs[] = {
    {.own = "GarageSpongeCollider",
     .otherName = "Bubbles",
     .form = Form::BuildUp,
     .step = Scene6Collider::kStep,
     .log = " Garage Sponge Collider and Bubbles Colliding ",
     .scrubs = true,
     .rubbed = true},
    {.own = "GarageShowerCollider",
     .otherName = "Bubbles",
     .form = Form::Fade,
     .step = Scene6Collider::kStep,
     .log = " Garage Shower Collider and Bubbles Colliding ",
     .rubbed = true},
    {.own = "GarageTowelCollider",
     .otherTag = "GarageDrops",
     .form = Form::Fade,
     .step = Scene6Collider::kStep,
     .log = " Garage Towel Collider and Drops Colliding "},
    {.own = "ShinerCollider",
     .otherName = "ShinerLayer",
     .form = Form::Fade,
     .step = Scene6Collider::kStep,
     .log = " Shiner and Shiner layer Colliding ",
     .rubbed = true},
};

}  // namespace

std::span<const ContactPair> Scene6Collider::pairs() const { return kPairs; }

void Scene6Collider::describe(eng::TypeBuilder<Scene6Collider>& t) {
  t.needs({"scene6"});
  describePairs(t, kPairs, Scene6::table());
}

Scene6* Scene6Collider::running(std::string_view caller) {
  Scene6* l = Scene6::instance.get();
  if (!l)
    world().log().error("Scene6Collider." + std::string(caller) + ": no sixth level is running (Scene6.instance)");
  return l;
}

LevelController* Scene6Collider::level() { return running("contact"); }

void Scene6Collider::onContact(eng::BoxCollider& otherCollider) {
  eng::Object& other = otherCollider.object();
  if (object().name() == "GarageLiquidCollider") {
    if (other.name() == "LiquidSpot") pour(other);
    return;
  }
  ContactRules::onContact(otherCollider);
}

// Rinsing changes more than the bubbles: each time the shower cleans, the liquid spot loses 0.1 of
// its opacity and every drop gains 0.1. The towel later takes the drops down by the same 0.1.
void Scene6Collider::onCleaned(const ContactPair& pair, eng::Object&) {
  Scene6* l = running("contact");
  if (!l) return;
  if (pair.own == "GarageShowerCollider") {
    if (eng::Object* spot = need("LiquidSpot", "rinse")) setOpacity(*spot, opacityOf(*spot) - kStep);
    l->changeDrops(kStep);
  }
  if (pair.own == "GarageTowelCollider") l->changeDrops(-kStep);
}

void Scene6Collider::onLayerDone(const ContactPair&, eng::Object& bubbles) { toolDone(bubbles, false); }

// toolDone stops soapsound but not the water, so the shower's WaterP is stopped here first. The
// towel flag makes the drops' sprites go off once the towel has left.
void Scene6Collider::onSpotDone(const ContactPair& pair, eng::Object& spot) {
  if (pair.own == "ShinerCollider") return shineDone(spot);
  if (pair.own == "GarageShowerCollider") stopEffect(*this, "WaterP", "rinse done");
  toolDone(spot, pair.own == "GarageTowelCollider");
}

void Scene6Collider::pour(eng::Object& spot) {
  Scene6* l = running("pour");
  eng::Object* bottle = object().parent();
  if (!l || !bottle) return;
  world().log().write(" Garage Liquid Collider and Liquid Spot Colliding ");
  spot.setTag("Untagged");
  bottle->remove<s6_Drag1>();
  holdStill(*bottle);
  switchCollider(*bottle, false);
  switchCollider(spot, false);
  switchCollider(object(), false);
  l->SoundParticles2();
  showSprite(*this, "Arrow", 0, "pour");
  eng::Vec3 at = spot.localPosition();
  bottle->setLocalPosition({at.x, at.y, 0});
  // The tweens run one after another: 1 s tilting, 0.75 s waiting, 1 s back, 0.25 s waiting and 2
  // s leaving, so the next step comes 5 s after the touch. They carry the id, not the bottle's
  // pointer.
  uint32_t id = bottle->id();
  // It tips, the liquid shows, it rights itself and goes.
  tweens().rotate(id, kPourTilt, 1).via(Ease::InOutQuad).onComplete([this, id] {
    showSprite(*this, "LiquidSpot", 1, "pour");
    tweens().rotate(id, 0, 1, true).via(Ease::InOutQuad).delay(0.75f).onComplete([this, id] {
      tweens().moveX(id, Scene6::kToolGoneX, 2).via(Ease::InOutFlash).delay(0.25f).onComplete([this] { nextStep(); });
    });
  });
}

void Scene6Collider::toolDone(eng::Object& target, bool towel) {
  // The fading form has already switched the target's collider and the sound off.
  switchCollider(target, false);
  stopSound(*this, "soapsound", "tool done");
  // The towel's pair finds its target by the GarageDrops tag, so once this is changed the drops no
  // longer match it.
  target.setTag("Untagged");
  eng::Object* tool = object().parent();
  if (!tool) return;
  tool->remove<s6_Drag1>();
  switchCollider(*tool, false);
  switchCollider(object(), false);
  showSprite(*this, "Arrow", 0, "tool done");
  if (Scene6* l = running("tool done")) l->SoundParticles2();
  tweens().moveX(tool->id(), Scene6::kToolGoneX, 1).via(Ease::InCirc).onComplete([this, towel] {
    if (towel)
      if (Scene6* l = running("towel gone")) l->hideDrops();
    nextStep();
  });
}

void Scene6Collider::nextStep() {
  if (Scene6* l = running("next step")) {
    // Raised before stepOver, because SideButtonsTrue, which follows each of these steps in
    // Scene6's table, uses it to offer the next button.
    l->SideBtnCounter += 1;
    stepOver();
  }
}

// The shiner leaves by a jump and a fade rather than a slide, landing 1.5 s after this call. It
// skips nextStep because the table goes on to NextCome, so no further side button is due.
void Scene6Collider::shineDone(eng::Object& layer) {
  switchCollider(layer, false);
  stopSound(*this, "soapsound", "shine done");
  layer.setTag("Untagged");
  showSprite(*this, "Arrow", 0, "shine done");
  stopEffect(*this, "ShinerP", "shine done");
  eng::Object* shiner = object().parent();
  if (!shiner) return;
  switchCollider(object(), false);
  switchCollider(*shiner, false);
  shiner->remove<s6_Drag1>();
  // Parked at x = 8, a sliver of it would show at the play view's edge: it fades as it lands.
  tweens()
      .jump(shiner->id(), kShinerGone, kJumpHeight, 1, kJumpSeconds)
      .delay(0.5f)
      .onComplete([this, id = shiner->id()] {
        tweens().fade(id, 0, kFadeSeconds);
        // The shared Counter is cleared even when the level is gone by now, since running is asked
        // only afterwards.
        GameManager::Instance().Counter = 0;
        if (running("shine gone")) stepOver();
      });
}

}  // namespace game
