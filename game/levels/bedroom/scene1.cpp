#include "game/levels/bedroom/scene1.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/prefs/store.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/drag.hpp"
#include "game/interaction/numbered.hpp"
#include "game/levels/bedroom/s1_drag1.hpp"
#include "game/shell/app_constants.hpp"

namespace game {

using eng::tween::Ease;

namespace {

constexpr int kLastItem = 11;  // CarpetItem1..11 and Trash1..11; any may be missing

constexpr float kPanelInX = 1, kPanelOutX = -6;
constexpr float kCouchBarInX = -8.2f, kCouchBarOutX = -10.39f;
constexpr float kSheetBarInX = 0;

struct Curtain {
  int num;
  const char* button;
  const char* arrow;
  float openAngle;
};
constexpr Curtain kCurtains[] = {
    {1, "ArrangementButton1", "Arrow18", -30},
    {2, "ArrangementButton2", "Arrow19", 50},
};

}  // namespace

const scene1::Basket scene1::kToys{"ToysBasket", "CarpetItem", -2.75f, 3.95f, 10};
const scene1::Basket scene1::kTrash{"TrashBasket", "Trash", -2.42f, -3.85f, -10};

void scene1::describe(eng::TypeBuilder<scene1>& t) {
  describeLevel(t);
  t.field("DustCleaner", &scene1::DustCleaner)
      .field("WebCleaner", &scene1::WebCleaner)
      .field("WaterCleaner", &scene1::WaterCleaner)
      .field("VaccumeCleaner", &scene1::VaccumeCleaner)
      .field("ToysBasketCollider", &scene1::ToysBasketCollider)
      .field("TrashBasketCollider", &scene1::TrashBasketCollider)
      .field("Buttons", &scene1::Buttons)
      .field("couchBtn", &scene1::couchBtn)
      .field("ButtonNum", &scene1::ButtonNum)
      .field("ArrNum", &scene1::ArrNum)
      .field("couchInt", &scene1::couchInt)
      .field("BedSheetNum", &scene1::BedSheetNum)
      .field("bar", &scene1::bar)
      .op("ToysBasketIn", &scene1::ToysBasketIn)
      .op("ToysBasketOut", &scene1::ToysBasketOut)
      .op("TrashBasketIn", &scene1::TrashBasketIn)
      .op("TrashBasketOut", &scene1::TrashBasketOut)
      .op("ButtonsIn", &scene1::ButtonsIn)
      .op("CleanButton", &scene1::CleanButton)
      .op("ClothIn", &scene1::ClothIn)
      .op("WebBroomIn", &scene1::WebBroomIn)
      .op("WaterCleanerIn", &scene1::WaterCleanerIn)
      .op("VaccumeCleanerIn", &scene1::VaccumeCleanerIn)
      .op("ArrangementButtonTrue", &scene1::ArrangementButtonTrue)
      .op("ArrangementButton", &scene1::ArrangementButton)
      .op("BarIn", &scene1::BarIn)
      .op("CouchButton", &scene1::CouchButton)
      .op("couchBtnClick", &scene1::couchBtnClick)
      .op("BedSheetButton", &scene1::BedSheetButton)
      .needs({"ToysBasket", "TrashBasket", "LeftSideButton", "ArrangementButton1", "ArrangementButton2", "Arrow18",
              "Arrow19", "CouchBar", "BedSheetBar", "Couch11", "Couch12", "BedSheet"})
      .needsShared({"Arrow21", "soapsound", "MachineSound", "FairyDust"})
      .mayUseFamily("CarpetItem", 1, kLastItem)
      .mayUseFamily("Trash", 1, kLastItem)
      .needsVisibleFamily("BedDust", 1, 6)
      .needsVisibleFamily("web", 7, 9)
      .needsVisibleFamily("water", 10, 13)
      .needsVisibleFamily("FloorDust", 14, 17)
      .needsSharedFamily("Arrow", 1, 17)
      .needsList("Buttons", 4)
      .needsButtonNumbers("CleanButton", 1, 4);
}

LevelFrameValues scene1::frameValues() const {
  return {.escapeBuildIndex = 0,
          .setsScreen = true,
          .firstOperation = "ToysBasketIn",
          .firstDelay = 1.0,
          .completionEffect = "FairyDust",
          .goesOnAfterEscape = true};
}

void scene1::resetSteps() {
  ButtonNum = 0;
  ArrNum = 0;
  BedSheetNum = 0;
  bar = true;
  roomSteps = {};
}

void scene1::pollSteps() {
  pollRoomSteps(*this, roomSteps, ButtonNum, kToolExit);
  if (bar && BedSheetNum >= kSheetChoicesToEnd) {
    bar = false;
    NextCome();
  }
}

void scene1::onNext() {
  world().prefs().setInt(AppConstants::Level2Lock, 1);
  goThroughLoading("selection");
}

// --- toys and rubbish ---

void scene1::basketIn(const Basket& basket, eng::Ref<eng::Object> collider) {
  eng::Object* b = need(basket.name, "basket in");
  if (!b) return;
  eng::Ref<scene1> self(this);
  std::string_view prefix = basket.itemPrefix;
  world().tweens().move(b->id(), {basket.inX, basket.y, 0}, 1).onComplete([self, collider, prefix] {
    scene1* level = self.get();
    if (!level) return;
    if (eng::Object* c = collider.get()) c->setActive(true);
    for (int n = 1; n <= kLastItem; ++n) {
      eng::Object* item = level->find(numbered(prefix, n));
      if (!item) continue;
      item->add<Drag>();
      switchCollider(*item, true);
      item->add<ButtonEffect>();
    }
  });
}

// Every item goes with the basket, collected or not. They go aboard as the
// basket sets off, a second after the call: by then the last item has
// finished its drop, which is aimed in the room's space and would throw it
// out of a basket it already rode in.
eng::Sequence scene1::sendBasketAway(const Basket& basket, eng::Ref<eng::Object> collider, const char* next) {
  co_await eng::waitSeconds(1);
  eng::Object* b = need(basket.name, "basket out");
  if (!b) co_return;
  for (int n = 1; n <= kLastItem; ++n)
    if (eng::Object* item = find(numbered(basket.itemPrefix, n))) item->setParent(b);
  eng::Ref<scene1> self(this);
  world().tweens().move(b->id(), {basket.outX, basket.y, 0}, 1).via(Ease::InOutElastic).onComplete(
      [self, collider, next] {
        if (eng::Object* c = collider.get()) c->setActive(false);
        if (scene1* level = self.get()) level->invoke(next, 1);
      });
}

void scene1::ToysBasketIn() { basketIn(kToys, ToysBasketCollider); }
void scene1::ToysBasketOut() { startSequence(sendBasketAway(kToys, ToysBasketCollider, "TrashBasketIn")); }
void scene1::TrashBasketIn() { basketIn(kTrash, TrashBasketCollider); }
void scene1::TrashBasketOut() { startSequence(sendBasketAway(kTrash, TrashBasketCollider, "ButtonsIn")); }

// --- the four tools ---

eng::Object* scene1::offeredButton(std::string_view caller) {
  if (ButtonNum >= 0 && size_t(ButtonNum) < Buttons.size())
    if (eng::Object* b = Buttons[size_t(ButtonNum)].get()) return b;
  world().log().error("scene1." + std::string(caller) + ": no tool button at Buttons[" + std::to_string(ButtonNum) +
                      "]");
  return nullptr;
}

void scene1::ButtonsIn() {
  eng::Object* panel = need("LeftSideButton", "ButtonsIn");
  if (!panel) return;
  eng::Ref<scene1> self(this);
  if (ButtonNum > 3) {
    ButtonNum = 0;
    world().tweens().moveX(panel->id(), kPanelOutX, 1).via(Ease::InOutElastic).onComplete([self] {
      if (scene1* level = self.get()) level->invoke("ArrangementButtonTrue", 1);
    });
    return;
  }
  world().tweens().moveX(panel->id(), kPanelInX, 1).onComplete([self] {
    scene1* level = self.get();
    if (!level) return;
    if (eng::Object* button = level->offeredButton("ButtonsIn")) {
      switchButton(*button, true);
      button->add<ButtonEffect>();
    }
  });
}

void scene1::CleanButton(int num) {
  if (eng::Object* button = offeredButton("CleanButton")) {
    switchButton(*button, false);
    world().tweens().pauseAll(button->id());
    button->setLocalRotation(0);
  }
  static constexpr const char* kToolIn[] = {"ClothIn", "WebBroomIn", "WaterCleanerIn", "VaccumeCleanerIn"};
  if (num >= 1 && num <= 4) invoke(kToolIn[num - 1], 1);
}

void scene1::toolIn(eng::Ref<eng::Object> toolRef, std::string_view caller) {
  eng::Object* tool = toolRef.get();
  if (!tool) {
    world().log().error("scene1." + std::string(caller) + ": the tool is not set");
    return;
  }
  eng::Ref<scene1> self(this);
  world().tweens().moveX(tool->id(), 0, 1).via(Ease::InOutElastic).onComplete([self, toolRef] {
    scene1* level = self.get();
    eng::Object* t = toolRef.get();
    if (!level || !t) return;
    t->add<s1_Drag1>();
    switchCollider(*t, true);
    if (eng::Object* rules = t->child(t->name() + "Collider"))
      switchCollider(*rules, true);
    else
      level->world().log().error("scene1.tool in: \"" + t->name() + "\" has no child \"" + t->name() + "Collider\"");
    showSprite(*level, "Arrow21", 1, "tool in");
  });
}

void scene1::ClothIn() { toolIn(DustCleaner, "ClothIn"); }
void scene1::WebBroomIn() { toolIn(WebCleaner, "WebBroomIn"); }
void scene1::WaterCleanerIn() { toolIn(WaterCleaner, "WaterCleanerIn"); }
void scene1::VaccumeCleanerIn() { toolIn(VaccumeCleaner, "VaccumeCleanerIn"); }

// --- curtains, couch and bed sheet ---

void scene1::ArrangementButtonTrue() {
  for (const Curtain& c : kCurtains) {
    if (eng::Object* button = need(c.button, "ArrangementButtonTrue")) switchButton(*button, true);
    showSprite(*this, c.arrow, 1, "ArrangementButtonTrue");
  }
}

void scene1::ArrangementButton(int num) {
  for (const Curtain& c : kCurtains) {
    if (c.num != num) continue;
    eng::Object* button = need(c.button, "ArrangementButton");
    if (!button) continue;
    switchButton(*button, false);
    showSprite(*this, c.arrow, 0, "ArrangementButton");
    world().tweens().rotate(button->id(), c.openAngle, 0.3f);
  }
  ArrNum += 1;
  if (ArrNum == 2) invoke("BarIn", 1);
}

void scene1::BarIn() {
  ArrNum = 0;
  if (eng::Object* couchBar = need("CouchBar", "BarIn")) world().tweens().moveX(couchBar->id(), kCouchBarInX, 1);
}

void scene1::setSpriteResource(std::string_view objectName, std::string resource, std::string_view caller) {
  if (eng::Object* o = need(objectName, caller))
    if (auto* sprite = o->get<eng::Sprite>()) sprite->resource = std::move(resource);
}

void scene1::CouchButton(int num) {
  couchInt += 1;
  for (const char* half : {"Couch11", "Couch12"}) setSpriteResource(half, numbered("Scene1/Couch", num), "CouchButton");
  if (couchInt >= kCouchChoicesToClose)
    if (eng::Object* close = couchBtn.get()) close->setActive(true);
}

void scene1::couchBtnClick() {
  eng::Object* sheetBar = need("BedSheetBar", "couchBtnClick");
  if (!sheetBar) return;
  eng::Ref<scene1> self(this);
  world().tweens().moveX(sheetBar->id(), kSheetBarInX, 1).onComplete([self] {
    scene1* level = self.get();
    if (!level) return;
    eng::Object* couchBar = level->need("CouchBar", "couchBtnClick");
    if (!couchBar) return;
    level->world().tweens().moveX(couchBar->id(), kCouchBarOutX, 0).onComplete([self] {
      if (scene1* l = self.get())
        if (eng::Object* close = l->couchBtn.get()) close->setActive(false);
    });
  });
}

void scene1::BedSheetButton(int num) {
  BedSheetNum += 1;
  setSpriteResource("BedSheet", numbered("Scene1/BedSheet", num), "BedSheetButton");
}

}  // namespace game
