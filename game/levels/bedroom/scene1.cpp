/*
 * Plays the bedroom from a table: kSteps lists what comes in, what finishes a step and which
 * operation follows, and the code below carries out the curtain, couch and sheet part. A button
 * operation changes what is seen and adds to a tally. A full curtain tally calls stepDone from the
 * button operation itself, a full sheet tally does so from pollSteps, and a full couch tally shows
 * the tick whose operation is couchBtnClick. Operation names tie it all together, so the strings
 * in kSteps, describe and the stepDone calls have to match.
 */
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

// The bar moves in x alone between these two places, 2.19 apart, so its height stays as the scene
// sets it.
constexpr float kCouchBarInX = -8.2f, kCouchBarOutX = -10.39f;
constexpr float kSheetBarInX = 0;
// An opened curtain is gathered to this share of its width as it swings
// aside, as cloth does, rather than turning like a board.
constexpr float kCurtainGathered = 0.6f;
// The turn and the gathering share this time, so both end together.
constexpr float kCurtainSeconds = 0.3f;
constexpr std::string_view kCouchArrow = "Arrow20";  // at the couch choices until enough are made

// One curtain: the number its button passes, the button object that is itself turned and gathered,
// the arrow pointing at it, and the angle it turns to. The two angles have opposite signs, so the
// curtains swing opposite ways.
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

// Both baskets keep their own y between `in` and `out`, so they slide level: the toys leave to the
// right, from 3.95 to 10, and the trash to the left, from -3.85 to -10.
const RoomValues kBedroom{
    .toys = {.in = {3.95f, -2.75f, 0}, .out = {10, -2.75f, 0}, .outEase = Ease::InOutElastic},
    .trash = {.in = {-3.85f, -2.42f, 0}, .out = {-10, -2.42f, 0}, .outEase = Ease::InOutElastic},
    .panelInX = 1,
    .panelOutX = -6,
    .toolX = 0,
    .toolEase = {Ease::InOutElastic, Ease::InOutElastic, Ease::InOutElastic, Ease::InOutElastic},
    .exit = scene1::kToolExit,
};

constexpr double kToolCallDelay = 1;  // from a tool button's tap to its tool setting off

// The bedroom, step by step.
constexpr LevelStep kSteps[] = {
    {.op = "ToysBasketIn",
     .by = atStart(1),
     .comesIn = {named("ToysBasket")},
     .rules = "ToysBasketCollider",
     .works = {someOf("CarpetItem", 1, RoomLevel::kLastItem), tagged("BedRoomToys")},
     .done = collected(scene1::kItemsPerBasket),
     .then = "ToysBasketOut",
     .after = 1,
     .uses = {inField("ToysBasketCollider")}},
    // The basket leaves with every toy, collected or not.
    {.op = "ToysBasketOut",
     .then = "TrashBasketIn",
     .after = 1,
     .uses = {named("ToysBasket"), someOf("CarpetItem", 1, RoomLevel::kLastItem)}},
    {.op = "TrashBasketIn",
     .comesIn = {named("TrashBasket")},
     .rules = "TrashBasketCollider",
     .works = {someOf("Trash", 1, RoomLevel::kLastItem), tagged("BedRoomTrash")},
     .done = collected(scene1::kItemsPerBasket),
     .then = "TrashBasketOut",
     .after = 1,
     .uses = {inField("TrashBasketCollider")}},
    {.op = "TrashBasketOut",
     .then = "ButtonsIn",
     .after = 1,
     .uses = {named("TrashBasket"), someOf("Trash", 1, RoomLevel::kLastItem)}},
    // One tool button at a time; after the fourth tool the panel goes.
    {.op = "ButtonsIn",
     .comesIn = {named("LeftSideButton"), listed("Buttons", 4)},
     .done = tapped("CleanButton", 1, 4),
     .then = "ArrangementButtonTrue",
     .after = 1},
    roomToolStep("ClothIn", tap("CleanButton", 1, kToolCallDelay), kRoomSteps[0]),
    roomToolStep("WebBroomIn", tap("CleanButton", 2, kToolCallDelay), kRoomSteps[1]),
    roomToolStep("WaterCleanerIn", tap("CleanButton", 3, kToolCallDelay), kRoomSteps[2]),
    roomToolStep("VaccumeCleanerIn", tap("CleanButton", 4, kToolCallDelay), kRoomSteps[3]),
    // The two curtains, opened in either order.
    {.op = "ArrangementButtonTrue",
     .comesIn = {named("ArrangementButton1"), named("ArrangementButton2"), named("Arrow18"), named("Arrow19")},
     .done = choices("ArrangementButton", 2),
     .then = "BarIn",
     .after = 1},
    // Two couch choices or more, then its tick (couchBtn) closes the bar.
    {.op = "BarIn",
     .comesIn = {named("CouchBar"), named(kCouchArrow)},
     .works = {named("Couch11"), named("Couch12")},
     .done = choices("CouchButton", scene1::kCouchChoicesToClose),
     .uses = {inField("couchBtn")}},
    // The third bed-sheet choice ends the level.
    {.op = "couchBtnClick",
     .comesIn = {named("BedSheetBar")},
     .works = {named("BedSheet")},
     .done = choices("BedSheetButton", scene1::kSheetChoicesToEnd),
     .then = "NextCome",
     .uses = {named("CouchBar"), inField("couchBtn")}},
};

}  // namespace

void scene1::describe(eng::TypeBuilder<scene1>& t) {
  describeRoomLevel(t);
  // A step finds its operation by the name registered here; renaming one means changing kSteps and
  // any stepDone call that uses it too.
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
      .needsShared({"FairyDust"});
  describeSteps(t, kSteps);
}

LevelFrameValues scene1::frameValues() const {
  // The completion effect is the object that describe lists with needsShared, so the two strings
  // must stay the same.
  return {.escapeBuildIndex = 0,
          .setsScreen = true,
          .completionEffect = "FairyDust",
          .goesOnAfterEscape = true,
          .doneKey = keys::Level1Done};
}

// This and steps() hand out constants of namespace scope, so what the caller gets stays valid
// after the level is gone.
const RoomValues& scene1::room() const { return kBedroom; }

std::span<const LevelStep> scene1::steps() const { return kSteps; }

void scene1::giveToolDrag(eng::Object& tool) { tool.add<s1_Drag1>(); }

void scene1::resetSteps() {
  RoomLevel::resetSteps();
  ArrNum = 0;
  // Cleared along with `bar` below: with the old tally of 3 still standing and `bar` set again,
  // the next poll would end the level at once.
  BedSheetNum = 0;
  bar = true;
}

void scene1::pollSteps() {
  RoomLevel::pollSteps();
  // `bar` lets this through once; the tally stays at 3 or more, so without it stepDone would be
  // called again at each poll. The test is >= because more than one tap may arrive between two
  // polls.
  if (bar && BedSheetNum >= kSheetChoicesToEnd) {
    bar = false;
    // The step is named after the operation that opened it, couchBtnClick, although it is the
    // sheet choices that finish it. Its row leads on to NextCome.
    stepDone("couchBtnClick");
  }
}

void scene1::onNext() {
  // Written before the scene change is asked for, so the setting is in place when "selection"
  // opens.
  world().prefs().setInt(AppConstants::Level2Lock, 1);
  goThroughLoading("selection");
}

// --- curtains, couch and bed sheet ---

void scene1::ArrangementButtonTrue() {
  for (const Curtain& c : kCurtains) {
    // Button and arrow are handled apart: a missing button does not keep its arrow from showing.
    if (eng::Object* button = need(c.button, "ArrangementButtonTrue")) switchButton(*button, true);
    showSprite(*this, c.arrow, 1, "ArrangementButtonTrue");
  }
}

void scene1::ArrangementButton(int num) {
  for (const Curtain& c : kCurtains) {
    if (c.num != num) continue;
    eng::Object* button = need(c.button, "ArrangementButton");
    if (!button) continue;
    // Switched off as it is used, because ArrNum counts calls and not which curtains are open; a
    // second tap on the same curtain would otherwise pass for the other one.
    switchButton(*button, false);
    showSprite(*this, c.arrow, 0, "ArrangementButton");
    tweens().rotate(button->id(), c.openAngle, kCurtainSeconds);
    tweens().scaleX(button->id(), kCurtainGathered, kCurtainSeconds).via(Ease::OutSine);
  }
  ArrNum += 1;
  // Tested with ==, so the step is reported on the second call and not again on a later one.
  if (ArrNum == 2) stepDone("ArrangementButtonTrue");
}

// The couch bar asks for two choices before its tick shows; its arrow
// points at the choices until then.
void scene1::BarIn() {
  ArrNum = 0;
  eng::Object* couchBar = need("CouchBar", "BarIn");
  if (!couchBar) return;
  tweens().moveX(couchBar->id(), kCouchBarInX, 1).onComplete([this] {
    // The slide takes a second, and two choices can be made during it. CouchButton has then
    // already hidden the arrow, and showing it here would leave it pointing at a finished choice.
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
  // A missing object or one without a sprite leaves the picture as it is; the callers count the
  // choice all the same.
  if (eng::Object* o = need(objectName, caller))
    if (auto* sprite = o->get<eng::Sprite>()) sprite->resource.assign(resource);
}

void scene1::CouchButton(int num) {
  couchInt += 1;
  // The couch is drawn as two objects, and both take the same resource name, built from `num`.
  for (const char* half : {"Couch11", "Couch12"})
    setSpriteResource(half, BuiltName("Scene1/Couch", num), "CouchButton");
  // The first choice makes couchInt 1 and stops here; the second makes it 2 and brings the tick.
  // Later choices still change the couch and pass through here again, which leaves the tick on.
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
  // The sheet bar arrives first and the couch bar goes afterwards, in a move of no duration, so
  // the couch bar stays in view until its successor is in place. The tick is hidden last, once
  // that move completes.
  tweens().moveX(sheetBar->id(), kSheetBarInX, 1).onComplete([this] {
    eng::Object* couchBar = need("CouchBar", "couchBtnClick");
    if (!couchBar) return;
    tweens().moveX(couchBar->id(), kCouchBarOutX, 0).onComplete([this] {
      if (eng::Object* close = couchBtn.get()) close->setActive(false);
    });
  });
}

void scene1::BedSheetButton(int num) {
  // Taps are counted, not different sheets: choosing 1, 1 and 2 makes three. The end is left to
  // pollSteps, so the last picture is set before the level moves on.
  BedSheetNum += 1;
  setSpriteResource("BedSheet", BuiltName("Scene1/BedSheet", num), "BedSheetButton");
}

}  // namespace game
