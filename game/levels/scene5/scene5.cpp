/*
 * Runs the sink level as a sequence of steps counted by GameManager.Counter. ButtonTrue offers the
 * button for the current step, and pressing it makes ButtonsFunction bring in the matching tool.
 * The plunger is then worked by its own button through SuckerButton, which moves the count on,
 * while the other tools are dragged and end in toolDone.
 */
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

}  // namespace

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
      .needsList("Buttons", kSteps)
      .needsList("DropsArray", kDrops)
      .needsButtonNumbers("ButtonsFunction", 1, kSteps)
      .needsShared({"Arrow21", "FairyDust", "soapsound"})
      .needs({"Arrow15", "LiquidCollider", "BrushCollider", "ClothCollider", "ShinerCollider", "LiquidLayer", "Dust",
              "DropsLayer", "ShinerLayer", "ShinerP"});
}

LevelFrameValues Scene5::frameValues() const { return {.escapeBuildIndex = 0, .firstOperation = "ButtonTrue", .firstDelay = 2.0}; }

void Scene5::rememberInstance() { instance = this; }

void Scene5::onNext() { goThroughLoading("scene6"); }

void Scene5::ButtonTrue() { offerButton(Buttons, counter(), "ButtonTrue"); }

// The numbers follow the order of the steps, and a number outside 1 to 5 gives null, on which
// ButtonsFunction stops.
eng::Object* Scene5::toolNumbered(int num) {
  switch (num) {
    case 1: return fieldObject(Sucker, "Sucker", "ButtonsFunction");
    case 2: return fieldObject(Liquid, "Liquid", "ButtonsFunction");
    case 3: return fieldObject(Brush, "Brush", "ButtonsFunction");
    case 4: return fieldObject(Cloth, "Cloth", "ButtonsFunction");
    case 5: return fieldObject(Shiner, "Shiner", "ButtonsFunction");
    default: return nullptr;
  }
}

void Scene5::ButtonsFunction(int num) {
  // The button is taken by Counter but the tool is chosen by num, so the two must agree.
  takeButton(Buttons, counter(), "ButtonsFunction");
  eng::Object* tool = toolNumbered(num);
  if (!tool) return;
  eng::Ref<eng::Object> toolRef(tool);
  bool sucker = num == 1;
  tweens().jump(tool->id(), sucker ? kSuckerAt : kToolAt, kJumpHeight, 1, kJumpSeconds, true)
      .onComplete([this, toolRef, sucker] {
        // The tool becomes usable only after landing; a drag or press during the jump would
        // compete with the tween.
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
  // Switched off first, so a second press cannot start another drain and raise Counter twice.
  switchButton(*sucker, false);
  showSprite(*this, "Arrow15", 0, "SuckerButton");
  uint32_t suckerId = sucker->id();
  tweens().scale(layer->id(), {0, 0, 0}, kDrainSeconds).onComplete([this, suckerId] {
    tweens().jump(suckerId, kSuckerGone, kJumpHeight, 1, kJumpSeconds, true).onComplete([this] {
      // Must come before ButtonTrue, which reads Counter: after step 1 it becomes 2 and the second
      // button is offered, three seconds after the press.
      GameManager::Instance().Counter += 1;
      ButtonTrue();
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
