/*
 * Plays the kitchen level through its stove and sink, on top of the room steps it shares with
 * RoomLevel. kSteps says what follows what; the methods move things and call stepDone or goOn when
 * a tween ends, which starts the next step. ButtonNum picks the tool button on offer.
 * GameManager's Counter is used twice, first for the liquid's passes and then for the plate in
 * play, so it has to be cleared before each use. Rules and drags are switched on only after an
 * object has arrived.
 */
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

// Each basket leaves on its own side at an unchanged height: the toys go from x 8.15 to 15, the
// rubbish from -8.75 to -15. The camera's two stops, 4.8 and -4.8, are the centres of the room's
// halves, and the room tools come to the left one.
const RoomValues kKitchen{
    .toys = {.in = {8.15f, -2.6f, 0},
             .out = {15, -2.6f, 0},
             .outEase = Ease::InOutElastic,
             .panBefore = 4.8f,
             .panAfter = -4.8f},
    .trash = {.in = {-8.75f, -2.42f, 0}, .out = {-15, -2.42f, 0}, .outEase = eng::tween::kDefaultEase},
    .camera = "VrelCamera",
    .panelInX = -9,
    .panelOutX = -15,
    .toolX = -4.8f,
    .toolEase = {Ease::InOutElastic, Ease::InOutQuad, Ease::InOutQuint, Ease::InOutQuart},
    .exit = scene2::kToolExit,
};

constexpr double kToolCallDelay = 0.2;  // from a tool button's tap to its tool setting off

// The kitchen, step by step. The camera pans between the room's two halves:
// the toys on the right, the rubbish and the room tools on the left, then
// the stove pop-up, and the sink on the right again.
constexpr LevelStep kSteps[] = {
    // The room.
    {.op = "ToysBasketIn",
     .by = atStart(1),
     .comesIn = {named("ToysBasket")},
     .rules = "ToysBasketCollider",
     .works = {someOf("CarpetItem", 1, RoomLevel::kLastItem), tagged("BedRoomToys")},
     .done = collected(scene2::kToys),
     .then = "ToysBasketOut",
     .after = 1,
     .uses = {everywhere("VrelCamera"), inField("ToysBasketCollider")}},
    // The basket leaves with every toy, collected or not, and the camera pans left.
    {.op = "ToysBasketOut",
     .then = "TrashBasketIn",
     .after = 1,
     .uses = {named("ToysBasket"), someOf("CarpetItem", 1, RoomLevel::kLastItem), everywhere("VrelCamera")}},
    {.op = "TrashBasketIn",
     .comesIn = {named("TrashBasket")},
     .rules = "TrashBasketCollider",
     .works = {someOf("Trash", 1, RoomLevel::kLastItem), tagged("BedRoomTrash")},
     .done = collected(scene2::kTrash),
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
     .then = "StovePopUp",
     .after = 1},
    roomToolStep("ClothIn", tap("CleanButton", 1, kToolCallDelay), kRoomSteps[0]),
    roomToolStep("WebBroomIn", tap("CleanButton", 2, kToolCallDelay), kRoomSteps[1]),
    roomToolStep("WaterCleanerIn", tap("CleanButton", 3, kToolCallDelay), kRoomSteps[2]),
    roomToolStep("VaccumeCleanerIn", tap("CleanButton", 4, kToolCallDelay), kRoomSteps[3]),

    // The stove.
    {.op = "StovePopUp", .comesIn = {inField("StovePop")}, .then = "StoveTrashBasketIn", .after = 1},
    {.op = "StoveTrashBasketIn",
     .comesIn = {named("StoveBasket")},
     .rules = "StoveBasketCollider",
     .works = {family("StoveTrash", 1, scene2::kStoveTrash), tagged("StoveTrash", scene2::kStoveTrash)},
     .done = collected(scene2::kStoveTrash),
     .then = "StoveTrashBasketOut",
     .after = 1,
     .uses = {inField("StoveBasketCollider")}},
    {.op = "StoveTrashBasketOut",
     .then = "StoveButtonsIn",
     .after = 1,
     .uses = {named("StoveBasket"), family("StoveTrash", 1, scene2::kStoveTrash), inField("StoveBasketCollider")}},
    // One stove tool button at a time; after the fourth tool the panel goes.
    {.op = "StoveButtonsIn",
     .comesIn = {named("StoveSideButton"), listed("StoveSideButtons", 4)},
     .done = tapped("StoveCleanButton", 1, 4),
     .then = "StovePopDown",
     .after = 1},
    // The liquid comes back for each spot in turn, and leaves after the second.
    {.op = "StoveLiquidIn",
     .by = tap("StoveCleanButton", 1, kToolCallDelay),
     .comesIn = {named("StoveLiquid")},
     .rules = "StoveLiquid",
     .works = {family("StoveDust", 1, scene2::kLiquidPasses)},
     .done = poured(scene2::kLiquidPasses),
     .then = "StoveButtonsIn",
     .uses = {named("StoveLiquidCollider"), everywhere("Arrow21"), everywhere("Arrow")}},
    // The brush lays foam, which loosens every stove spot and its stain.
    {.op = "StoveJhaagIn",
     .by = tap("StoveCleanButton", 2, kToolCallDelay),
     .comesIn = {named("StoveJhaagCleaner")},
     .rules = "StoveJhaagCleaner",
     .works = {named("StoveJhaag"), someOf("StoveDust", 1, scene2::kStoveSpots)},
     .done = layerDone(),
     .then = "StoveButtonsIn",
     .uses = {named("StoveJhaagCleanerCollider"), everywhere("Arrow21"), everywhere("soapsound")}},
    {.op = "StoveShowerIn",
     .by = tap("StoveCleanButton", 3, kToolCallDelay),
     .comesIn = {named("StoveShower")},
     .rules = "StoveShower",
     .works = {named("StoveJhaag")},
     .done = layerDone(),
     .then = "StoveButtonsIn",
     .uses = {named("StoveShowerCollider"), named("ShowerParticle1"), everywhere("Arrow21"), everywhere("soapsound")}},
    {.op = "StoveDustCleanerIn",
     .by = tap("StoveCleanButton", 4, kToolCallDelay),
     .comesIn = {named("StoveDustCleaner")},
     .rules = "StoveDustCleaner",
     .works = {named("StoveShine")},
     .done = layerDone(),
     .then = "StoveButtonsIn",
     .uses = {named("StoveDustCleanerCollider"), everywhere("Arrow21"), everywhere("soapsound")}},
    // The stove closes and the camera pans right, to the sink.
    {.op = "StovePopDown",
     .comesIn = {inField("SinkPop")},
     .then = "PickPlate",
     .after = 1,
     .uses = {switchedOff("StovePop"), everywhere("VrelCamera")}},

    // The sink: the plate in play (GameManager.Counter) goes in, is soaped,
    // scrubbed and rinsed, and is put on the rack; then the next. Next comes
    // up once the third plate is racked, and again after the seventh, when
    // the sink closes.
    {.op = "PickPlate",
     .comesIn = {family("Plate", 1, scene2::kPlates), listed("PlateArray", scene2::kPlates, scene2::kPlateLayers)},
     .rules = "SinkCollider",
     .works = {named("SinkLiquid"), named("SinkSpong"), named("PlateJhaag1")},
     .done = layerDone(),
     .then = "SinkWaterButtonTrue",
     .uses = {switchedOff("SinkPop"), everywhere("Arrow"), everywhere("soapsound")}},
    {.op = "SinkWaterButtonTrue", .comesIn = {named("WaterButton"), named("Arrow22")}, .done = tapped("WaterButton")},
    {.op = "WaterButton",
     .comesIn = {inField("WaterAnim")},
     .then = "AddDragSaafPlate",
     .after = 1,
     .uses = {named("WaterButton"), named("Arrow22")}},
    // The rinsed plate is dropped on its place on the rack, "Plate" n "a".
    {.op = "AddDragSaafPlate",
     .works = {placesOf("Plate", 1, scene2::kPlates)},
     .done = placed(1),
     .then = "PickPlate",
     .uses = {named("PlateJhaag1"), inField("WaterAnim")}},
};

// The same numbers are used in two spaces, for coming in and for leaving, so changing them shifts
// both ends of the basket's way.
constexpr eng::Vec3 kStoveBasketAt{3.95f, -1.9f, 0};
constexpr float kStovePanelInX = -4, kStovePanelOutX = -15;
// Measured in the pop-up's space, as the moves that use it pass true for a local move.
constexpr float kToolGoneX = -15;  // where used stove tools leave to, in the pop-up
constexpr float kSinkX = 4.8f;
// Added to a sprite's order, not set as its order, so a plate and its layers keep their order
// among themselves.
constexpr int kRaisedAboveStack = 5;

// Gives a copy for reading. The methods that advance the counter take a reference to it instead.
int counter() { return GameManager::Instance().Counter; }

}  // namespace

std::span<const LevelStep> scene2::table() { return kSteps; }

// Adds the stove's and the sink's fields and operations to those of the room. The names must match
// the ones in kSteps, which refers to them as text.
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
      .op("AddDragSaafPlate", &scene2::AddDragSaafPlate);
  describeSteps(t, kSteps);
}

LevelFrameValues scene2::frameValues() const {
  return {.escapeBuildIndex = 1,
          .setsScreen = true,
          .completionEffect = "EndP1",
          .goesOnAfterEscape = true,
          .doneKey = keys::Level2Done};
}

const RoomValues& scene2::room() const { return kKitchen; }

std::span<const LevelStep> scene2::steps() const { return kSteps; }

// The first kitchen stays remembered for as long as its Ref holds; a later one takes the place
// only when the Ref is empty.
void scene2::rememberInstance() {
  if (!Scene2Instance) Scene2Instance = this;
}

void scene2::giveToolDrag(eng::Object& tool) { tool.add<s2_Drag1>(); }

// Every press leaves the level, also the one offered after the third plate, so the player may go
// on without washing the rest.
void scene2::onNext() {
  world().prefs().setInt(AppConstants::Level3Lock, 1);
  goThroughLoading("selection");
}

// --- the stove ---

void scene2::StovePopUp() {
  eng::Object* pop = fieldObject(StovePop, "StovePop", "StovePopUp");
  if (!pop) return;
  pop->setActive(true);
  // The step ends with the tween, so the stove's basket is not called before the pop-up is at full
  // size.
  tweens().scale(pop->id(), {1, 1, 1}, 1).via(Ease::OutQuint).onComplete([this] {
    playSound(*this, "TaskSound1", "StovePopUp");
    playEffect(*this, "EndP1", "StovePopUp");
    stepDone("StovePopUp");
  });
}

void scene2::StoveTrashBasketIn() {
  // Without the basket nothing moves and no rubbish is handed over, so the step cannot be
  // finished.
  eng::Object* basket = need("StoveBasket", "StoveTrashBasketIn");
  if (!basket) return;
  tweens().move(basket->id(), kStoveBasketAt, 1, true).onComplete([this] {
    // The collider and the rubbish wake together once the basket stands still; a piece dropped
    // earlier would meet no working basket.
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
  // The pieces become children of the basket so that they travel with it, and no piece needs a
  // tween of its own.
  forEachMember(*this, "StoveTrash", 1, kStoveTrash, "StoveTrashBasketOut",
                [basket](eng::Object& item, int) { item.setParent(basket); });
  tweens().move(basket->id(), kStoveBasketAt, 1).delay(0.5f).onComplete([this] {
    // The basket takes nothing more once it is away, and only then does the step end.
    if (eng::Object* c = StoveBasketCollider.get()) c->setActive(false);
    stepDone("StoveTrashBasketOut");
  });
}

// Called again after each tool, and decides between the next button and the end of the stove. With
// four buttons, ButtonNum 0 to 3 offers one of them; 4 sends the panel off and lets the step go on
// to StovePopDown.
void scene2::StoveButtonsIn() {
  const LevelStep* s = step("StoveButtonsIn");
  eng::Object* panel = need("StoveSideButton", "StoveButtonsIn");
  if (!s || !panel) return;
  if (ButtonNum >= s->done.last) {
    // ButtonNum is cleared before the panel leaves, so the count does not stay at its end value.
    ButtonNum = 0;
    tweens().moveX(panel->id(), kStovePanelOutX, 1).via(Ease::InOutElastic).onComplete([this] {
      stepDone("StoveButtonsIn");
    });
    return;
  }
  // The panel is moved in on every call, even if it is already there, and the button is offered
  // after the move.
  tweens().moveX(panel->id(), kStovePanelInX, 1, true).onComplete([this] {
    offerButton(StoveSideButtons, ButtonNum, "StoveButtonsIn");
  });
}

void scene2::StoveCleanButton(int num) {
  // Takes the button the panel offered, found by ButtonNum and not by `num`; `num` only decides
  // which step begins.
  takeButton(StoveSideButtons, ButtonNum, "StoveCleanButton");
  // This has to come before beginTapped, as StoveLiquidIn adds one to the counter as soon as it
  // runs.
  if (num == 1) GameManager::Instance().Counter = 0;  // the liquid counts its passes
  beginTapped("StoveCleanButton", num);
}

// The tool its step brings in comes to the middle of the pop-up and is
// handed over, with its rules object's collider (and `alsoOn`'s) on.
void scene2::stoveToolIn(std::string_view op, Ease ease, std::string_view alsoOn) {
  // The tool is the first plain object named in the step's list, so the table and not the caller
  // decides which one comes. An unknown step, or one that names no object, brings nothing.
  const LevelStep* s = step(op);
  const StepName* name = s ? firstOf(*s, StepName::Kind::Object) : nullptr;
  eng::Object* tool = name ? need(name->text, op) : nullptr;
  if (!tool) return;
  eng::Ref<eng::Object> toolRef(tool);
  // `alsoOn` is a view kept until the tween ends, so callers must pass text that lives that long;
  // the ones here pass literals or nothing.
  tweens().move(tool->id(), {0, 0, 0}, 1, true).via(ease).onComplete([this, toolRef, alsoOn] {
    eng::Object* t = toolRef.get();
    if (!t) return;
    // The drag and the colliders come on arrival, so the tool cannot be taken or do its work on
    // the way in.
    t->add<s2_Drag1>();
    switchCollider(*t, true);
    // The rules object is found by name: "StoveShower" needs a "StoveShowerCollider" in the scene.
    if (eng::Object* rules = need(BuiltName(t->name(), "Collider"), "stove tool in")) switchCollider(*rules, true);
    if (!alsoOn.empty())
      if (eng::Object* layer = need(alsoOn, "stove tool in")) switchCollider(*layer, true);
    showSprite(*this, "Arrow21", 1, "stove tool in");
  });
}

// Each pass brings the liquid back for the next spot; after the second it goes.
void scene2::StoveLiquidIn() {
  // Runs once per pass and once more to clear up. The tap set the counter to 0, so the first call
  // makes it 1 and brings the liquid for the first spot, the next makes it 2 for the second, and
  // the one after goes past kLiquidPasses and sends the liquid away. The counter also tells the
  // drag which spot to point at.
  int& passes = GameManager::Instance().Counter;
  passes += 1;
  if (passes <= kLiquidPasses) {
    stoveToolIn("StoveLiquidIn", eng::tween::kDefaultEase, {});
    return;
  }
  eng::Object* liquid = need("StoveLiquid", "StoveLiquidIn");
  if (!liquid) return;
  tweens().moveX(liquid->id(), kToolGoneX, 1, true).via(Ease::InOutElastic).onComplete([this] {
    // A missing object is passed over quietly here, unlike with need's callers above, and the step
    // still ends.
    if (eng::Object* l = find("StoveLiquid")) switchCollider(*l, false);
    if (eng::Object* c = find("StoveLiquidCollider")) switchCollider(*c, false);
    showSprite(*this, "Arrow21", 0, "liquid out");
    // Counted only now, because StoveLiquidIn runs several times for a single button; the other
    // tools count as they come in.
    ButtonNum += 1;
    stepDone("StoveLiquidIn");
  });
}

// ButtonNum moves on as the tool comes in, so by the time the tool is done StoveButtonsIn already
// finds the next button. The brush needs no collider besides its own and that of its rules.
void scene2::StoveJhaagIn() {
  ButtonNum += 1;
  stoveToolIn("StoveJhaagIn", Ease::InOutElastic, {});
}

// The shower works on the foam, so the foam layer's collider is switched on together with the
// shower's.
void scene2::StoveShowerIn() {
  ButtonNum += 1;
  stoveToolIn("StoveShowerIn", Ease::InOutElastic, "StoveJhaag");
}

void scene2::StoveDustCleanerIn() {
  ButtonNum += 1;
  stoveToolIn("StoveDustCleanerIn", Ease::InOutElastic, {});
}

// Takes a stove tool from the player and lets the level go on once it is out of sight. The drag
// and the collider go first, so the tool can be neither held nor used while it leaves.
void scene2::stoveToolOut(eng::Object& tool) {
  showSprite(*this, "Arrow", 0, "stove tool out");
  switchCollider(tool, false);
  tool.remove<s2_Drag1>();
  SoundParticles1();
  // Looked up before the move and kept as a pointer, which stays good because the steps are
  // constants. If no step is worked by this tool, it still leaves but nothing follows.
  const LevelStep* done = stepWorkedBy(tool.name());
  tweens().moveX(tool.id(), kToolGoneX, 1, true).via(Ease::InOutElastic).onComplete([this, done] {
    if (done) goOn(*done);
  });
}

// Closes the stove and opens the sink in a fixed order: a pause, the pop-up off, the camera over
// to the right, then the sink. Each part starts in the callback of the one before, so a missing
// pop-up or camera stops the chain there.
void scene2::StovePopDown() {
  eng::Object* pop = fieldObject(StovePop, "StovePop", "StovePopDown");
  if (!pop) return;
  // Already at full size: a short pause before the pop-up closes.
  tweens().scale(pop->id(), {1, 1, 1}, 0.3f).onComplete([this] {
    if (eng::Object* p = StovePop.get()) p->setActive(false);
    eng::Object* camera = need("VrelCamera", "StovePopDown");
    if (!camera) return;
    // Ends at the toys' side of the room, the same x as panBefore.
    tweens().moveX(camera->id(), kSinkX, 2).delay(0.75f).onComplete([this] {
      if (eng::Object* sink = fieldObject(SinkPop, "SinkPop", "StovePopDown")) sink->setActive(true);
      playSound(*this, "TaskSound1", "StovePopDown");
      playEffect(*this, "EndP1", "StovePopDown");
      // Cleared just before the sink begins, because PickPlate adds one before using it: the first
      // plate is then number 1.
      GameManager::Instance().Counter = 0;
      stepDone("StovePopDown");
    });
  });
}

// --- the sink ---

eng::Object* scene2::currentPlate(std::string_view caller) {
  // The counter starts from 1 and the array from 0, so plate 3 is PlateArray[2]. A count of 0, a
  // count past the end and an empty entry all end in the log and give null.
  int c = counter();
  if (c >= 1 && size_t(c) <= PlateArray.size())
    if (eng::Object* plate = PlateArray[size_t(c - 1)].get()) return plate;
  world().log().error("scene2." + std::string(caller) + ": no plate " + std::to_string(c) + " in PlateArray (" +
                      std::to_string(PlateArray.size()) + " set)");
  return nullptr;
}

// Layers are children of the plate, counted from 0. If there is no plate, currentPlate has already
// written the error, so nothing more is logged.
eng::Object* scene2::currentPlateLayer(size_t index, std::string_view caller) {
  eng::Object* plate = currentPlate(caller);
  if (!plate) return nullptr;
  if (index < plate->children().size()) return plate->children()[index];
  world().log().error("scene2." + std::string(caller) + ": \"" + plate->name() + "\" has no child " +
                      std::to_string(index));
  return nullptr;
}

// Starts the next plate, or closes the sink when none is left. The counter is raised first, so a
// call with 2 in it prepares "Plate3".
void scene2::PickPlate() {
  int& c = GameManager::Instance().Counter;
  c += 1;
  // There is no return here: after the third plate Next comes up while the fourth is made ready,
  // so the player can leave or keep washing.
  if (c == kNextAfterPlate + 1) invoke(&scene2::NextCome, 1);
  // After the seventh plate the counter is 8. The sink shrinks and is switched off before Next is
  // called again, and no plate is touched.
  if (c > kPlates) {
    eng::Object* sink = fieldObject(SinkPop, "SinkPop", "PickPlate");
    if (!sink) return;
    tweens().scale(sink->id(), {0, 0, 0}, 1).onComplete([this] {
      if (eng::Object* s = SinkPop.get()) s->setActive(false);
      invoke(&scene2::NextCome, 1);
    });
    return;
  }
  // The sink's collider is switched on anew for each plate.
  if (eng::Object* sink = need("SinkCollider", "PickPlate")) switchCollider(*sink, true);
  // Here the plate is found by name and below through PlateArray, so the array must hold the
  // plates in the order of their numbers.
  if (eng::Object* plate = need(numbered("Plate", c), "PickPlate")) handOver<s2_Drag1>(*plate);
  // The plate to wash comes above the stack, layers and all.
  eng::Object* plate = currentPlate("PickPlate");
  if (!plate) return;
  // With 5 added to each, a plate at order 1 with a layer at 2 becomes 6 and 7: above the stack,
  // with the layer still on top. Objects without a sprite are left alone.
  auto raise = [](eng::Object& o) {
    if (auto* sprite = o.get<eng::Sprite>()) sprite->order += kRaisedAboveStack;
  };
  raise(*plate);
  // A plate with fewer children logs an error for each missing layer, but the ones it has are
  // still raised.
  for (size_t i = 0; i < kPlateLayers; ++i)
    if (eng::Object* layer = currentPlateLayer(i, "PickPlate")) raise(*layer);
}

// Only offers the button and its arrow. The step waits for the tap, so there is no stepDone here.
void scene2::SinkWaterButtonTrue() {
  switchButton(*this, "WaterButton", true, "SinkWaterButtonTrue");
  showSprite(*this, "Arrow22", 1, "SinkWaterButtonTrue");
}

void scene2::WaterButton() {
  // The button goes dead at once, so a second tap cannot end the step twice.
  switchButton(*this, "WaterButton", false, "WaterButton");
  showSprite(*this, "Arrow22", 0, "WaterButton");
  if (eng::Object* water = fieldObject(WaterAnim, "WaterAnim", "WaterButton")) {
    water->setActive(true);
    // The object and its animator are switched separately, since AddDragSaafPlate turns off both.
    if (auto* animator = water->get<eng::Animator>()) animator->setEnabled(true);
  }
  // Reached even when the water is missing, so the washing goes on without the picture of it.
  stepDone("WaterButton");
}

// Ends the rinse and hands the plate over again, this time with s2_Drag2, the drag that takes it
// to the rack. The counter has not changed since PickPlate, so it is the same plate; once it is
// placed, the step leads back to PickPlate, which moves on to the next.
void scene2::AddDragSaafPlate() {
  if (eng::Object* water = fieldObject(WaterAnim, "WaterAnim", "AddDragSaafPlate")) {
    water->setActive(false);
    if (auto* animator = water->get<eng::Animator>()) animator->setEnabled(false);
  }
  // The foam is hidden by its opacity and not switched off, so the object stays active for the
  // next plate.
  showSprite(*this, "PlateJhaag1", 0, "AddDragSaafPlate");
  if (eng::Object* plate = need(numbered("Plate", counter()), "AddDragSaafPlate")) handOver<s2_Drag2>(*plate);
}

}  // namespace game
