/*
 * Holds the contact rules of the garage's tools: the rubbish basket, the dust and water removers,
 * and the car wash from shampoo to paint. The basket and the removers join their rows with
 * Scene3's step table, which supplies their counts. The wash tools use plain rows plus hooks: a
 * contact changes foam, drops or paint, and a finished layer goes to finishTool, which takes the
 * tool from the player and slides it out. When the tool is gone, afterTool updates the level's
 * SideBtnCounter and then ends the step. The shampoo bottle follows its own tween chain to the
 * same end.
 */
#include "game/levels/garage/garage_rules.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/numbered.hpp"
#include "game/levels/garage/s3_drag1.hpp"
#include "game/levels/garage/scene3.hpp"

namespace game {

using Form = ContactPair::Form;
using eng::tween::Ease;

namespace {

constexpr float kSpotStep = 0.1f;    // dust and water marks, a contact each
constexpr float kFoamStep = 0.1f;    // the sponge lays foam, the shower rinses it
constexpr float kDryStep = 0.01f;    // the towel
constexpr float kPaintStep = 0.05f;  // the spray
constexpr float kPourAbove = 0.5f;   // the bottle tips this far above the spot
constexpr float kPourTilt = 120;

constexpr std::string_view kLevelObject = "scene3";

// The rules object's tool: it is the tool's child.
eng::Object* toolOf(eng::Component& rules) { return rules.object().parent(); }

}  // namespace

// --- the garage half ---

LevelController* GarageRules::level() { return levelNamed(world(), kLevelObject, type().name); }

Scene3* GarageRules::garage(std::string_view caller) { return levelNamed<Scene3>(world(), kLevelObject, caller); }

namespace {

// Each rules component's rows; the garage's steps say how many each counts
// and what follows.
const ContactPair kBasket[] = {
    {.own = "Basket",
     .otherTag = "GarageTrash",
     .form = Form::Basket,
     .basket = {.itemTag = "GarageTrash",
                .dropOffsetY = -3,
                .log = " Basket and GarageTrash Colliding ",
                .raise = 2,
                .sortOf = &s3_Drag1::S3DragInstance}},
};

}  // namespace

std::span<const ContactPair> GarageBasketCollider::pairs() const {
  // Joined on the first call and kept for the program's life, since the returned span points into
  // this vector. The other joined tables below work the same way.
  static const std::vector<ContactPair> table = withSteps(kBasket, Scene3::table());
  return table;
}

void GarageBasketCollider::describe(eng::TypeBuilder<GarageBasketCollider>& t) {
  t.op("BasketOut", &GarageBasketCollider::BasketOut).needs({"scene3"});
  describePairs(t, kBasket, Scene3::table());
}

void GarageBasketCollider::BasketOut() {
  if (Scene3* g = garage("GarageBasketCollider.BasketOut")) g->BasketOut();
}

namespace {

// A garage tool's spots fade a tenth a touch, and are counted done.
constexpr ContactPair spotsOf(std::string_view tool, std::string_view spotTag) {
  return {.own = tool, .otherTag = spotTag, .form = Form::Count, .step = kSpotStep};
}
const ContactPair kDust[] = {spotsOf("DustRemoveCollider", "GarageDust")};
const ContactPair kWater[] = {spotsOf("WaterRemoveCollider", "GarageWater")};

}  // namespace

std::span<const ContactPair> GarageDustRemover::pairs() const {
  static const std::vector<ContactPair> table = withSteps(kDust, Scene3::table());
  return table;
}

void GarageDustRemover::describe(eng::TypeBuilder<GarageDustRemover>& t) {
  t.needs({"scene3"});
  describePairs(t, kDust, Scene3::table());
}

std::span<const ContactPair> GarageWaterRemover::pairs() const {
  static const std::vector<ContactPair> table = withSteps(kWater, Scene3::table());
  return table;
}

void GarageWaterRemover::describe(eng::TypeBuilder<GarageWaterRemover>& t) {
  t.needs({"scene3"});
  describePairs(t, kWater, Scene3::table());
}

// --- the car wash ---

LevelController* CarWashRules::level() { return garage(type().name); }

// Reads the running level from Scene3::instance, where the garage half looks it up by object name.
// The result can be null, so callers test it and skip their level work.
Scene3* CarWashRules::garage(std::string_view caller) {
  if (Scene3* g = Scene3::instance.get()) return g;
  world().log().error(std::string(caller) + ": no garage level is running");
  return nullptr;
}

// Retires the cleaned layer first, then the tool. The layer's collider goes off and its tag is
// cleared, so no further contact can finish it again; the tool then loses its drag and both
// colliders before it is tweened out.
void CarWashRules::finishTool(eng::Object& other) {
  switchCollider(other, false);
  stopSound(*this, "soapsound", "tool done");
  showSprite(*this, "Arrow", 0, "tool done");
  other.setTag("Untagged");
  eng::Object* tool = toolOf(*this);
  if (!tool) return;
  // Removed before the exit tween, or a hand still holding the tool would pull against the slide.
  tool->remove<s3_Drag1>();
  switchCollider(*tool, false);
  switchCollider(object(), false);
  if (Scene3* g = garage("tool done")) g->SoundParticles2();
  // The level is looked up again when the slide ends, a second later, instead of being captured
  // now, so a level that has gone by then is reported and not used.
  tweens().moveX(tool->id(), Scene3::kCarToolGoneX, 1).via(Ease::InCirc).onComplete([this] {
    if (Scene3* g = garage("tool gone")) afterTool(*g);
  });
}

void CarWashRules::afterTool(Scene3& level) {
  // Raised before stepOver, so whatever that starts already sees the new count.
  level.SideBtnCounter += 1;
  stepOver();
}

// One touch is enough here: the spot loses its tag, and the drag and all three colliders go off
// before the pour begins, so it cannot start twice. The names are checked by hand because this
// tool has no contact row for it.
void GarageLiquidCollider::onContact(eng::BoxCollider& otherCollider) {
  eng::Object& spot = otherCollider.object();
  if (object().name() != "GarageLiquidCollider" || spot.name() != "LiquidSpot") return;
  world().log().write(" Garage Liquid Collider and Liquid Spot Colliding ");
  spot.setTag("Untagged");
  eng::Object* bottle = toolOf(*this);
  if (!bottle) return;
  bottle->remove<s3_Drag1>();
  holdStill(*bottle);
  switchCollider(*bottle, false);
  switchCollider(spot, false);
  switchCollider(object(), false);
  if (Scene3* g = garage("liquid")) g->SoundParticles2();
  showSprite(*this, "Arrow", 0, "liquid");
  eng::Vec3 at = spot.localPosition();
  // The spot's local position is used as the bottle's, so both must sit in the same parent space.
  // A spot at y 1 puts the bottle at y 1.5.
  bottle->setLocalPosition({at.x, at.y + kPourAbove, 0});
  // From here the chain runs 1 second tipping, 0.75 waiting, 1 righting, 0.25 waiting and 2
  // leaving: 5 seconds before afterTool.
  uint32_t id = bottle->id();
  // It tips, the shampoo shows, it rights itself and goes.
  tweens().rotate(id, kPourTilt, 1, true).via(Ease::InOutQuad).onComplete([this, id] {
    showSprite(*this, "LiquidSpot", 1, "liquid");
    tweens().rotate(id, 0, 1, true).via(Ease::InOutQuad).delay(0.75f).onComplete([this, id] {
      tweens().moveX(id, Scene3::kCarToolGoneX, 2).via(Ease::InOutFlash).delay(0.25f).onComplete([this] {
        if (Scene3* g = garage("liquid gone")) afterTool(*g);
      });
    });
  });
}

namespace {

const ContactPair kSponge[] = {
    {.own = "GarageSpongeCollider",
     .otherName = "Bubbles",
     .form = Form::BuildUp,
     .step = kFoamStep,
     .log = " Garage Sponge Collider and Bubbles Colliding ",
     .scrubs = true,
     .rubbed = true},
};

}  // namespace

std::span<const ContactPair> GarageSpongCollider::pairs() const { return kSponge; }

void GarageSpongCollider::describe(eng::TypeBuilder<GarageSpongCollider>& t) {
  describePairs(t, kSponge, Scene3::table());
}

namespace {

const ContactPair kShower[] = {
    {.own = "GarageShowerCollider",
     .otherName = "Bubbles",
     .form = Form::Fade,
     .step = kFoamStep,
     .log = " Garage Shower Collider and Bubbles Colliding ",
     .rubbed = true},
};

}  // namespace

// Used as written, without joining the garage's steps: the rinse ends through onSpotDone and
// finishTool, not by a count.
std::span<const ContactPair> GarageShowerCollider::pairs() const { return kShower; }

void GarageShowerCollider::describe(eng::TypeBuilder<GarageShowerCollider>& t) {
  describePairs(t, kShower, Scene3::table());
}

void GarageShowerCollider::onCleaned(const ContactPair&, eng::Object&) {
  // The shampoo thins by the same step as the foam, so from full opacity it takes about ten
  // contacts to clear.
  if (eng::Object* shampoo = need("LiquidSpot", "rinse")) setOpacity(*shampoo, opacityOf(*shampoo) - kFoamStep);
  // Water replaces foam: each rinsing contact adds 0.1 to the drops that the towel later takes
  // away.
  if (Scene3* g = garage("rinse")) g->changeDrops(kFoamStep);
}

// Taken from the hand, the shower hears no release: its water stops here.
void GarageShowerCollider::onSpotDone(const ContactPair&, eng::Object& foam) {
  stopSound(*this, "showersound", "rinse done");
  stopEffect(*this, "ShowerParticle1", "rinse done");
  finishTool(foam);
}

namespace {

const ContactPair kTowel[] = {
    {.own = "GarageTowelCollider",
     .otherTag = "GarageDrops",
     .form = Form::Fade,
     .step = kDryStep,
     .log = " Garage Towel Collider and Drops Colliding "},
};

}  // namespace

std::span<const ContactPair> GarageTowelCollider::pairs() const { return kTowel; }

void GarageTowelCollider::describe(eng::TypeBuilder<GarageTowelCollider>& t) {
  describePairs(t, kTowel, Scene3::table());
}

void GarageTowelCollider::onCleaned(const ContactPair&, eng::Object&) {
  // The towel removes 0.01 a contact, so it takes ten contacts to undo what one contact of the
  // shower added.
  if (Scene3* g = garage("dry")) g->changeDrops(-kDryStep);
}

namespace {

constexpr ContactPair paintOn(std::string_view layer) {
  return {.own = "GarageSprayCollider",
          .otherName = layer,
          .form = Form::BuildUp,
          .step = kPaintStep,
          .log = " Garage Spray Collider and Car Colliding ",
          .scrubs = true,
          .rubbed = true};
}
// One row for each paint layer, alike but for the name; onContact below picks the layer that may
// use its row.
const ContactPair kSpray[] = {paintOn("Car1"), paintOn("Car2"), paintOn("Car3"),
                              paintOn("Car4"), paintOn("Car5"), paintOn("Car6")};

}  // namespace

std::span<const ContactPair> GarageSprayCollider::pairs() const { return kSpray; }

void GarageSprayCollider::describe(eng::TypeBuilder<GarageSprayCollider>& t) {
  describePairs(t, kSpray, Scene3::table());
}

// Only the layer of the chosen colour takes paint.
void GarageSprayCollider::onContact(eng::BoxCollider& other) {
  // With ColorNumber 3, "Car3" goes on to the shared rules, while a touch on "Car1" is dropped
  // here before it can add paint or finish a layer.
  Scene3* g = garage("spray");
  if (!g || other.object().name() != numbered("Car", g->ColorNumber)) return;
  ContactRules::onContact(other);
}

void GarageSprayCollider::onLayerDone(const ContactPair&, eng::Object& layer) {
  // The spray shares the shower's sound, and finishTool stops just "soapsound", so this one has to
  // be stopped first.
  stopSound(*this, "showersound", "paint done");
  finishTool(layer);
}

void GarageSprayCollider::afterTool(Scene3& level) {
  // Painting sets the counter back to 0 where the other wash tools add 1, again before stepOver.
  level.SideBtnCounter = 0;
  stepOver();
}

}  // namespace game
