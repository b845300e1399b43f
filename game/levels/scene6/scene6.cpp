#include "game/levels/scene6/scene6.hpp"

#include "engine/core/sprite.hpp"
#include "engine/core/world.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/levels/scene6/s6_drag1.hpp"
#include "game/shell/app_constants.hpp"
#include "game/shell/game_manager.hpp"

namespace game {

using eng::tween::Ease;

namespace {

constexpr float kJumpHeight = 2, kComeSeconds = 1;
constexpr int kShowerNum = 3, kShinerNum = 5;

// The sixth level, step by step: the side button of each step in turn
// (SideBtnCounter), and the tool each brings in.
constexpr LevelStep kTable[] = {
    {.op = "SideButtonsTrue",
     .by = atStart(0.5),
     .comesIn = {listed("SideButtonArray", Scene6::kSteps)},
     .done = tapped("SideButtons", 1, Scene6::kSteps),
     .uses = {everywhere("Arrow"), everywhere("soapsound"), everywhere("ClickSound")}},
    // The bottle pours the liquid at its first touch of the spot.
    {.op = "SideButtons",
     .num = 1,
     .comesIn = {inField("Liquid")},
     .rules = "GarageLiquidCollider",
     .works = {named("LiquidSpot")},
     .done = poured(1),
     .then = "SideButtonsTrue"},
    {.op = "SideButtons",
     .num = 2,
     .comesIn = {inField("Sponge")},
     .rules = "GarageSpongeCollider",
     .works = {named("Bubbles")},
     .done = layerDone(),
     .then = "SideButtonsTrue"},
    // The shower rinses the bubbles off: the liquid fades with them and the car gets wet.
    {.op = "SideButtons",
     .num = 3,
     .comesIn = {inField("Shower")},
     .rules = "GarageShowerCollider",
     .works = {named("Bubbles"), named("LiquidSpot"), listed("DropsArray", Scene6::kDrops)},
     .done = layerDone(),
     .then = "SideButtonsTrue",
     .uses = {named("WaterP")}},
    {.op = "SideButtons",
     .num = 4,
     .comesIn = {inField("Cloth")},
     .rules = "GarageTowelCollider",
     .works = {tagged("GarageDrops"), listed("DropsArray", Scene6::kDrops)},
     .done = layerDone(),
     .then = "SideButtonsTrue"},
    // The shiner's polish ends the level.
    {.op = "SideButtons",
     .num = 5,
     .comesIn = {inField("Shiner")},
     .rules = "ShinerCollider",
     .works = {named("ShinerLayer")},
     .done = layerDone(),
     .then = "NextCome",
     .uses = {named("ShinerP")}},
};

}  // namespace

std::span<const LevelStep> Scene6::table() { return kTable; }

std::span<const LevelStep> Scene6::steps() const { return kTable; }

void Scene6::describe(eng::TypeBuilder<Scene6>& t) {
  describeLevel(t);
  t.field("Liquid", &Scene6::Liquid)
      .field("Sponge", &Scene6::Sponge)
      .field("Shower", &Scene6::Shower)
      .field("Cloth", &Scene6::Cloth)
      .field("Shiner", &Scene6::Shiner)
      .field("SideButtonArray", &Scene6::SideButtonArray)
      .field("DropsArray", &Scene6::DropsArray)
      .field("SideBtnCounter", &Scene6::SideBtnCounter)
      .op("SideButtonsTrue", &Scene6::SideButtonsTrue)
      .op("SideButtons", &Scene6::SideButtons)
      .needsShared({"FairyDust"});
  describeSteps(t, kTable);
}

LevelFrameValues Scene6::frameValues() const { return {.escapeBuildIndex = 1, .doneKey = keys::Level4Done}; }

void Scene6::rememberInstance() { instance = this; }

// The last scene of the fourth entry: the selection screen greets the end of the game.
void Scene6::onNext() {
  GameManager::Instance().finaleDue = true;
  goThroughLoading("selection");
}

void Scene6::SideButtonsTrue() { offerButton(SideButtonArray, SideBtnCounter, "SideButtonsTrue"); }

// The tool the side button passing `num` brings in is its step's. Any
// other number brings nothing.
void Scene6::SideButtons(int num) {
  takeButton(SideButtonArray, SideBtnCounter, "SideButtons");
  if (num < 1 || num > kSteps) return;
  eng::Object* tool = broughtIn("SideButtons", num);
  if (!tool) return;
  eng::Ref<eng::Object> toolRef(tool);
  bool shower = num == kShowerNum;
  auto arrived = [this, toolRef, shower] {
    eng::Object* t = toolRef.get();
    if (!t) return;
    handTool<s6_Drag1>(*t);
    pointToolArrowAt(*t);
    if (shower)
      if (eng::Object* bubbles = need("Bubbles", "SideButtons")) switchCollider(*bubbles, true);
  };
  if (num == kShinerNum)
    tweens().jump(tool->id(), kToolAt, kJumpHeight, 1, kComeSeconds, false).onComplete(arrived);
  else
    tweens().move(tool->id(), kToolAt, kComeSeconds).onComplete(arrived);
}

// The shower passes +0.1 and the towel -0.1 a contact, so a drop at 0 needs ten rinsing contacts
// to reach 1.
void Scene6::changeDrops(float delta) {
  forEachListed(DropsArray, kDrops, [delta](eng::Object& drop) { setOpacity(drop, opacityOf(drop) + delta); });
}

void Scene6::hideDrops() {
  forEachListed(DropsArray, kDrops, [](eng::Object& drop) {
    // With the sprite off, a drop is no longer drawn, whatever opacity the towel's steps have left
    // on it.
    if (auto* sprite = drop.get<eng::Sprite>()) sprite->setEnabled(false);
  });
}

}  // namespace game
