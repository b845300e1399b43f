/*
 * Turns contacts between the kitchen's tools, baskets and sink and the things they touch into
 * cleaning progress. Plain cases are table rows handed to ContactRules, whose callbacks come back
 * here for what the stove adds; the stove liquid and the sink are handled in code, because they
 * depend on GameManager.Counter. The sink runs as a chain: plate in, bottle in, sponge rubbed,
 * then the kitchen's PickPlate step. Each link hands over the next thing or calls the kitchen, so
 * a broken chain stalls the level.
 */
#include "game/levels/kitchen/scene2_collider.hpp"

#include "engine/core/sprite.hpp"
#include "engine/core/world.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/numbered.hpp"
#include "game/levels/kitchen/s2_drag1.hpp"
#include "game/levels/kitchen/scene2.hpp"
#include "game/shell/game_manager.hpp"

namespace game {

using Form = ContactPair::Form;

namespace {

constexpr float kRoomStep = 0.1f;
constexpr float kLayerStep = 0.05f;      // foam, rinse and shine, a contact each
constexpr float kStoveDustStep = 0.1f;   // the brush's fade of every stove spot and its stain
constexpr float kPlateDirtStep = 0.08f;  // the sponge's fade of the plate's layers

int counter() { return GameManager::Instance().Counter; }

// What each of the kitchen's rules objects does to what it touches; its
// steps say how many each basket takes and what follows.
const ContactPair kPairs[] = {
    {.own = "ToysBasketCollider",
     .otherTag = "BedRoomToys",
     .form = Form::Basket,
     .basket = {.itemTag = "BedRoomToys",
                .log = " Basket and Toys Colliding ",
                .intoBasket = true,
                .dropX = {-0.5f, 0.5f},
                .dropY = {-0.45f, -0.25f}}},
    {.own = "TrashBasketCollider",
     .otherTag = "BedRoomTrash",
     .form = Form::Basket,
     .basket =
         {.itemTag = "BedRoomTrash", .dropOffsetY = -0.75f, .log = " Basket and Trash Colliding ", .resetScale = true}},
    {.own = "DustCleanerCollider",
     .otherTag = "BedRoomBedDust",
     .form = Form::Fade,
     .step = kRoomStep,
     .log = " Dust Cleaner and Bed Dust Colliding "},
    {.own = "WebCleanerCollider",
     .otherTag = "BedRoomWeb",
     .form = Form::Fade,
     .step = kRoomStep,
     .log = " Web Cleaner and Bed Web Colliding "},
    {.own = "WaterCleanerCollider", .otherTag = "BedRoomWater", .form = Form::Fade, .step = kRoomStep},
    {.own = "VaccumeCleanerCollider",
     .otherTag = "BedRoomFloorDust",
     .form = Form::Fade,
     .step = kRoomStep,
     .log = " Vaccume Cleaner and Bed Room FLoor Dust  Colliding "},
    {.own = "StoveBasketCollider",
     .otherTag = "StoveTrash",
     .form = Form::Basket,
     .basket = {.itemTag = "StoveTrash",
                .dropOffsetY = -1,
                .log = " Basket and Stove Trash Colliding ",
                .stepFeedback = true}},
    {.own = "StoveJhaagCleaner",
     .otherName = "StoveJhaag",
     .form = Form::BuildUp,
     .step = kLayerStep,
     .log = " Stove Brush Cleaner and Stove Dust  Colliding ",
     .scrubs = true,
     .rubbed = true},
    {.own = "StoveShower",
     .otherName = "StoveJhaag",
     .form = Form::Fade,
     .step = kLayerStep,
     .log = " Stove Shower Cleaner and Stove Jhaag  Colliding ",
     .rubbed = true},
    {.own = "StoveDustCleaner",
     .otherName = "StoveShine",
     .form = Form::BuildUp,
     .step = kLayerStep,
     .log = " Stove Dust Cleaner and Stove Jhaag  Colliding ",
     .scrubs = true,
     .rubbed = true},
};

}  // namespace

// Joined with the kitchen's steps once, at the first call, and kept for the whole run. The span
// points into this vector, so it has to be static; a plain local would leave the caller with freed
// memory.
std::span<const ContactPair> Scene2Collider::pairs() const {
  static const std::vector<ContactPair> table = withSteps(kPairs, scene2::table());
  return table;
}

void Scene2Collider::describe(eng::TypeBuilder<Scene2Collider>& t) {
  t.op("ToysBasketOut", &Scene2Collider::ToysBasketOut)
      .op("TrashBasketOut", &Scene2Collider::TrashBasketOut)
      .op("StoveBasketOut", &Scene2Collider::StoveBasketOut)
      .needs({"scene2"});
  describePairs(t, kPairs, scene2::table());
}

LevelController* Scene2Collider::level() { return levelNamed(world(), "scene2", "Scene2Collider"); }

scene2* Scene2Collider::kitchen(std::string_view caller) { return levelNamed<scene2>(world(), "scene2", caller); }

void Scene2Collider::ToysBasketOut() {
  if (scene2* k = kitchen("Scene2Collider.ToysBasketOut")) k->ToysBasketOut();
}
void Scene2Collider::TrashBasketOut() {
  if (scene2* k = kitchen("Scene2Collider.TrashBasketOut")) k->TrashBasketOut();
}
void Scene2Collider::StoveBasketOut() {
  if (scene2* k = kitchen("Scene2Collider.StoveBasketOut")) k->StoveTrashBasketOut();
}

// Both special cases return before the table is consulted, so liquid touching a spot of another
// pass has no effect. With Counter at 2, StoveDust2 takes the liquid and StoveDust1 is ignored.
void Scene2Collider::onContact(eng::BoxCollider& otherCollider) {
  eng::Object& other = otherCollider.object();
  const std::string& own = object().name();
  if (own == "StoveLiquid") {
    // Only the spot of this pass takes the liquid.
    if (other.name() == numbered("StoveDust", counter())) pourOnStove(other);
    return;
  }
  if (own == "SinkCollider") {
    intoSink(other);
    return;
  }
  ContactRules::onContact(otherCollider);
}

// The sponge is rubbed on the plate inside the sink's box: that counts too.
bool Scene2Collider::rubs(const eng::Object& other) const {
  if (object().name() == "SinkCollider") return other.name() == "SinkSpong";
  return ContactRules::rubs(other);
}

// --- the stove ---

void Scene2Collider::onCleaned(const ContactPair& pair, eng::Object&) {
  if (pair.own != "StoveJhaagCleaner") return;
  // The foam loosens the grease: every stove spot and its stain fade with it.
  forEachPresent(*this, "StoveDust", 1, scene2::kStoveSpots, [this](eng::Object& spot, int) {
    // A spot at opacity 1 stands at 0.7 after three calls. It fades before its stain is looked
    // for, and the return below leaves just this spot's turn, so a spot with no stain is logged
    // and the others still fade.
    setOpacity(spot, opacityOf(spot) - kStoveDustStep);
    if (spot.children().empty()) {
      world().log().error("Scene2Collider: \"" + spot.name() + "\" has no stain (child 0)");
      return;
    }
    eng::Object& stain = *spot.children().front();
    setOpacity(stain, opacityOf(stain) - kStoveDustStep);
  });
}

void Scene2Collider::onSpotDone(const ContactPair& pair, eng::Object&) {
  if (pair.own != "StoveShower") return;
  stopEffect(*this, "ShowerParticle1", "rinse done");
  if (scene2* k = kitchen("Scene2Collider.rinse")) k->stoveToolOut(object());
}

// Unlike onSpotDone, this does not test the row: whichever tool finishes its layer is the one sent
// away.
void Scene2Collider::onLayerDone(const ContactPair& pair, eng::Object&) {
  if (scene2* k = kitchen("Scene2Collider.layer done")) k->stoveToolOut(object());
}

// Takes about 5 s from contact to StoveLiquidIn: 1 s to move over the spot, 1 s to tip, 2 s held
// tipped, 1 s to right itself.
void Scene2Collider::pourOnStove(eng::Object& spot) {
  scene2* k = kitchen("Scene2Collider.liquid");
  if (!k) return;
  eng::Object& liquid = object();
  world().log().write(" Stove Liquid and Stove Dust  Colliding ");
  // Tag, drag and colliders go before the first tween, so the bottle can't be dragged off or touch
  // the spot again while it pours.
  spot.setTag("Untagged");
  liquid.remove<s2_Drag1>();
  switchCollider(liquid, false);
  switchCollider(spot, false);
  showSprite(*this, "Arrow", 0, "liquid");
  showSprite(*this, "Arrow21", 0, "liquid");
  k->SoundParticles2();
  eng::Vec3 at = spot.localPosition();
  // The callbacks run seconds later, so they hold a reference that can be asked whether the spot
  // is still there, not a bare pointer.
  eng::Ref<eng::Object> spotRef(&spot);
  // The bottle goes over the spot, tips, the stain shows, and it rights itself.
  tweens().move(liquid.id(), {at.x + 0.25f, at.y + 0.4f, 0}, 1, true).onComplete([this, spotRef] {
    tweens().rotate(object().id(), 90, 1, true).onComplete([this, spotRef] {
      if (eng::Object* s = spotRef.get()) {
        if (s->children().empty())
          world().log().error("Scene2Collider: \"" + s->name() + "\" has no stain (child 0)");
        else
          s->children().front()->setLocalScale({1, 1, 1});
      }
      tweens().rotate(object().id(), 0, 1, true).delay(2).onComplete([this] {
        if (scene2* kk = kitchen("Scene2Collider.liquid")) {
          kk->SoundParticles1();
          kk->StoveLiquidIn();
        }
      });
    });
  });
}

// --- the sink ---

void Scene2Collider::intoSink(eng::Object& other) {
  // Plates are matched by number, bottle and sponge by fixed name. With Counter at 3, Plate3 lands
  // and any other plate is ignored.
  scene2* k = kitchen("Scene2Collider.sink");
  if (!k) return;
  if (other.name() == numbered("Plate", counter()))
    plateIn(*k, other);
  else if (other.name() == "SinkLiquid")
    liquidIn(*k, other);
  else if (other.name() == "SinkSpong")
    scrub(*k, other);
}

// Shared by the plate and the bottle. The draw order is read from the shared record of the last
// started drag, so it does not depend on the component removed here.
void Scene2Collider::landInSink(eng::Object& thing) {
  thing.setTag("Untagged");
  thing.remove<s2_Drag1>();
  switchCollider(thing, false);
  if (LevelController* l = level()) l->SoundParticles2();
  holdStill(thing);
  if (auto* sprite = thing.get<eng::Sprite>()) sprite->order = s2_Drag1::S2DragInstance.sort;
}

void Scene2Collider::plateIn(scene2& k, eng::Object& plate) {
  world().log().write(" Sink and Plate   Colliding ");
  landInSink(plate);
  // The layers go one above the plate's own order, so soap and dirt stay in front of it: with a
  // sort of 10 the plate is at 10 and its layers at 11.
  for (size_t i = 0; i < size_t(scene2::kPlateLayers); ++i)
    if (eng::Object* layer = k.currentPlateLayer(i, "plate in the sink"))
      if (auto* sprite = layer->get<eng::Sprite>()) sprite->order = s2_Drag1::S2DragInstance.sort + 1;
  showSprite(*this, "Arrow", 0, "plate in the sink");
  eng::Vec3 sink = object().localPosition();
  plate.setLocalPosition({sink.x, sink.y, 0});
  eng::Object* bottle = need("SinkLiquid", "plate in the sink");
  if (!bottle) return;
  eng::Ref<eng::Object> bottleRef(bottle);
  tweens().move(bottle->id(), scene2::kSinkWaiting, 0.5f, true).delay(0.25f).onComplete([bottleRef] {
    if (eng::Object* b = bottleRef.get()) handOver<s2_Drag1>(*b);
  });
}

// Each move starts when the one before ends: the bottle is tipped at 0.75 s, upright at 2.15 s and
// put away at 3.65 s, and the sponge is in place at 5.15 s. The soap grows alongside, from 0.75 s
// to 2.25 s.
void Scene2Collider::liquidIn(scene2& k, eng::Object& liquid) {
  world().log().write(" Sink and Sink Liquid Colliding ");
  landInSink(liquid);
  showSprite(*this, "Arrow", 0, "soap the plate");
  eng::Vec3 sink = object().localPosition();
  liquid.setLocalPosition({sink.x, sink.y, 0});
  eng::Ref<eng::Object> soapRef(k.currentPlateLayer(0, "soap the plate"));
  uint32_t bottle = liquid.id();
  tweens().rotate(bottle, 90, 0.55f, true).delay(0.2f).onComplete([this, soapRef, bottle] {
    if (eng::Object* soap = soapRef.get()) world().tweens().scale(soap->id(), {1, 1, 1}, 1.5f);
    tweens().rotate(bottle, 0, 0.75f, true).delay(0.65f).onComplete([this, bottle] {
      tweens().move(bottle, scene2::kSinkPutAway, 1, true).delay(0.5f).onComplete([this] {
        eng::Object* sponge = need("SinkSpong", "soap the plate");
        if (!sponge) return;
        eng::Ref<eng::Object> spongeRef(sponge);
        tweens().move(sponge->id(), scene2::kSinkWaiting, 1, true).delay(0.5f).onComplete([spongeRef] {
          if (eng::Object* s = spongeRef.get()) handOver<s2_Drag1>(*s);
        });
      });
    });
  });
}

// Each contact adds foam until it is full; the contact after that ends the scrubbing. From 0 the
// foam needs about twenty contacts, while layers at 1 are gone after thirteen, so the plate is
// bare first.
void Scene2Collider::scrub(scene2& k, eng::Object& sponge) {
  world().log().write(" Sink Sponge and Sink Jhaag  Colliding ");
  // One foam object serves every plate, as its name has a fixed 1 and no Counter. It has to be
  // below full opacity again before the next plate, or that plate's first rub would end the
  // scrubbing at once.
  eng::Object* foam = need("PlateJhaag1", "scrub");
  if (!foam) return;
  if (opacityOf(*foam) < 1) {
    keepSoundPlaying(*this, "soapsound", "scrub");
    setOpacity(*foam, opacityOf(*foam) + kLayerStep);
    for (size_t i = 0; i < size_t(scene2::kPlateLayers); ++i)
      if (eng::Object* layer = k.currentPlateLayer(i, "scrub")) setOpacity(*layer, opacityOf(*layer) - kPlateDirtStep);
    return;
  }
  stopSound(*this, "soapsound", "scrub done");
  switchCollider(sponge, false);
  sponge.remove<s2_Drag1>();
  stopWobble(sponge);  // one wobble at a time: the next plate gives the sponge a new one
  showSprite(*this, "Arrow", 0, "scrub done");
  k.SoundParticles1();
  tweens().move(sponge.id(), scene2::kSinkPutAway, 0.75f, true).delay(0.35f).onComplete([this] {
    // object() is the sink here, not the sponge. Its collider goes off and PickPlate is reported
    // done about 1.1 s after the last rub.
    switchCollider(object(), false);
    if (scene2* kk = kitchen("Scene2Collider.scrub")) kk->stepDone("PickPlate");
  });
}

}  // namespace game
