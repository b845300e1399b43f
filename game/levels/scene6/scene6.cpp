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

}  // namespace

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
      .needsList("SideButtonArray", kSteps)
      .needsList("DropsArray", kDrops)
      .needsButtonNumbers("SideButtons", 1, kSteps)
      .needsShared({"Arrow", "FairyDust", "soapsound", "ClickSound"})
      .needs({"GarageLiquidCollider", "GarageSpongeCollider", "GarageShowerCollider", "GarageTowelCollider",
              "ShinerCollider", "LiquidSpot", "Bubbles", "ShinerLayer", "WaterP", "ShinerP"})
      .needsTag("GarageDrops");
}

LevelFrameValues Scene6::frameValues() const {
  return {.escapeBuildIndex = 1, .firstOperation = "SideButtonsTrue", .firstDelay = 0.5, .doneKey = keys::Level4Done};
}

void Scene6::rememberInstance() { instance = this; }

// The last scene of the fourth entry: the selection screen greets the end of the game.
void Scene6::onNext() {
  GameManager::Instance().finaleDue = true;
  goThroughLoading("selection");
}

void Scene6::SideButtonsTrue() {
  offerButton(SideButtonArray, SideBtnCounter, "SideButtonsTrue");
}

eng::Object* Scene6::toolNumbered(int num) {
  switch (num) {
    case 1: return fieldObject(Liquid, "Liquid", "SideButtons");
    case 2: return fieldObject(Sponge, "Sponge", "SideButtons");
    case 3: return fieldObject(Shower, "Shower", "SideButtons");
    case 4: return fieldObject(Cloth, "Cloth", "SideButtons");
    case 5: return fieldObject(Shiner, "Shiner", "SideButtons");
    default: return nullptr;
  }
}

void Scene6::SideButtons(int num) {
  takeButton(SideButtonArray, SideBtnCounter, "SideButtons");
  eng::Object* tool = toolNumbered(num);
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

void Scene6::changeDrops(float delta) {
  forEachListed(DropsArray, kDrops, [delta](eng::Object& drop) { setOpacity(drop, opacityOf(drop) + delta); });
}

void Scene6::hideDrops() {
  forEachListed(DropsArray, kDrops, [](eng::Object& drop) {
    if (auto* sprite = drop.get<eng::Sprite>()) sprite->setEnabled(false);
  });
}

}  // namespace game
