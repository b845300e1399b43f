#include "game/levels/scene5/scene5.hpp"

#include "engine/core/sprite.hpp"
#include "engine/core/world.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/levels/scene5/s5_drag1.hpp"
#include "game/shell/game_manager.hpp"

namespace game {

namespace {

constexpr float kJumpHeight = 2, kJumpSeconds = 1;
constexpr float kDrainSeconds = 2;

int counter() { return GameManager::Instance().Counter; }

// The fifth level, step by step: the side button of each step in turn
// (GameManager.Counter), and the tool each brings in.
constexpr LevelStep kTable[] = {
    {.op = "ButtonTrue",
     .by = atStart(2),
     .comesIn = {listed("Buttons", Scene5::kSteps)},
     .done = tapped("ButtonsFunction", 1, Scene5::kSteps),
     .uses = {everywhere("Arrow21"), everywhere("soapsound"), named("Arrow")}},
    // The plunger lands on the basin and waits to be pressed.
    {.op = "ButtonsFunction",
     .num = 1,
     .comesIn = {inField("Sucker")},
     .done = tapped("SuckerButton"),
     .uses = {named("Arrow15")}},
    // Pressed, it drains the murky water and jumps away.
    {.op = "SuckerButton", .works = {inField("SuckerLayer")}, .then = "ButtonTrue", .uses = {named("Arrow15")}},
    // The cleaner pours at its first touch of the basin.
    {.op = "ButtonsFunction",
     .num = 2,
     .comesIn = {inField("Liquid")},
     .rules = "LiquidCollider",
     .works = {named("LiquidLayer"), inField("Waterlayer")},
     .done = poured(1),
     .then = "ButtonTrue"},
    {.op = "ButtonsFunction",
     .num = 3,
     .comesIn = {inField("Brush")},
     .rules = "BrushCollider",
     .works = {named("Dust")},
     .done = layerDone(),
     .then = "ButtonTrue"},
    // The cloth wipes the drops' layer, and every drop with it.
    {.op = "ButtonsFunction",
     .num = 4,
     .comesIn = {inField("Cloth")},
     .rules = "ClothCollider",
     .works = {named("DropsLayer"), listed("DropsArray", Scene5::kDrops)},
     .done = layerDone(),
     .then = "ButtonTrue"},
    // The polisher's shine ends the level; the poured cleaner goes with it.
    {.op = "ButtonsFunction",
     .num = 5,
     .comesIn = {inField("Shiner")},
     .rules = "ShinerCollider",
     .works = {named("ShinerLayer")},
     .done = layerDone(),
     .then = "NextCome",
     .uses = {named("ShinerP"), inField("liquid")}},
};

}  // namespace

std::span<const LevelStep> Scene5::table() { return kTable; }

std::span<const LevelStep> Scene5::steps() const { return kTable; }

void Scene5::describe(eng::TypeBuilder<Scene5>& t) {
  describeLevel(t);
  t.field("Cloth", &Scene5::Cloth)
      .field("Brush", &Scene5::Brush)
      .field("Sucker", &Scene5::Sucker)
      .field("Liquid", &Scene5::Liquid)
      .field("Shiner", &Scene5::Shiner)
      .field("SuckerLayer", &Scene5::SuckerLayer)
      .field("Waterlayer", &Scene5::Waterlayer)
      .field("liquid", &Scene5::liquid)
      .field("Buttons", &Scene5::Buttons)
      .field("DropsArray", &Scene5::DropsArray)
      .op("ButtonTrue", &Scene5::ButtonTrue)
      .op("ButtonsFunction", &Scene5::ButtonsFunction)
      .op("SuckerButton", &Scene5::SuckerButton)
      .needsShared({"FairyDust"});
  describeSteps(t, kTable);
}

LevelFrameValues Scene5::frameValues() const { return {.escapeBuildIndex = 0}; }

void Scene5::rememberInstance() { instance = this; }

void Scene5::onNext() { goThroughLoading("scene6"); }

void Scene5::ButtonTrue() { offerButton(Buttons, counter(), "ButtonTrue"); }

// The tool the button passing `num` brings in is its step's. Any other
// number brings nothing.
void Scene5::ButtonsFunction(int num) {
  takeButton(Buttons, counter(), "ButtonsFunction");
  if (num < 1 || num > kSteps) return;
  eng::Object* tool = broughtIn("ButtonsFunction", num);
  if (!tool) return;
  eng::Ref<eng::Object> toolRef(tool);
  bool sucker = num == 1;
  tweens()
      .jump(tool->id(), sucker ? kSuckerAt : kToolAt, kJumpHeight, 1, kJumpSeconds, true)
      .onComplete([this, toolRef, sucker] {
        eng::Object* t = toolRef.get();
        if (!t) return;
        if (sucker) {
          switchButton(*t, true);
          showSprite(*this, "Arrow15", 1, "sucker in");
          return;
        }
        t->add<s5_Drag1>();
        switchCollider(*t, true);
        pointToolArrowAt(*t);
      });
}

void Scene5::SuckerButton() {
  eng::Object* sucker = fieldObject(Sucker, "Sucker", "SuckerButton");
  eng::Object* layer = fieldObject(SuckerLayer, "SuckerLayer", "SuckerButton");
  if (!sucker || !layer) return;
  switchButton(*sucker, false);
  showSprite(*this, "Arrow15", 0, "SuckerButton");
  uint32_t suckerId = sucker->id();
  tweens().scale(layer->id(), {0, 0, 0}, kDrainSeconds).onComplete([this, suckerId] {
    tweens().jump(suckerId, kSuckerGone, kJumpHeight, 1, kJumpSeconds, true).onComplete([this] {
      GameManager::Instance().Counter += 1;
      stepDone("SuckerButton");
    });
  });
}

// Neither raises Counter nor offers the next button.
void Scene5::toolDone(eng::Object& tool, eng::Object& rules) {
  showSprite(*this, "Arrow", 0, "tool done");
  switchCollider(rules, false);
  switchCollider(tool, false);
  // Let go of by the hand, it is drawn among the others again.
  if (auto* drag = tool.get<s5_Drag1>()) {
    // The order is copied from the drag before the drag is removed, as the pointer is not valid
    // afterwards. A tool with no drag keeps its order.
    if (auto* sprite = tool.get<eng::Sprite>()) sprite->order = drag->sort;
    tool.remove<s5_Drag1>();
  }
}

}  // namespace game
