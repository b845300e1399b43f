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
constexpr float kBenchGoneY = -11, kBenchGoesSeconds = 0.9f,
                kBenchGoesAfter = 0.45f;  // down and off, before it is put away
constexpr double kBenchClosesAfter = 1.5;

// The workshop, step by step: the rubbish, the four tools that come up from
// below one after the other (each takes the place of the one before), then
// the welding bench.
constexpr LevelStep kSteps[] = {
    {.op = "BasketIn",
     .by = atStart(2),
     .comesIn = {inField("Basket")},
     .rules = "Basket",
     .works = {family("Trash", 1, Scene4::kRubbish), tagged("GarageTrash", Scene4::kRubbish)},
     .done = collected(Scene4::kRubbish),
     .then = "BasketOut",
     .uses = {everywhere("Arrow"), everywhere("ClickSound")}},
    // The basket goes down, and the squeegee comes up.
    {.op = "BasketOut",
     .comesIn = {inField("WaterRemover")},
     .rules = "WaterRemoverCollider",
     .works = {spots("WaterMark", 1, Scene4::kWaterMarks), tagged("GarageWater", Scene4::kWaterMarks)},
     .done = counted(Scene4::kWaterMarks),
     .then = "DustRemoverIn",
     .uses = {inField("Basket"), everywhere("Arrow21"), everywhere("soapsound")}},
    {.op = "DustRemoverIn",
     .comesIn = {inField("DustRemover")},
     .rules = "DustRemoverCollider",
     .works = {spots("Dust", 1, Scene4::kDustSpots), tagged("GarageDust", Scene4::kDustSpots)},
     .done = counted(Scene4::kDustSpots),
     .then = "WebRemoverIn"},
    {.op = "WebRemoverIn",
     .comesIn = {inField("WebRemover")},
     .rules = "WebRemoverCollider",
     .works = {spots("Web", 1, Scene4::kWebs), tagged("Web", Scene4::kWebs)},
     .done = counted(Scene4::kWebs),
     .then = "ClothIn"},
    {.op = "ClothIn",
     .comesIn = {inField("Cloth")},
     .rules = "ClothCollider",
     .works = {spots("ClothDust", 1, Scene4::kClothPatches), tagged("ClothDust", Scene4::kClothPatches)},
     .done = counted(Scene4::kClothPatches),
     .then = "ClothOut"},
    // The welding bench opens: the welder seals the three cracks one at a
    // time, and is asked after each whether the pieces may come.
    {.op = "ClothOut",
     .comesIn = {inField("MiniGameBg"), inField("Welder")},
     .rules = "WelderCollider",
     .works = {spots("Fault", 1, Scene4::kFaults), tagged("MiniFault", Scene4::kFaults)},
     .done = counted(Scene4::kFaults),
     .then = "WelderAddDrag",
     .uses = {named("Arrow12"), family("Arrow", 16, 18), named("Flare1"), named("WelderSound")}},
    // The two round pieces go into their places.
    {.op = "WelderAddDrag",
     .works = {named("Gol1"), named("Gol2"), placesOf("Gol", 1, 2)},
     .done = placed(2),
     .then = "MiniGame_False"},
    // The mended panel is carried away, and the bench put away after it.
    {.op = "MiniGame_False", .then = "MiniGame_False2", .after = kBenchClosesAfter},
    {.op = "MiniGame_False2", .then = "NextCome", .uses = {switchedOff("MiniGameBg")}},
};

}  // namespace

std::span<const LevelStep> Scene4::table() { return kSteps; }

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
      .needsShared({"FairyDust"});
  describeSteps(t, kSteps);
}

std::span<const LevelStep> Scene4::steps() const { return kSteps; }

LevelFrameValues Scene4::frameValues() const { return {.escapeBuildIndex = 1}; }

void Scene4::rememberInstance() { instance = this; }

void Scene4::onNext() { goThroughLoading("scene5"); }

// --- the rubbish ---

void Scene4::BasketIn() {
  eng::Object* basket = fieldObject(Basket, "Basket", "BasketIn");
  if (!basket) return;
  // The rubbish gets its drag only when the basket is up, so no piece can be picked up before
  // there is somewhere to drop it.
  tweens().moveY(basket->id(), kBasketInY, 1, true).via(Ease::InOutQuart).onComplete([this] {
    forEachMember(*this, "Trash", 1, kRubbish, "BasketIn", [](eng::Object& item, int) { handOver<s4_Drag1>(item); });
  });
}

void Scene4::BasketOut() {
  eng::Object* basket = fieldObject(Basket, "Basket", "BasketOut");
  if (!basket) return;
  tweens().moveY(basket->id(), kBasketOutY, 1, true).via(Ease::InOutQuart).delay(1).onComplete([this] {
    if (eng::Object* tool = broughtIn("BasketOut")) toolUp(*tool, kToolAt);
  });
}

// --- the four tools ---

void Scene4::toolUp(eng::Object& tool, eng::Vec3 at) {
  // The tool travels for a second, so it is held by Ref and tested on arrival. Drag and collider
  // come only then, which keeps it from being grabbed on the way.
  eng::Ref<eng::Object> toolRef(&tool);
  tweens().move(tool.id(), at, 1, true).via(Ease::InElastic).onComplete([this, toolRef] {
    eng::Object* t = toolRef.get();
    if (!t) return;
    t->add<s4_Drag1>();
    switchCollider(*t, true);
    pointToolArrowAt(*t);
  });
}

// The tool the step before `op` brought in drops away, with its step's
// arrows; `then` follows once it is gone.
template <class Then>
void Scene4::toolAway(std::string_view op, Then then) {
  forEachPresent(*this, "Arrow", 1, kSpotArrows, [](eng::Object& arrow, int) { showSprite(arrow, 0); });
  eng::Object* out = leaving(op, op);
  if (!out) return;
  tweens().move(out->id(), kToolGone, 1, true).via(Ease::InElastic).onComplete(std::move(then));
}

// The used tool drops away, then the one `op` brings in comes up to `at`.
void Scene4::swapTools(std::string_view op, eng::Vec3 at) {
  toolAway(op, [this, op, at] {
    if (eng::Object* in = broughtIn(op)) toolUp(*in, at);
  });
}

void Scene4::DustRemoverIn() { swapTools("DustRemoverIn", kToolAt); }

void Scene4::WebRemoverIn() { swapTools("WebRemoverIn", kToolAt); }

void Scene4::ClothIn() { swapTools("ClothIn", kClothAt); }

void Scene4::ClothOut() {
  toolAway("ClothOut", [this] {
    if (eng::Object* bench = broughtIn("ClothOut")) bench->setActive(true);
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
    // The drag holds the order in its sort field, so it has to be read before the drag is removed.
    if (auto* sprite = welder->get<eng::Sprite>()) sprite->order = drag->sort;
    welder->remove<s4_Drag1>();
  }
  if (auto* box = welder->get<eng::BoxCollider>()) {
    // The collider is removed, not just switched off, so its size, offset and trigger flag are
    // saved for giveWelderBack to build an equal one.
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
  stepDone("ClothOut");
}

void Scene4::WelderAddDrag() {
  int& counter = GameManager::Instance().Counter;
  if (counter != kWeldsDone) return;
  if (eng::Object* welder = fieldObject(Welder, "Welder", "WelderAddDrag")) {
    switchCollider(*welder, false);
    welder->setActive(false);
  }
  counter = 0;
  if (const LevelStep* pieces = step("WelderAddDrag"))
    forEachNamedWork(*pieces, [this](std::string_view piece) {
      if (eng::Object* p = need(piece, "WelderAddDrag")) handOver<scene4_DF>(*p);
    });
}

// The mended panel is carried away, down off the screen, before the bench goes.
void Scene4::MiniGame_False() {
  stepDone("MiniGame_False");
  if (eng::Object* bench = fieldObject(MiniGameBg, "MiniGameBg", "MiniGame_False"))
    tweens().moveY(bench->id(), kBenchGoneY, kBenchGoesSeconds, true).delay(kBenchGoesAfter).via(Ease::InBack);
}

void Scene4::MiniGame_False2() {
  if (eng::Object* bench = fieldObject(MiniGameBg, "MiniGameBg", "MiniGame_False2")) bench->setActive(false);
  stepDone("MiniGame_False2");
}

}  // namespace game
