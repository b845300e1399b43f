/*
 * Runs what every level shares, from the first frame to the Next button. Starting a level resets
 * its counters and schedules the opening operations; after that each frame fixes the orientation,
 * answers the back key and polls. Progress is driven by the table from steps(): a tap or a
 * finished step finds its row there, and the row names the operation called or scheduled next.
 * Operations are run by name, so the names in the table must match those the level type registers.
 * Lookups that fail are mostly logged and return null, which callers treat as nothing to do.
 */
#include "game/levels/frame/level_controller.hpp"

#include "engine/core/sprite.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/store.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/common/buzz.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/numbered.hpp"
#include "game/levels/frame/spotless_moment.hpp"
#include "game/shell/app_constants.hpp"
#include "game/shell/audio_settings.hpp"
#include "game/shell/game_manager.hpp"

namespace game {

void LevelController::start() {
  LevelFrameValues v = frameValues();
  if (v.setsScreen) {
    world().platform().setFullScreen(false);
    world().camera().aspect = kScreenAspect;
  }
  rememberInstance();
  // Steps that end by count use this shared Counter, so a value left from an earlier level would
  // carry over into this one.
  GameManager::Instance().Counter = 0;
  // Comes before anything is scheduled, so a level's own state is fresh when its first operation
  // runs; RoomLevel sets ButtonNum back to 0 here.
  resetSteps();
  if (v.firstOperation) invoke(v.firstOperation, v.firstDelay);
  // More than one row may be marked atStart; each is scheduled with its own wait, counted from
  // here.
  for (const LevelStep& s : steps())
    if (s.by.atStart) invoke(s.op, s.by.after);
  applyStoredAudio(world());
  if (AdCalls* ads = AdCalls::instance.get()) ads->ShowInterstitial();
  // Back and Home open the selection screen at once, with no loading screen between.
  if (auto home = world().scenes().nameOf(kHomeBuildIndex)) world().platform().prepareScene(*home);
}

void LevelController::update() {
  world().platform().setOrientation(eng::Orientation::LandscapeLeft);
  if (world().input().backReleased()) {
    world().loadScene(frameValues().escapeBuildIndex);
    // Normally the frame ends here, so pollSteps() cannot advance a step of the level being left.
    if (!frameValues().goesOnAfterEscape) return;
  }
  pollSteps();
}

// cpObject is optional: when unset the call does nothing and logs nothing, unlike the lookups
// through fieldObject().
void LevelController::activeCp() {
  if (eng::Object* o = cpObject.get()) o->setActive(true);
}

void LevelController::activeCp2() {
  if (eng::Object* o = cpObject2.get()) o->setActive(true);
}

void LevelController::NextCome() {
  eng::Object* next = NextBtn.get();
  if (!next) {
    world().log().error(type().name + ".NextCome: the Next button (field NextBtn) is not set");
    return;
  }
  // Runs at once, before the button has grown, so the done mark is stored even if the player
  // leaves during the animation.
  if (finishedAtNextCome()) celebrate();
  // The completion runs about 1.5 seconds later (0.5 delay plus 1 of scaling), so it holds a Ref
  // and checks it again instead of keeping the raw pointer.
  eng::Ref<eng::Object> button(next);
  tweens().scale(next->id(), {1, 1, 1}, 1).delay(0.5f).onComplete([this, button] {
    eng::Object* b = button.get();
    if (!b) return;
    playSound(*this, "EndSound", "NextCome");
    playEffect(*this, frameValues().completionEffect, "NextCome");
    switchButton(*b, true);
    if (auto* wobble = b->get<ButtonEffect>()) {
      wobble->setEnabled(true);
      wobble->hold(false);  // held still if it came before (the garage's second Next)
    }
  });
}

void LevelController::celebrate() {
  if (eng::Object* glint = need("Spotless", "NextCome")) {
    if (auto* moment = glint->get<SpotlessMoment>())
      moment->Play();
    else
      world().log().error(type().name + ".NextCome: \"Spotless\" has no SpotlessMoment");
  }
  if (const char* key = frameValues().doneKey) world().prefs().setInt(key, 1);
}

void LevelController::NextButton() {
  buzz(world(), Buzz::Next);
  onNext();
}

void LevelController::goThroughLoading(const std::string& scene) {
  // Set before the load, so the name is already in place when the loading scene opens.
  GameManager::Instance().SceneToLoad = scene;
  world().loadScene(kLoadingBuildIndex);
}

eng::Object* LevelController::fieldObject(const eng::Ref<eng::Object>& field, std::string_view fieldName,
                                          std::string_view caller) {
  if (eng::Object* o = field.get()) return o;
  world().log().error(type().name + "." + std::string(caller) + ": the field " + std::string(fieldName) +
                      " is not set");
  return nullptr;
}

eng::Object* LevelController::fieldObject(std::string_view fieldName, std::string_view caller) {
  const eng::Field* field = type().field(fieldName);
  // The cast below is valid only because the kind has been checked; a field of another kind falls
  // through to the log.
  if (field && field->kind == eng::FieldKind::ObjectRef)
    return fieldObject(*static_cast<eng::Ref<eng::Object>*>(field->address(*this)), fieldName, caller);
  world().log().error(type().name + "." + std::string(caller) + ": no object field " + std::string(fieldName));
  return nullptr;
}

// --- the steps ---

const LevelStep* LevelController::step(std::string_view op, int num) {
  // Both op and num must match, so the default 0 finds only rows without a button number. The
  // result points into the table, which therefore has to outlive any callback that keeps it.
  for (const LevelStep& s : steps())
    if (s.op == op && s.num == num) return &s;
  world().log().error(type().name + ": no step " + stepLabel({.op = op, .num = num}) + " in its table");
  return nullptr;
}

// Silent when nothing matches, unlike step(), so it can be used to ask whether a rules object has
// a step at all. With several matches the earliest row wins.
const LevelStep* LevelController::stepWorkedBy(std::string_view rules) const {
  for (const LevelStep& s : steps())
    if (s.rules == rules) return &s;
  return nullptr;
}

// Only names of kind Field count; objects named directly in comesIn are passed over. With several
// fields, their order in the row decides.
eng::Object* LevelController::broughtIn(const LevelStep& s, std::string_view caller) {
  for (const StepName& n : s.comesIn)
    if (n.kind == StepName::Kind::Field) return fieldObject(n.text, caller);
  world().log().error(type().name + "." + std::string(caller) + ": " + stepLabel(s) + " brings in no field's object");
  return nullptr;
}

eng::Object* LevelController::broughtIn(std::string_view op, int num) {
  const LevelStep* s = step(op, num);
  return s ? broughtIn(*s, op) : nullptr;
}

eng::Object* LevelController::leaving(std::string_view op, std::string_view caller) {
  const LevelStep* s = step(op);
  if (!s) return nullptr;
  // Compares addresses, so steps() must return a view of the same table on each call. It also
  // guards the s - 1 below, which would otherwise point before the table.
  if (s == steps().data()) {
    world().log().error(type().name + "." + std::string(caller) + ": " + stepLabel(*s) +
                        " is the first step: nothing leaves");
    return nullptr;
  }
  // Taken from the row directly above, whatever led here at run time: for the third row it is the
  // second row's object. Reordering rows changes what leaves.
  return broughtIn(*(s - 1), caller);
}

void LevelController::goOn(const LevelStep& s) {
  // An empty name ends the chain; whatever comes next must be started by a tap or another call.
  if (s.then.empty()) return;
  if (s.after > 0)
    invoke(s.then, s.after);
  else
    world().call(*this, s.then);
}

void LevelController::stepDone(std::string_view op, int num) {
  if (const LevelStep* s = step(op, num)) goOn(*s);
}

void LevelController::beginTapped(std::string_view tap, int num) {
  for (const LevelStep& s : steps())
    if (s.by.tap == tap && s.by.num == num) {
      // With a row begun by tap("StoveCleanButton", 3, 0.2), a tap passing 3 schedules that row's
      // op in 0.2 seconds. Only the first matching row begins.
      invoke(s.op, s.by.after);
      return;
    }
}

void LevelController::pointToolArrowAt(eng::Object& tool) {
  constexpr float kAboveTop = 0.55f;  // from the top of the tool's picture to the arrow's middle
  eng::Object* arrow = need("Arrow21", "tool arrow");
  if (!arrow) return;
  eng::Vec3 p = tool.position();
  // The position is the sprite's pivot, so this shifts it to the top middle. For a 2 by 4 picture
  // at scale 1 with pivot (0, 0.25), x gains 2 * 0.5 = 1 and y gains 4 * 0.75 = 3; the arrow then
  // sits 3.55 above the position. Rotation is not considered, and without a sprite the position
  // itself is used.
  if (const auto* sprite = tool.get<eng::Sprite>()) {
    eng::Vec3 k = tool.lossyScale();
    p.x += sprite->size.x * k.x * (0.5f - sprite->pivot.x);
    p.y += sprite->size.y * k.y * (1 - sprite->pivot.y);
  }
  arrow->setPosition({p.x, p.y + kAboveTop, 0});
  showSprite(*arrow, 1);
}

eng::Object* LevelController::panelButton(const std::vector<eng::Ref<eng::Object>>& buttons, int index,
                                          std::string_view caller) {
  // An index out of range and an entry left empty end in the same log line; its count is the
  // list's size, empty entries included.
  if (index >= 0 && size_t(index) < buttons.size())
    if (eng::Object* b = buttons[size_t(index)].get()) return b;
  world().log().error(type().name + "." + std::string(caller) + ": no button at index " + std::to_string(index) +
                      " of its panel (" + std::to_string(buttons.size()) + " set)");
  return nullptr;
}

eng::Object* LevelController::offerButton(const std::vector<eng::Ref<eng::Object>>& buttons, int index,
                                          std::string_view caller) {
  eng::Object* button = panelButton(buttons, index, caller);
  if (!button) return nullptr;
  switchButton(*button, true);
  button->add<ButtonEffect>();
  return button;
}

void LevelController::takeButton(const std::vector<eng::Ref<eng::Object>>& buttons, int index,
                                 std::string_view caller) {
  eng::Object* button = panelButton(buttons, index, caller);
  if (!button) return;
  switchButton(*button, false);
  if (auto* wobble = button->get<ButtonEffect>()) wobble->setEnabled(false);
  // Motion is paused on the button and its direct children, not deeper. The rotation is reset
  // last, since a wobble stopped in mid-swing would leave the button tilted.
  world().tweens().pauseAll(button->id());
  for (eng::Object* child : button->children()) world().tweens().pauseAll(child->id());
  button->setLocalRotation(0);
}

void LevelController::SoundParticlesStart() { playEffect(*this, "EndP1", "SoundParticlesStart"); }

void LevelController::SoundParticles1() {
  // Both ranges must stay within the families describeLevel() declares, TaskSound 1 to 13 and Hit
  // 1 to 5. TaskSound1 is left out here because SoundParticles2 uses it.
  int task = world().random().range(2, 13);
  int hit = world().random().range(1, 5);
  playEffect(*this, numbered("Hit", hit), "SoundParticles1");
  playSound(*this, numbered("TaskSound", task), "SoundParticles1");
  buzz(world(), Buzz::StepDone);
}

void LevelController::SoundParticles2() {
  int hit = world().random().range(1, 5);
  playEffect(*this, numbered("Hit", hit), "SoundParticles2");
  playSound(*this, "TaskSound1", "SoundParticles2");
  buzz(world(), Buzz::ItemPlaced);
}

void LevelController::Sound() { quickSoundWithSprite(world(), type().name); }

void LevelController::HomeButton() { world().loadScene(kHomeBuildIndex); }

void LevelController::BackBtnClick() {
  world().prefs().setInt(keys::showADs, 5);
  world().loadScene("selection");
}

}  // namespace game
