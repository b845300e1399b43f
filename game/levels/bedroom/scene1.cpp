#include "game/levels/bedroom/scene1.hpp"

#include "engine/core/world.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/prefs/store.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/button.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/drag.hpp"
#include "game/interaction/motion_effects.hpp"
#include "game/interaction/numbered.hpp"
#include "game/levels/bedroom/s1_drag1.hpp"
#include "game/shell/app_constants.hpp"

namespace game {

using eng::tween::Ease;

namespace {

constexpr float kCouchBarInX = -8.2f, kCouchBarOutX = -10.39f;
constexpr float kSheetBarInX = 0;
// An opened curtain is gathered to this share of its width as it swings
// aside, as cloth does, rather than turning like a board.
constexpr float kCurtainGathered = 0.6f;
constexpr float kCurtainSeconds = 0.3f;
constexpr const char* kCouchArrow = "Arrow20";  // at the couch choices until enough are made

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

const RoomValues kBedroom{
    .toys = {.name = "ToysBasket", .itemPrefix = "CarpetItem", .in = {3.95f, -2.75f, 0}, .out = {10, -2.75f, 0},
             .outEase = Ease::InOutElastic},
    .trash = {.name = "TrashBasket", .itemPrefix = "Trash", .in = {-3.85f, -2.42f, 0}, .out = {-10, -2.42f, 0},
              .outEase = Ease::InOutElastic},
    .panelInX = 1,
    .panelOutX = -6,
    .toolCallDelay = 1,
    .toolX = 0,
    .toolEase = {Ease::InOutElastic, Ease::InOutElastic, Ease::InOutElastic, Ease::InOutElastic},
    .exit = scene1::kToolExit,
};

}  // namespace

void scene1::describe(eng::TypeBuilder<scene1>& t) {
  describeRoomLevel(t);
  t.field("couchBtn", &scene1::couchBtn)
      .field("ArrNum", &scene1::ArrNum)
      .field("couchInt", &scene1::couchInt)
      .field("BedSheetNum", &scene1::BedSheetNum)
      .field("bar", &scene1::bar)
      .op("ArrangementButtonTrue", &scene1::ArrangementButtonTrue)
      .op("ArrangementButton", &scene1::ArrangementButton)
      .op("BarIn", &scene1::BarIn)
      .op("CouchButton", &scene1::CouchButton)
      .op("couchBtnClick", &scene1::couchBtnClick)
      .op("BedSheetButton", &scene1::BedSheetButton)
      .needs({"ArrangementButton1", "ArrangementButton2", "Arrow18", "Arrow19", kCouchArrow, "CouchBar", "BedSheetBar", "Couch11",
              "Couch12", "BedSheet"})
      .needsShared({"FairyDust"});
}

LevelFrameValues scene1::frameValues() const {
  return {.escapeBuildIndex = 0,
          .setsScreen = true,
          .firstOperation = "ToysBasketIn",
          .firstDelay = 1.0,
          .completionEffect = "FairyDust",
          .goesOnAfterEscape = true,
          .doneKey = keys::Level1Done};
}

const RoomValues& scene1::room() const { return kBedroom; }

void scene1::giveToolDrag(eng::Object& tool) { tool.add<s1_Drag1>(); }

void scene1::roomDone() { invoke(&scene1::ArrangementButtonTrue, 1); }

void scene1::resetSteps() {
  RoomLevel::resetSteps();
  ArrNum = 0;
  BedSheetNum = 0;
  bar = true;
}

void scene1::pollSteps() {
  RoomLevel::pollSteps();
  if (bar && BedSheetNum >= kSheetChoicesToEnd) {
    bar = false;
    NextCome();
  }
}

void scene1::onNext() {
  world().prefs().setInt(AppConstants::Level2Lock, 1);
  goThroughLoading("selection");
}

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
    tweens().rotate(button->id(), c.openAngle, kCurtainSeconds);
    tweens().scaleX(button->id(), kCurtainGathered, kCurtainSeconds).via(Ease::OutSine);
  }
  ArrNum += 1;
  if (ArrNum == 2) invoke(&scene1::BarIn, 1);
}

// The couch bar asks for two choices before its tick shows; its arrow
// points at the choices until then.
void scene1::BarIn() {
  ArrNum = 0;
  eng::Object* couchBar = need("CouchBar", "BarIn");
  if (!couchBar) return;
  tweens().moveX(couchBar->id(), kCouchBarInX, 1).onComplete([this] {
    if (couchInt >= kCouchChoicesToClose) return;
    if (eng::Object* arrow = need(kCouchArrow, "BarIn")) {
      showSprite(*arrow, 1);
      arrow->add<RightArrowEffect>();
    }
  });
}

// Assigned in place, so changing to another picture of the same family
// keeps the room the name already has.
void scene1::setSpriteResource(std::string_view objectName, std::string_view resource, std::string_view caller) {
  if (eng::Object* o = need(objectName, caller))
    if (auto* sprite = o->get<eng::Sprite>()) sprite->resource.assign(resource);
}

void scene1::CouchButton(int num) {
  couchInt += 1;
  for (const char* half : {"Couch11", "Couch12"}) setSpriteResource(half, BuiltName("Scene1/Couch", num), "CouchButton");
  if (couchInt < kCouchChoicesToClose) return;
  if (eng::Object* close = couchBtn.get()) close->setActive(true);
  if (eng::Object* arrow = need(kCouchArrow, "CouchButton")) {
    showSprite(*arrow, 0);
    arrow->remove<RightArrowEffect>();
  }
}

void scene1::couchBtnClick() {
  eng::Object* sheetBar = need("BedSheetBar", "couchBtnClick");
  if (!sheetBar) return;
  tweens().moveX(sheetBar->id(), kSheetBarInX, 1).onComplete([this] {
    eng::Object* couchBar = need("CouchBar", "couchBtnClick");
    if (!couchBar) return;
    tweens().moveX(couchBar->id(), kCouchBarOutX, 0).onComplete([this] {
      if (eng::Object* close = couchBtn.get()) close->setActive(false);
    });
  });
}

void scene1::BedSheetButton(int num) {
  BedSheetNum += 1;
  setSpriteResource("BedSheet", BuiltName("Scene1/BedSheet", num), "BedSheetButton");
}

}  // namespace game
