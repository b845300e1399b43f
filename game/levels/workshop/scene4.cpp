#include "game/levels/workshop/scene4.hpp"

#include "engine/core/sprite.hpp"
#include "engine/core/world.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/drop_to_place.hpp"
#include "game/interaction/numbered.hpp"
#include "game/levels/workshop/s4_drag1.hpp"
#include "game/shell/game_manager.hpp"

namespace game {

using eng::tween::Ease;

namespace {

constexpr float kBasketInY = -2.8f, kBasketOutY = -12.8f;
constexpr int kSpotArrows = 13;
constexpr float kBenchGoneY = -11, kBenchGoesSeconds = 0.9f, kBenchGoesAfter = 0.45f;  // down and off, before it is put away

}  // namespace

void Scene4::describe(eng::TypeBuilder<Scene4>& t) {
  describeLevel(t);
  t.field("DustRemover", &Scene4::DustRemover)
      .field("Cloth", &Scene4::Cloth)
      .field("WaterRemover", &Scene4::WaterRemover)
      .field("WebRemover", &Scene4::WebRemover)
      .field("Basket", &Scene4::Basket)
      .field("MiniGameBg", &Scene4::MiniGameBg)
      .field("Welder", &Scene4::Welder)
      .op("BasketIn", &Scene4::BasketIn)
      .op("BasketOut", &Scene4::BasketOut)
      .op("DustRemoverIn", &Scene4::DustRemoverIn)
      .op("WebRemoverIn", &Scene4::WebRemoverIn)
      .op("ClothIn", &Scene4::ClothIn)
      .op("ClothOut", &Scene4::ClothOut)
      .op("WelderAddDrag", &Scene4::WelderAddDrag)
      .op("MiniGame_False", &Scene4::MiniGame_False)
      .op("MiniGame_False2", &Scene4::MiniGame_False2)
      .switchesOff("MiniGameBg")
      .needsShared({"Arrow21", "FairyDust", "soapsound", "ClickSound"})
      .needs({"Gol1", "Gol2", "Gol1a", "Gol2a", "Arrow12", "Flare1", "WelderSound", "WelderCollider",
              "WaterRemoverCollider", "DustRemoverCollider", "WebRemoverCollider", "ClothCollider"})
      .needsFamily("Trash", 1, kRubbish)
      .needsExactly(kRubbish, "GarageTrash")
      .needsExactly(kWaterMarks, "GarageWater")
      .needsExactly(kDustSpots, "GarageDust")
      .needsExactly(kWebs, "Web")
      .needsExactly(kClothPatches, "ClothDust")
      .needsExactly(kFaults, "MiniFault")
      .needsVisibleFamily("WaterMark", 1, kWaterMarks)
      .needsVisibleFamily("Dust", 1, kDustSpots)
      .needsVisibleFamily("Web", 1, kWebs)
      .needsVisibleFamily("ClothDust", 1, kClothPatches)
      .needsVisibleFamily("Fault", 1, kFaults);
}

LevelFrameValues Scene4::frameValues() const {
  return {.escapeBuildIndex = 1, .firstOperation = "BasketIn", .firstDelay = 2.0};
}

void Scene4::rememberInstance() { instance = this; }

void Scene4::onNext() { goThroughLoading("scene5"); }

// --- the rubbish ---

void Scene4::BasketIn() {
  eng::Object* basket = fieldObject(Basket, "Basket", "BasketIn");
  if (!basket) return;
  tweens().moveY(basket->id(), kBasketInY, 1, true).via(Ease::InOutQuart).onComplete([this] {
    forEachMember(*this, "Trash", 1, kRubbish, "BasketIn", [](eng::Object& item, int) { handOver<s4_Drag1>(item); });
  });
}

void Scene4::BasketOut() {
  eng::Object* basket = fieldObject(Basket, "Basket", "BasketOut");
  if (!basket) return;
  tweens().moveY(basket->id(), kBasketOutY, 1, true).via(Ease::InOutQuart).delay(1).onComplete([this] {
    if (eng::Object* tool = fieldObject(WaterRemover, "WaterRemover", "BasketOut")) toolUp(*tool, kToolAt);
  });
}

// --- the four tools ---

void Scene4::toolUp(eng::Object& tool, eng::Vec3 at) {
  eng::Ref<eng::Object> toolRef(&tool);
  tweens().move(tool.id(), at, 1, true).via(Ease::InElastic).onComplete([this, toolRef] {
    eng::Object* t = toolRef.get();
    if (!t) return;
    t->add<s4_Drag1>();
    switchCollider(*t, true);
    pointToolArrowAt(*t);
  });
}

void Scene4::swapTools(eng::Ref<eng::Object>& used, const char* usedField, eng::Ref<eng::Object>& next,
                       const char* nextField, eng::Vec3 at, const char* caller) {
  // The finished step's arrows go with its tool.
  forEachPresent(*this, "Arrow", 1, kSpotArrows, [](eng::Object& arrow, int) { showSprite(arrow, 0); });
  eng::Object* out = fieldObject(used, usedField, caller);
  if (!out) return;
  // The completion holds its own copy of the Ref that `next` refers to.
  tweens().move(out->id(), kToolGone, 1, true).via(Ease::InElastic).onComplete([this, next, nextField, at, caller] {
    if (eng::Object* in = fieldObject(next, nextField, caller)) toolUp(*in, at);
  });
}

void Scene4::DustRemoverIn() { swapTools(WaterRemover, "WaterRemover", DustRemover, "DustRemover", kToolAt, "DustRemoverIn"); }

void Scene4::WebRemoverIn() { swapTools(DustRemover, "DustRemover", WebRemover, "WebRemover", kToolAt, "WebRemoverIn"); }

void Scene4::ClothIn() { swapTools(WebRemover, "WebRemover", Cloth, "Cloth", kClothAt, "ClothIn"); }

void Scene4::ClothOut() {
  forEachPresent(*this, "Arrow", 1, kSpotArrows, [](eng::Object& arrow, int) { showSprite(arrow, 0); });
  eng::Object* cloth = fieldObject(Cloth, "Cloth", "ClothOut");
  if (!cloth) return;
  tweens().move(cloth->id(), kToolGone, 1, true).via(Ease::InElastic).onComplete([this] {
    if (eng::Object* bench = fieldObject(MiniGameBg, "MiniGameBg", "ClothOut")) bench->setActive(true);
    GameManager::Instance().Counter += 1;
    if (eng::Object* arrow = need("Arrow12", "ClothOut")) arrow->setActive(false);
    if (eng::Object* welder = fieldObject(Welder, "Welder", "ClothOut")) pointToolArrowAt(*welder);
  });
}

// --- the welding bench ---

void Scene4::takeWelder() {
  eng::Object* welder = fieldObject(Welder, "Welder", "weld");
  if (!welder) return;
  // Taken from the hand, it keeps its own place among the bench's pictures.
  if (auto* drag = welder->get<s4_Drag1>()) {
    if (auto* sprite = welder->get<eng::Sprite>()) sprite->order = drag->sort;
    welder->remove<s4_Drag1>();
  }
  if (auto* box = welder->get<eng::BoxCollider>()) {
    welderBox_ = {box->size, box->offset, box->isTrigger};
    welder->remove<eng::BoxCollider>();
  }
  showSprite(*this, "Arrow21", 0, "weld");
}

void Scene4::giveWelderBack() {
  eng::Object* welder = fieldObject(Welder, "Welder", "welder home");
  if (!welder) return;
  if (!welder->get<eng::BoxCollider>()) {
    auto* box = welder->add<eng::BoxCollider>();
    box->size = welderBox_.size;
    box->offset = welderBox_.offset;
    box->isTrigger = welderBox_.trigger;
  }
  welder->add<s4_Drag1>();
  if (GameManager::Instance().Counter < kWeldsDone) pointToolArrowAt(*welder);
  WelderAddDrag();
}

void Scene4::WelderAddDrag() {
  int& counter = GameManager::Instance().Counter;
  if (counter != kWeldsDone) return;
  if (eng::Object* welder = fieldObject(Welder, "Welder", "WelderAddDrag")) {
    switchCollider(*welder, false);
    welder->setActive(false);
  }
  counter = 0;
  for (const char* piece : {"Gol1", "Gol2"})
    if (eng::Object* p = need(piece, "WelderAddDrag")) handOver<scene4_DF>(*p);
}

// The mended panel is carried away, down off the screen, before the bench goes.
void Scene4::MiniGame_False() {
  invoke(&Scene4::MiniGame_False2, 1.5);
  if (eng::Object* bench = fieldObject(MiniGameBg, "MiniGameBg", "MiniGame_False"))
    tweens().moveY(bench->id(), kBenchGoneY, kBenchGoesSeconds, true).delay(kBenchGoesAfter).via(Ease::InBack);
}

void Scene4::MiniGame_False2() {
  if (eng::Object* bench = fieldObject(MiniGameBg, "MiniGameBg", "MiniGame_False2")) bench->setActive(false);
  NextCome();
}

}  // namespace game
