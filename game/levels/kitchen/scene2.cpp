#include "game/levels/kitchen/scene2.hpp"

#include "engine/core/sprite.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/store.hpp"
#include "engine/render/particle_effect.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/drop_to_place.hpp"
#include "game/interaction/numbered.hpp"
#include "game/levels/kitchen/s2_drag1.hpp"
#include "game/shell/app_constants.hpp"
#include "game/shell/game_manager.hpp"

namespace game {

using eng::tween::Ease;

namespace {

const RoomValues kKitchen{
    .toys = {.name = "ToysBasket", .itemPrefix = "CarpetItem", .in = {8.15f, -2.6f, 0}, .out = {15, -2.6f, 0},
             .outEase = Ease::InOutElastic, .panBefore = 4.8f, .panAfter = -4.8f},
    .trash = {.name = "TrashBasket", .itemPrefix = "Trash", .in = {-8.75f, -2.42f, 0}, .out = {-15, -2.42f, 0},
              .outEase = eng::tween::kDefaultEase},
    .camera = "VrelCamera",
    .panelInX = -9,
    .panelOutX = -15,
    .toolCallDelay = 0.2,
    .toolX = -4.8f,
    .toolEase = {Ease::InOutElastic, Ease::InOutQuad, Ease::InOutQuint, Ease::InOutQuart},
    .exit = scene2::kToolExit,
};

constexpr eng::Vec3 kStoveBasketAt{3.95f, -1.9f, 0};
constexpr float kStovePanelInX = -4, kStovePanelOutX = -15;
constexpr float kToolGoneX = -15;  // where used stove tools leave to, in the pop-up
constexpr float kSinkX = 4.8f;
constexpr int kRaisedAboveStack = 5;

int counter() { return GameManager::Instance().Counter; }

}  // namespace

void scene2::describe(eng::TypeBuilder<scene2>& t) {
  describeRoomLevel(t);
  t.field("StoveBasketCollider", &scene2::StoveBasketCollider)
      .field("StovePop", &scene2::StovePop)
      .field("StoveSideButtons", &scene2::StoveSideButtons)
      .field("SinkPop", &scene2::SinkPop)
      .field("PlateArray", &scene2::PlateArray)
      .field("WaterAnim", &scene2::WaterAnim)
      .op("StovePopUp", &scene2::StovePopUp)
      .op("StoveTrashBasketIn", &scene2::StoveTrashBasketIn)
      .op("StoveTrashBasketOut", &scene2::StoveTrashBasketOut)
      .op("StoveButtonsIn", &scene2::StoveButtonsIn)
      .op("StoveCleanButton", &scene2::StoveCleanButton)
      .op("StoveLiquidIn", &scene2::StoveLiquidIn)
      .op("StoveJhaagIn", &scene2::StoveJhaagIn)
      .op("StoveShowerIn", &scene2::StoveShowerIn)
      .op("StoveDustCleanerIn", &scene2::StoveDustCleanerIn)
      .op("StovePopDown", &scene2::StovePopDown)
      .op("PickPlate", &scene2::PickPlate)
      .op("SinkWaterButtonTrue", &scene2::SinkWaterButtonTrue)
      .op("WaterButton", &scene2::WaterButton)
      .op("AddDragSaafPlate", &scene2::AddDragSaafPlate)
      .needsList("StoveSideButtons", 4)
      .needsButtonNumbers("StoveCleanButton", 1, 4)
      .needsList("PlateArray", kPlates, kPlateLayers)
      .needsExactly(kStoveTrash, "StoveTrash")
      .switchesOff("StovePop")
      .switchesOff("SinkPop")
      .needsShared({"VrelCamera", "EndP1", "TaskSound1"})
      .needs({"StoveBasket", "StoveSideButton", "StoveLiquid", "StoveJhaagCleaner", "StoveShower",
              "StoveDustCleaner", "StoveLiquidCollider", "StoveJhaagCleanerCollider", "StoveShowerCollider",
              "StoveDustCleanerCollider", "StoveJhaag", "StoveShine", "ShowerParticle1", "SinkCollider",
              "SinkLiquid", "SinkSpong", "PlateJhaag1", "WaterButton", "Arrow22"})
      .needsFamily("StoveTrash", 1, kStoveTrash)
      .needsFamily("StoveDust", 1, kLiquidPasses)
      .mayUseFamily("StoveDust", 1, kStoveSpots)
      .needsFamily("Plate", 1, kPlates)
      .needs({"Plate1a", "Plate2a", "Plate3a", "Plate4a", "Plate5a", "Plate6a", "Plate7a"});
}

LevelFrameValues scene2::frameValues() const {
  return {.escapeBuildIndex = 1,
          .setsScreen = true,
          .firstOperation = "ToysBasketIn",
          .firstDelay = 1.0,
          .completionEffect = "EndP1",
          .goesOnAfterEscape = true,
          .doneKey = keys::Level2Done};
}

const RoomValues& scene2::room() const { return kKitchen; }

void scene2::rememberInstance() {
  if (!Scene2Instance) Scene2Instance = this;
}

void scene2::giveToolDrag(eng::Object& tool) { tool.add<s2_Drag1>(); }

void scene2::roomDone() { invoke(&scene2::StovePopUp, 1); }

void scene2::onNext() {
  world().prefs().setInt(AppConstants::Level3Lock, 1);
  goThroughLoading("selection");
}

// --- the stove ---

void scene2::StovePopUp() {
  eng::Object* pop = fieldObject(StovePop, "StovePop", "StovePopUp");
  if (!pop) return;
  pop->setActive(true);
  tweens().scale(pop->id(), {1, 1, 1}, 1).via(Ease::OutQuint).onComplete([this] {
    playSound(*this, "TaskSound1", "StovePopUp");
    playEffect(*this, "EndP1", "StovePopUp");
    invoke(&scene2::StoveTrashBasketIn, 1);
  });
}

void scene2::StoveTrashBasketIn() {
  eng::Object* basket = need("StoveBasket", "StoveTrashBasketIn");
  if (!basket) return;
  tweens().move(basket->id(), kStoveBasketAt, 1, true).onComplete([this] {
    if (eng::Object* c = StoveBasketCollider.get()) c->setActive(true);
    forEachMember(*this, "StoveTrash", 1, kStoveTrash, "StoveTrashBasketIn",
                  [](eng::Object& item, int) { handOver<Drag>(item); });
  });
}

// The basket comes in by a move in the pop-up's space and leaves by a move
// to the same numbers in the room's: off the pop-up to the right.
void scene2::StoveTrashBasketOut() {
  eng::Object* basket = need("StoveBasket", "StoveTrashBasketOut");
  if (!basket) return;
  forEachMember(*this, "StoveTrash", 1, kStoveTrash, "StoveTrashBasketOut",
                [basket](eng::Object& item, int) { item.setParent(basket); });
  tweens().move(basket->id(), kStoveBasketAt, 1).delay(0.5f).onComplete([this] {
    if (eng::Object* c = StoveBasketCollider.get()) c->setActive(false);
    invoke(&scene2::StoveButtonsIn, 1);
  });
}

void scene2::StoveButtonsIn() {
  eng::Object* panel = need("StoveSideButton", "StoveButtonsIn");
  if (!panel) return;
  if (ButtonNum > 3) {
    ButtonNum = 0;
    tweens().moveX(panel->id(), kStovePanelOutX, 1).via(Ease::InOutElastic).onComplete([this] {
      invoke(&scene2::StovePopDown, 1);
    });
    return;
  }
  tweens().moveX(panel->id(), kStovePanelInX, 1, true).onComplete([this] {
    offerButton(StoveSideButtons, ButtonNum, "StoveButtonsIn");
  });
}

void scene2::StoveCleanButton(int num) {
  takeButton(StoveSideButtons, ButtonNum, "StoveCleanButton");
  if (num == 1) GameManager::Instance().Counter = 0;
  static constexpr void (scene2::*kToolIn[])() = {&scene2::StoveLiquidIn, &scene2::StoveJhaagIn,
                                                  &scene2::StoveShowerIn, &scene2::StoveDustCleanerIn};
  if (num >= 1 && num <= 4) invoke(kToolIn[num - 1], 0.2);
}

void scene2::stoveToolIn(std::string_view name, Ease ease, std::string_view alsoOn) {
  eng::Object* tool = need(name, "stove tool in");
  if (!tool) return;
  eng::Ref<eng::Object> toolRef(tool);
  tweens().move(tool->id(), {0, 0, 0}, 1, true).via(ease).onComplete([this, toolRef, alsoOn] {
    eng::Object* t = toolRef.get();
    if (!t) return;
    t->add<s2_Drag1>();
    switchCollider(*t, true);
    if (eng::Object* rules = need(BuiltName(t->name(), "Collider"), "stove tool in")) switchCollider(*rules, true);
    if (!alsoOn.empty())
      if (eng::Object* layer = need(alsoOn, "stove tool in")) switchCollider(*layer, true);
    showSprite(*this, "Arrow21", 1, "stove tool in");
  });
}

// Each pass brings the liquid back for the next spot; after the second it goes.
void scene2::StoveLiquidIn() {
  int& passes = GameManager::Instance().Counter;
  passes += 1;
  if (passes <= kLiquidPasses) {
    stoveToolIn("StoveLiquid", eng::tween::kDefaultEase, {});
    return;
  }
  eng::Object* liquid = need("StoveLiquid", "StoveLiquidIn");
  if (!liquid) return;
  tweens().moveX(liquid->id(), kToolGoneX, 1, true).via(Ease::InOutElastic).onComplete([this] {
    if (eng::Object* l = find("StoveLiquid")) switchCollider(*l, false);
    if (eng::Object* c = find("StoveLiquidCollider")) switchCollider(*c, false);
    showSprite(*this, "Arrow21", 0, "liquid out");
    ButtonNum += 1;
    StoveButtonsIn();
  });
}

void scene2::StoveJhaagIn() {
  ButtonNum += 1;
  stoveToolIn("StoveJhaagCleaner", Ease::InOutElastic, {});
}

void scene2::StoveShowerIn() {
  ButtonNum += 1;
  stoveToolIn("StoveShower", Ease::InOutElastic, "StoveJhaag");
}

void scene2::StoveDustCleanerIn() {
  ButtonNum += 1;
  stoveToolIn("StoveDustCleaner", Ease::InOutElastic, {});
}

void scene2::stoveToolOut(eng::Object& tool) {
  showSprite(*this, "Arrow", 0, "stove tool out");
  switchCollider(tool, false);
  tool.remove<s2_Drag1>();
  SoundParticles1();
  tweens().moveX(tool.id(), kToolGoneX, 1, true).via(Ease::InOutElastic).onComplete([this] { StoveButtonsIn(); });
}

void scene2::StovePopDown() {
  eng::Object* pop = fieldObject(StovePop, "StovePop", "StovePopDown");
  if (!pop) return;
  // Already at full size: a short pause before the pop-up closes.
  tweens().scale(pop->id(), {1, 1, 1}, 0.3f).onComplete([this] {
    if (eng::Object* p = StovePop.get()) p->setActive(false);
    eng::Object* camera = need("VrelCamera", "StovePopDown");
    if (!camera) return;
    tweens().moveX(camera->id(), kSinkX, 2).delay(0.75f).onComplete([this] {
      if (eng::Object* sink = fieldObject(SinkPop, "SinkPop", "StovePopDown")) sink->setActive(true);
      playSound(*this, "TaskSound1", "StovePopDown");
      playEffect(*this, "EndP1", "StovePopDown");
      GameManager::Instance().Counter = 0;
      invoke(&scene2::PickPlate, 1);
    });
  });
}

// --- the sink ---

eng::Object* scene2::currentPlate(std::string_view caller) {
  int c = counter();
  if (c >= 1 && size_t(c) <= PlateArray.size())
    if (eng::Object* plate = PlateArray[size_t(c - 1)].get()) return plate;
  world().log().error("scene2." + std::string(caller) + ": no plate " + std::to_string(c) + " in PlateArray (" +
                      std::to_string(PlateArray.size()) + " set)");
  return nullptr;
}

eng::Object* scene2::currentPlateLayer(size_t index, std::string_view caller) {
  eng::Object* plate = currentPlate(caller);
  if (!plate) return nullptr;
  if (index < plate->children().size()) return plate->children()[index];
  world().log().error("scene2." + std::string(caller) + ": \"" + plate->name() + "\" has no child " +
                      std::to_string(index));
  return nullptr;
}

void scene2::PickPlate() {
  int& c = GameManager::Instance().Counter;
  c += 1;
  if (c == kNextAfterPlate + 1) invoke(&scene2::NextCome, 1);
  if (c > kPlates) {
    eng::Object* sink = fieldObject(SinkPop, "SinkPop", "PickPlate");
    if (!sink) return;
    tweens().scale(sink->id(), {0, 0, 0}, 1).onComplete([this] {
      if (eng::Object* s = SinkPop.get()) s->setActive(false);
      invoke(&scene2::NextCome, 1);
    });
    return;
  }
  if (eng::Object* sink = need("SinkCollider", "PickPlate")) switchCollider(*sink, true);
  if (eng::Object* plate = need(numbered("Plate", c), "PickPlate")) handOver<s2_Drag1>(*plate);
  // The plate to wash comes above the stack, layers and all.
  eng::Object* plate = currentPlate("PickPlate");
  if (!plate) return;
  auto raise = [](eng::Object& o) {
    if (auto* sprite = o.get<eng::Sprite>()) sprite->order += kRaisedAboveStack;
  };
  raise(*plate);
  for (size_t i = 0; i < kPlateLayers; ++i)
    if (eng::Object* layer = currentPlateLayer(i, "PickPlate")) raise(*layer);
}

void scene2::SinkWaterButtonTrue() {
  switchButton(*this, "WaterButton", true, "SinkWaterButtonTrue");
  showSprite(*this, "Arrow22", 1, "SinkWaterButtonTrue");
}

void scene2::WaterButton() {
  switchButton(*this, "WaterButton", false, "WaterButton");
  showSprite(*this, "Arrow22", 0, "WaterButton");
  if (eng::Object* water = fieldObject(WaterAnim, "WaterAnim", "WaterButton")) {
    water->setActive(true);
    if (auto* animator = water->get<eng::Animator>()) animator->setEnabled(true);
  }
  invoke(&scene2::AddDragSaafPlate, 1);
}

void scene2::AddDragSaafPlate() {
  if (eng::Object* water = fieldObject(WaterAnim, "WaterAnim", "AddDragSaafPlate")) {
    water->setActive(false);
    if (auto* animator = water->get<eng::Animator>()) animator->setEnabled(false);
  }
  showSprite(*this, "PlateJhaag1", 0, "AddDragSaafPlate");
  if (eng::Object* plate = need(numbered("Plate", counter()), "AddDragSaafPlate")) handOver<s2_Drag2>(*plate);
}

}  // namespace game
