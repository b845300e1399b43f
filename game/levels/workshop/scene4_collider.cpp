/*
 * Turns the touches of the workshop's basket, tools and welder into progress for the level. Basket
 * and tool touches go through the shared contact rules, driven by a table of pairs joined with the
 * workshop's steps; the welder's tip is turned aside in onContact and runs its own chain of
 * tweens. That chain reaches the level through Scene4::instance and the shared GameManager
 * counter, and welding_ lets one weld run at a time.
 */
#include "game/levels/workshop/scene4_collider.hpp"

#include "engine/core/world.hpp"
#include "game/common/scene_objects.hpp"
#include "game/levels/workshop/s4_drag1.hpp"
#include "game/levels/workshop/scene4.hpp"
#include "game/shell/game_manager.hpp"

namespace game {

using Form = ContactPair::Form;

namespace {

constexpr float kToolStep = 0.1f;
constexpr float kClothStep = 0.3f, kClothPerSecond = 0.3f;

// What each rules object does to what it touches; the workshop's steps say
// how many each counts and what follows. The welder's tip works by hand
// (weld, below).
const ContactPair kPairs[] = {
    {.own = "Basket",
     .otherTag = "GarageTrash",
     .form = Form::Basket,
     .basket = {.itemTag = "GarageTrash",
                .dropOffsetY = -3,
                .log = " Basket and GarageTrash Colliding ",
                .raise = 2,
                .resetScale = true,
                .sortOf = &s4_Drag1::S4DragInstance}},
    {.own = "WaterRemoverCollider",
     .otherTag = "GarageWater",
     .form = Form::Count,
     .step = kToolStep,
     .log = " Water Remover and Garage Water mark Colliding "},
    {.own = "DustRemoverCollider",
     .otherTag = "GarageDust",
     .form = Form::Count,
     .step = kToolStep,
     .log = " Dust Remover and Garage Dust Colliding "},
    {.own = "WebRemoverCollider",
     .otherTag = "Web",
     .form = Form::Count,
     .step = kToolStep,
     .log = " Web Remover and Garage Web Colliding "},
    {.own = "ClothCollider",
     .otherTag = "ClothDust",
     .form = Form::Count,
     .step = kClothStep,
     .perSecond = kClothPerSecond,
     .log = " Cloth Dust and Cloth Colliding "},
};

}  // namespace

// The joined table is built on the first call and then shared by every instance; being static, it
// outlives the span handed out.
std::span<const ContactPair> Scene4Collider::pairs() const {
  static const std::vector<ContactPair> table = withSteps(kPairs, Scene4::table());
  return table;
}

void Scene4Collider::describe(eng::TypeBuilder<Scene4Collider>& t) {
  t.op("BasketOut", &Scene4Collider::BasketOut).needs({"scene4"});
  describePairs(t, kPairs, Scene4::table());
}

LevelController* Scene4Collider::level() { return levelNamed(world(), "scene4", "Scene4Collider"); }

void Scene4Collider::BasketOut() {
  if (auto* w = levelNamed<Scene4>(world(), "scene4", "Scene4Collider.BasketOut")) w->BasketOut();
}

// Clearing the tag takes a finished spot out of the pairs, which pick what they touch by tag.
void Scene4Collider::onSpotDone(const ContactPair&, eng::Object& spot) { spot.setTag("Untagged"); }

void Scene4Collider::onContact(eng::BoxCollider& otherCollider) {
  eng::Object& other = otherCollider.object();
  // The welder's tip leaves here whatever it touched, so the table is not consulted for it.
  if (object().name() == "WelderCollider") {
    if (other.tag() == "MiniFault") weld(other);
    return;
  }
  ContactRules::onContact(otherCollider);
}

void Scene4Collider::weld(eng::Object& fault) {
  if (welding_) return;
  Scene4* workshop = Scene4::instance.get();
  if (!workshop) {
    world().log().error("Scene4Collider.weld: no workshop is running (Scene4.instance)");
    return;
  }
  eng::Object* welder = object().parent();
  if (!welder) {
    world().log().error("Scene4Collider.weld: \"" + object().name() + "\" is not on a welder");
    return;
  }
  // Set only after both lookups have succeeded: a touch that returned early above must not block
  // the next one.
  welding_ = true;
  world().log().write(" Welder and Fault Colliding ");
  switchCollider(fault, false);
  playSound(*this, "soapsound", "weld");
  fault.setTag("Untagged");
  workshop->takeWelder();
  for (const char* arrow : {"Arrow16", "Arrow17", "Arrow18"}) showSprite(*this, arrow, 0, "weld");
  // The crack's local x and y become the welder's local position, so the two must be laid out in
  // matching parent spaces.
  eng::Vec3 crack = fault.localPosition();
  welder->setLocalPosition({crack.x, crack.y, 0});
  playEffect(*this, "Flare1", "weld");
  playSound(*this, "WelderSound", "weld");
  uint32_t welderId = welder->id();
  // The count goes up when this fade ends, 3 seconds after the touch, and the trip home takes 1
  // second more; until then another crack is ignored. The welder is captured by id, as the
  // callback runs long after this call has returned.
  tweens().fade(fault.id(), kSealedAlpha, kWeldSeconds).onComplete([this, welderId] {
    stopEffect(*this, "Flare1", "weld done");
    stopSound(*this, "WelderSound", "weld done");
    Scene4* w = Scene4::instance.get();
    if (!w) return;
    w->SoundParticles1();
    GameManager::Instance().Counter += 1;
    tweens().move(welderId, Scene4::kWelderHome, kHomeSeconds, true).onComplete([this] {
      welding_ = false;
      if (Scene4* home = Scene4::instance.get()) home->giveWelderBack();
    });
  });
}

}  // namespace game
