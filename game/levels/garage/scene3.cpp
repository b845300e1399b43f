/*
 * Runs the garage level as a chain of steps: kSteps names what each step brings in, works on and
 * leads to, and the methods supply the movement. A garage step sends the old tool down and, when
 * that tween ends, brings in the next one. The first press of Next swaps the garage half for the
 * car half, where SideButtonsTrue lights a button and SideButtons calls in what belongs to it. The
 * fifth button brings the colour bar, and ColorSelection turns the choice into a paint layer and a
 * spray. Progress is kept in SideBtnCounter, WashWorkingDone and the game-wide GameManager
 * Counter.
 */
#include "game/levels/garage/scene3.hpp"

#include <string>

#include "engine/core/sprite.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/store.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/drop_to_place.hpp"
#include "game/interaction/numbered.hpp"
#include "game/levels/garage/s3_drag1.hpp"
#include "game/shell/app_constants.hpp"
#include "game/shell/game_manager.hpp"

namespace game {

using eng::tween::Ease;

namespace {

// The two places differ only in y, so the bar slides straight up by 8 and down again.
constexpr eng::Vec3 kColourBarIn{0.75f, -2.78f, 0}, kColourBarOut{0.75f, -10.78f, 0};
constexpr double kBasketWait = 1.5;
constexpr double kSideButtonsAfterNext = 0.5;  // from Next gone to the first side button
// These count from 0, like SideBtnCounter, while the number passed to SideButtons counts from 1:
// the shower is step 2 here and button 3 there.
constexpr int kShowerStep = 2, kColourStep = 4;

// The garage, step by step: the garage half, then Next hands over to the
// car half, whose side buttons call in one tool each.
constexpr LevelStep kSteps[] = {
    // The garage half.
    {.op = "Trash",
     .by = readyAtLoad(),
     .rules = "Basket",
     .works = {family("Trash", 1, Scene3::kTrash), tagged("GarageTrash")},
     .done = collected(Scene3::kTrash),
     .then = "BasketOut",
     .uses = {everywhere("Arrow")}},
    // The basket goes down, and the dust remover comes in.
    {.op = "BasketOut",
     .comesIn = {inField("DustRemover")},
     .rules = "DustRemoveCollider",
     .works = {spots("Dust", 1, Scene3::kSpots), tagged("GarageDust", Scene3::kSpots)},
     .done = counted(Scene3::kSpots),
     .then = "DustRemoverOut",
     .uses = {named("Basket"), everywhere("Arrow21"), everywhere("soapsound")}},
    {.op = "DustRemoverOut",
     .comesIn = {inField("WaterRemover")},
     .rules = "WaterRemoveCollider",
     .works = {spots("WaterMark", 1, Scene3::kSpots), tagged("GarageWater", Scene3::kSpots)},
     .done = counted(Scene3::kSpots),
     .then = "WaterRemoverOut",
     .uses = {inField("DustRemover")}},
    // The two tyres go back on the car; the second brings Next.
    {.op = "WaterRemoverOut",
     .works = {named("Tyre1"), named("Tyre2"), placesOf("Tyre", 1, 2)},
     .done = placed(2),
     .then = "NextCome",
     .uses = {inField("WaterRemover")}},
    // Next's first press hands over to the car half.
    {.op = "NextButton",
     .comesIn = {inField("CarCleaningPart")},
     .then = "SideButtonsTrue",
     .after = kSideButtonsAfterNext,
     .uses = {switchedOff("GarageCleaningPart"), inField("NextBtn")}},

    // The car half: the side button of each tool in turn (SideBtnCounter).
    {.op = "SideButtonsTrue",
     .comesIn = {listed("SideButtonArray", Scene3::kSideButtons)},
     .done = tapped("SideButtons", 1, Scene3::kSideButtons),
     .uses = {inField("liquidShampoo"), listed("DropsArray", Scene3::kDrops), everywhere("ClickSound")}},
    // The shampoo is poured on its spot at the first touch.
    {.op = "SideButtons",
     .num = 1,
     .comesIn = {inField("Liquid")},
     .rules = "GarageLiquidCollider",
     .works = {named("LiquidSpot")},
     .done = poured(1),
     .then = "SideButtonsTrue",
     .uses = {everywhere("Arrow21")}},
    {.op = "SideButtons",
     .num = 2,
     .comesIn = {inField("Sponge")},
     .rules = "GarageSpongeCollider",
     .works = {named("Bubbles")},
     .done = layerDone(),
     .then = "SideButtonsTrue",
     .uses = {everywhere("soapsound")}},
    // The shower rinses the foam off: the shampoo fades with it and the car gets wet.
    {.op = "SideButtons",
     .num = 3,
     .comesIn = {inField("Shower")},
     .rules = "GarageShowerCollider",
     .works = {named("Bubbles"), named("LiquidSpot"), listed("DropsArray", Scene3::kDrops)},
     .done = layerDone(),
     .then = "SideButtonsTrue",
     .uses = {everywhere("showersound"), named("ShowerParticle1")}},
    {.op = "SideButtons",
     .num = 4,
     .comesIn = {inField("Cloth")},
     .rules = "GarageTowelCollider",
     .works = {tagged("GarageDrops"), listed("DropsArray", Scene3::kDrops)},
     .done = layerDone(),
     .then = "SideButtonsTrue"},
    // The colour bar: the colour chosen brings the spray, which paints the car.
    {.op = "SideButtons",
     .num = 5,
     .comesIn = {inField("ColorSelectionBar")},
     .works = {family("Color", 1, Scene3::kColours)},
     .done = tapped("ColorSelection", 1, Scene3::kColours)},
    {.op = "ColorSelection",
     .comesIn = {inField("Spray"), holding("Spray", Scene3::kColours + 1)},
     .rules = "GarageSprayCollider",
     .works = {family("Car", 1, Scene3::kColours), listed("CarArray", Scene3::kColours)},
     .done = layerDone(),
     .then = "NextCome",
     .uses = {everywhere("showersound")}},
};

}  // namespace

// Static, so the steps can be read without a running level; steps() hands the same table to the
// level frame.
std::span<const LevelStep> Scene3::table() { return kSteps; }

// The names given here are the ones kSteps uses in its `op`, `then` and inField entries, so a
// renamed operation or field has to change in both places.
void Scene3::describe(eng::TypeBuilder<Scene3>& t) {
  describeLevel(t);
  t.field("DustRemover", &Scene3::DustRemover)
      .field("WaterRemover", &Scene3::WaterRemover)
      .field("GarageCleaningPart", &Scene3::GarageCleaningPart)
      .field("CarCleaningPart", &Scene3::CarCleaningPart)
      .field("SideButtonArray", &Scene3::SideButtonArray)
      .field("DropsArray", &Scene3::DropsArray)
      .field("CarArray", &Scene3::CarArray)
      .field("Liquid", &Scene3::Liquid)
      .field("Sponge", &Scene3::Sponge)
      .field("Shower", &Scene3::Shower)
      .field("Cloth", &Scene3::Cloth)
      .field("Spray", &Scene3::Spray)
      .field("ColorSelectionBar", &Scene3::ColorSelectionBar)
      .field("liquidShampoo", &Scene3::liquidShampoo)
      .field("SideBtnCounter", &Scene3::SideBtnCounter)
      .field("ColorNumber", &Scene3::ColorNumber)
      .op("BasketOut", &Scene3::BasketOut)
      .op("DustRemoverOut", &Scene3::DustRemoverOut)
      .op("WaterRemoverOut", &Scene3::WaterRemoverOut)
      .op("SideButtonsTrue", &Scene3::SideButtonsTrue)
      .op("SideButtons", &Scene3::SideButtons)
      .op("ColorSelection", &Scene3::ColorSelection)
      .needsShared({"FairyDust"});
  describeSteps(t, kSteps);
}

LevelFrameValues Scene3::frameValues() const { return {.escapeBuildIndex = 0, .doneKey = keys::Level3Done}; }

std::span<const LevelStep> Scene3::steps() const { return kSteps; }

// The newest level takes over without asking whether another is still remembered, since the car
// wash's rules reach the level through this reference.
void Scene3::rememberInstance() { instance = this; }

// The counter starts at 0 because it indexes SideButtonArray; the colour starts at 1 because
// colours are numbered from 1.
void Scene3::resetSteps() {
  WashWorkingDone = false;
  SideBtnCounter = 0;
  ColorNumber = 1;
}

// --- the garage ---

void Scene3::toolIn(std::string_view op) {
  // `op` names the step that brings the tool in, not the tool: "BasketOut" brings the dust
  // remover. An unknown step or a missing tool ends here, and nothing moves.
  const LevelStep* s = step(op);
  eng::Object* t = s ? broughtIn(*s, "tool in") : nullptr;
  if (!t) return;
  // The tween ends later, so the callback keeps a Ref and asks it again instead of holding a raw
  // pointer to the tool.
  eng::Ref<eng::Object> toolRef(t);
  tweens().move(t->id(), kToolAt, 1).via(Ease::InOutQuart).onComplete([this, toolRef] {
    if (eng::Object* arrived = toolRef.get()) toolArrived(*arrived);
  });
}

// Called only when a tool's move has ended, so that the player cannot drag it while a tween is
// still setting its position.
void Scene3::toolArrived(eng::Object& tool) {
  handTool<s3_Drag1>(tool);
  pointToolArrowAt(tool);
}

template <class Then>
void Scene3::toolDown(std::string_view op, Then then) {
  // Without a tool to send away `then` does not run either, so the next tool is not brought in.
  eng::Object* t = leaving(op, "tool out");
  if (!t) return;
  tweens().moveY(t->id(), kGoneY, 2).via(Ease::InOutQuad).onComplete(std::move(then));
}

// The basket waits 1.5 and sinks for 2 before the dust remover sets off, so the two are never on
// the move together.
void Scene3::BasketOut() {
  // The counter belongs to the whole game, so it is cleared as the step begins, before the next
  // tool can be used.
  GameManager::Instance().Counter = 0;
  eng::Object* basket = need("Basket", "BasketOut");
  if (!basket) return;
  tweens().moveY(basket->id(), kGoneY, 2).via(Ease::InOutQuad).delay(float(kBasketWait)).onComplete([this] {
    toolIn("BasketOut");
  });
}

// One name serves both ends of the change: the step "DustRemoverOut" lists the dust remover as the
// thing used and the water remover as the thing coming in.
void Scene3::DustRemoverOut() {
  GameManager::Instance().Counter = 0;
  toolDown("DustRemoverOut", [this] { toolIn("DustRemoverOut"); });
}

void Scene3::WaterRemoverOut() {
  GameManager::Instance().Counter = 0;
  toolDown("WaterRemoverOut", [this] {
    // The tyres' names are read from the step's own works, so the table decides which objects
    // become draggable. They do so only after the water remover has gone, and a missing tyre does
    // not hold back the other.
    if (const LevelStep* tyres = step("WaterRemoverOut"))
      forEachNamedWork(*tyres, [this](std::string_view tyre) {
        if (eng::Object* t = need(tyre, "WaterRemoverOut")) {
          t->add<scene3_DF>();
          t->add<ScaleBtnEffect>();
        }
      });
  });
}

// The first press hands over to the car wash, the second leaves. The button
// goes dead at the first press, so a second press while it shrinks cannot
// skip the wash.
void Scene3::onNext() {
  // The flag is already true while the wash is being played: it tells the second press from the
  // first, and finishedAtNextCome reports it too.
  if (WashWorkingDone) {
    world().prefs().setInt(AppConstants::Level4Lock, 1);
    goThroughLoading("selection");
    return;
  }
  // Set before anything else, so that the handover cannot run twice.
  WashWorkingDone = true;
  if (eng::Object* car = fieldObject(CarCleaningPart, "CarCleaningPart", "NextButton")) car->setActive(true);
  if (eng::Object* garage = fieldObject(GarageCleaningPart, "GarageCleaningPart", "NextButton"))
    garage->setActive(false);
  // Without the button the halves have already changed places, but stepDone is not reached and no
  // side button is offered.
  eng::Object* next = fieldObject(NextBtn, "NextBtn", "NextButton");
  if (!next) return;
  switchButton(*next, false);
  if (auto* wobble = next->get<ButtonEffect>()) {
    wobble->setEnabled(false);
    wobble->hold(true);  // a button that is off does not ask to be pressed
  }
  // The wobble may have stopped at a slant, so the button is set straight before it shrinks.
  next->setLocalRotation(0);
  // The wash follows the button's end, not the press: a delay of 0.5, 1 for shrinking, then the
  // step's own 0.5 before SideButtonsTrue.
  tweens().scale(next->id(), {0, 0, 0}, 1).delay(0.5f).onComplete([this] { stepDone("NextButton"); });
}

// --- the car wash ---

void Scene3::SideButtonsTrue() {
  // Offers the button at the current count and tidies up what the earlier tools left. The count is
  // only read here. At 2, the shower's turn, the poured shampoo goes; at 4, the colour's turn, the
  // drops go, whatever opacity the towel left them.
  int step = SideBtnCounter;
  // If no button could be offered, the shampoo and the drops stay as they are.
  if (!offerButton(SideButtonArray, step, "SideButtonsTrue")) return;
  if (step == kShowerStep)
    if (eng::Object* shampoo = fieldObject(liquidShampoo, "liquidShampoo", "SideButtonsTrue"))
      shampoo->setActive(false);
  if (step == kColourStep)
    for (const eng::Ref<eng::Object>& drop : DropsArray)
      if (eng::Object* d = drop.get()) d->setActive(false);
}

// `arrived` is copied into the tween's callback and runs after toolArrived, so it can count on a
// tool that is already in the player's hands. If the tool has vanished on the way, neither of them
// runs.
template <class Arrived>
void Scene3::carToolIn(eng::Object& tool, Arrived arrived) {
  eng::Ref<eng::Object> toolRef(&tool);
  tweens().move(tool.id(), kCarToolAt, 1).via(Ease::InOutElastic).onComplete([this, toolRef, arrived] {
    if (eng::Object* t = toolRef.get()) {
      toolArrived(*t);
      arrived();
    }
  });
}

// What the side button passing `num` calls in is its step's: a tool, or
// the colour bar. Any other number calls nothing.
void Scene3::SideButtons(int num) {
  // The button is taken before the number is checked, so even a press with a wrong number uses it
  // up.
  takeButton(SideButtonArray, SideBtnCounter, "SideButtons");
  if (num < 1 || num > kSideButtons) return;
  eng::Object* comes = broughtIn("SideButtons", num);
  if (!comes) return;
  // The last button brings the bar instead of a tool. Its colours can be pressed only once the bar
  // has stopped, and nothing becomes draggable yet.
  if (num == kSideButtons) {
    tweens().move(comes->id(), kColourBarIn, 1).via(Ease::InOutElastic).onComplete([this] {
      switchColourButtons(true);
    });
    return;
  }
  // Button 3 is the shower, one more than kShowerStep. The foam's collider is switched on only
  // when the shower has been handed over.
  bool shower = num == kShowerStep + 1;
  carToolIn(*comes, [this, shower] {
    if (shower)
      if (eng::Object* bubbles = need("Bubbles", "SideButtons")) switchCollider(*bubbles, true);
  });
}

void Scene3::switchColourButtons(bool on) {
  forEachMember(*this, "Color", 1, kColours, "colour bar",
                [on](eng::Object& button, int) { switchButton(button, on); });
}

// Checks the choice first and changes the level afterwards, so a refused number leaves the bar and
// its buttons ready for another try. Colour 3, for example, needs a set CarArray[2] and a spray
// with at least three children.
void Scene3::ColorSelection(int num) {
  eng::Object* spray = fieldObject(Spray, "Spray", "ColorSelection");
  if (!spray) return;
  // The order of the tests matters: 0 is refused by the first one, before num - 1 could wrap to a
  // huge index, and the size is tested before the array is read.
  bool known = num >= 1 && num <= kColours && size_t(num) <= CarArray.size() && CarArray[size_t(num - 1)] &&
               size_t(num) <= spray->children().size();
  if (!known) {
    world().log().error("Scene3.ColorSelection: no colour " + std::to_string(num) + " (the spray shows " +
                        std::to_string(spray->children().size()) + ", CarArray holds " +
                        std::to_string(CarArray.size()) + ")");
    return;
  }
  ColorNumber = num;
  // The buttons go dead before the bar starts to leave, so a second colour cannot be picked on its
  // way out.
  switchColourButtons(false);
  showSprite(*spray->children()[size_t(num - 1)], 1);
  // The Ref was tested as part of `known`, so it can be used here without another check.
  CarArray[size_t(num - 1)].get()->setActive(true);
  eng::Object* bar = fieldObject(ColorSelectionBar, "ColorSelectionBar", "ColorSelection");
  if (!bar) return;
  tweens().move(bar->id(), kColourBarOut, 1).via(Ease::InOutElastic).onComplete([this] {
    // The spray sets off when the bar is out of the way. It needs nothing extra on arrival, hence
    // the empty callback.
    if (eng::Object* s = Spray.get()) carToolIn(*s, [] {});
  });
}

// The change is added to each drop's own opacity, so drops that differ stay different: with -0.1,
// one at 0.5 goes to 0.4 and one at 0.3 to 0.2. No limit is applied here.
void Scene3::changeDrops(float delta) {
  forEachListed(DropsArray, kDrops, [delta](eng::Object& drop) { setOpacity(drop, opacityOf(drop) + delta); });
}

}  // namespace game
