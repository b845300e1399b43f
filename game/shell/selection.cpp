/*
 * Shows which levels are open and finished, and starts the chosen one. start() reads the stored
 * locks and marks, plays the finale if one is due and settles a due interstitial; update() handles
 * the back key and taps on locked cards. A press on an open card goes through SelectionButton to
 * one of the GoTo operations, which names the scene for the loading screen. locked_ and cardAt_,
 * indexed by level number, link the lock check to the shake.
 */
#include "game/shell/selection.hpp"

#include <string>
#include <utility>

#include "engine/core/box_collider.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/store.hpp"
#include "engine/core/sprite.hpp"
#include "engine/tween/tweener.hpp"
#include "game/common/scene_objects.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/interaction/numbered.hpp"
#include "game/shell/app_constants.hpp"
#include "game/shell/audio_settings.hpp"
#include "game/shell/game_manager.hpp"
#include "game/shell/link_notice.hpp"
#include "game/shell/shell_screen.hpp"
#include "game/shell/store_link.hpp"

namespace game {

namespace {
constexpr int kLocked = 0, kUnlocked = 1;

// Levels count from 1 and the array from 0: level 3 reads kKeys[2]. There is no range check, so
// the caller must pass 1 to 4.
const char* lockKey(int level) {
  static constexpr const char* kKeys[] = {AppConstants::Level1Lock, AppConstants::Level2Lock, AppConstants::Level3Lock,
                                          AppConstants::Level4Lock};
  return kKeys[level - 1];
}

const char* doneKey(int level) {
  static constexpr const char* kKeys[] = {keys::Level1Done, keys::Level2Done, keys::Level3Done, keys::Level4Done};
  return kKeys[level - 1];
}

constexpr float kMarkPopSeconds = 0.35f, kMarkEvery = 0.3f, kFinaleAfter = 0.4f;
}  // namespace

void selection::describe(eng::TypeBuilder<selection>& t) {
  t.field("moreGamesUrl", &selection::moreGamesUrl)
      .op("CheckPlayerPref", &selection::CheckPlayerPref)
      .op("SelectionButton", &selection::SelectionButton)
      .op("GoTo1", &selection::GoTo1)
      .op("GoTo2", &selection::GoTo2)
      .op("GoTo3", &selection::GoTo3)
      .op("GoTo4", &selection::GoTo4)
      .op("MoreGamesButton", &selection::MoreGamesButton)
      .op("Sound", &selection::Sound)
      .op("SoundButton", &selection::SoundButton)
      .op("Finale", &selection::Finale)
      .needsFamily("Button", 2, kLevels)
      .needsFamily("lock", 2, kLevels)
      .needsFamily("Hit", 1, kLevels)
      .needsFamily("done", 1, kLevels)
      .needs({"TaskSound1", "LockSound", "SoundBtn", "Cross", "FinaleSparkle", "FinaleSound", "MarkSound"});
}

void selection::start() {
  useWindowedScreen(world());
  // shake() puts a card back to these positions, so they are read before the first tap can move
  // one.
  for (int level = 2; level <= kLevels; ++level)
    if (eng::Object* card = world().find(numbered("Button", level))) cardAt_[size_t(level)] = card->localPosition();
  GameManager::Instance().SoundOn = true;
  CheckPlayerPref();
  // Reading the flag also clears it, so the finale plays on one visit and not again on the next.
  bool finale = std::exchange(GameManager::Instance().finaleDue, false);
  showMarks(finale);
  eng::prefs::Store& prefs = world().prefs();
  // The due mark is cleared even when there is no AdCalls to show the ad, so the request is
  // dropped and not kept for later.
  if (prefs.getInt(keys::showADs) == kInterstitialDue) {
    if (AdCalls* ads = AdCalls::instance.get()) ads->ShowInterstitial();
    prefs.setInt(keys::showADs, kInterstitialDone);
  }
}

void selection::update() {
  world().platform().setOrientation(eng::Orientation::LandscapeLeft);
  if (world().input().backReleased()) world().loadScene(kSplashIndex);
  answerLockedTaps();
}

// A locked card's collider is off, so no press reaches it; the frame's
// presses are looked at here instead.
void selection::answerLockedTaps() {
  for (const eng::PointerEvent& e : world().input().events()) {
    if (e.kind != eng::PointerEvent::Kind::Press) continue;
    eng::Vec3 at = world().camera().screenToWorld(e.screen);
    for (int level = 2; level <= kLevels; ++level) {
      if (!locked_[size_t(level)]) continue;
      eng::Object* card = world().find(numbered("Button", level));
      auto* box = card ? card->get<eng::BoxCollider>() : nullptr;
      if (box && box->contains({at.x, at.y})) shake(level);
    }
  }
}

void selection::shake(int level) {
  eng::Object* card = need(numbered("Button", level), "shake");
  if (!card) return;
  const eng::Vec3 home = cardAt_[size_t(level)];
  // A second tap may land in mid-shake. Stopping the old tween and going home first keeps the card
  // from drifting, as the new reach is measured from home.
  world().tweens().stopAll(card->id());
  card->setLocalPosition(home);
  world()
      .tweens()
      .moveX(card->id(), home.x + kShakeReach, kShakeSeconds, true)
      .via(eng::tween::Ease::Linear)
      .loops(kShakes, eng::tween::Loop::PingPong);
  playSound(*this, "LockSound", "shake");
}

// Locks first, then unlocks; a key holding anything else leaves the button
// as the scene set it.
void selection::CheckPlayerPref() {
  for (int level = 2; level <= kLevels; ++level)
    if (world().prefs().getInt(lockKey(level)) == kLocked) setLocked(level, true);
  for (int level = 2; level <= kLevels; ++level)
    if (world().prefs().getInt(lockKey(level)) == kUnlocked) setLocked(level, false);
}

// Keeps three things in step: the flag that answerLockedTaps reads, the button, and the opacity of
// the lock picture.
void selection::setLocked(int level, bool locked) {
  locked_[size_t(level)] = locked;
  switchButton(*this, numbered("Button", level), !locked, "CheckPlayerPref");
  if (eng::Object* lock = need(numbered("lock", level), "CheckPlayerPref"))
    if (auto* sprite = lock->get<eng::Sprite>()) sprite->color = eng::Color::white(locked ? 1.0f : 0.0f);
}

// A level is finished once its mark is stored; a settings file from before
// the marks tells it by the next level's unlock, which only finishing writes.
bool selection::finished(int level) {
  eng::prefs::Store& prefs = world().prefs();
  if (prefs.getInt(doneKey(level)) == 1) return true;
  // With level 2's mark missing, Level3Lock at 1 still counts it as finished. The last level has
  // no next lock, and the test on kLevels comes first so that lockKey is not asked for one.
  return level < kLevels && prefs.getInt(lockKey(level + 1)) == kUnlocked;
}

// The mark of each finished level on its card. At the end of the game they
// pop in one after another, and the finale rings out over them.
void selection::showMarks(bool finale) {
  int shown = 0;
  for (int level = 1; level <= kLevels; ++level) {
    eng::Object* mark = need(numbered("done", level), "marks");
    if (!mark) continue;
    bool done = finished(level);
    showSprite(*mark, done ? 1.0f : 0.0f);
    if (!done || !finale) continue;
    mark->setLocalScale({0, 0, 1});
    // shown counts only the marks that pop, so an unfinished level leaves no gap in the rhythm.
    // Four finished levels start at 0, 0.3, 0.6 and 0.9 s.
    tweens()
        .scale(mark->id(), {1, 1, 1}, kMarkPopSeconds)
        .via(eng::tween::Ease::OutBack)
        .delay(kMarkEvery * float(shown++))
        .onComplete([this] { playSound(*this, "MarkSound", "finale"); });
  }
  if (!finale) return;
  // Four marks give 4 * 0.3 + 0.4 = 1.6 s; the last one starts at 0.9 and is full size at 1.25, so
  // the finale follows it.
  invoke(&selection::Finale, double(kMarkEvery * float(shown) + kFinaleAfter));
}

void selection::Finale() {
  world().log().write(" Every room is spotless ");
  playEffect(*this, "FinaleSparkle", "Finale");
  playSound(*this, "FinaleSound", "Finale");
}

void selection::SelectionButton(int num) {
  world().log().write(" Button Pressed is = " + std::to_string(num));
  playSound(*this, "TaskSound1", "SelectionButton");
  if (num < 1 || num > kLevels) return;
  playEffect(*this, numbered("Hit", num), "SelectionButton");
  // The name is put together at run time, so the GoTo operations must keep the names registered in
  // describe().
  invoke(numbered("GoTo", num), 0);
}

void selection::goTo(int level) {
  world().log().write(" Selection " + std::to_string(level) + " ");
  // The loading screen reads this name as it starts, so it is set before that scene is asked for;
  // level 3 gives "scene3".
  GameManager::Instance().SceneToLoad = numbered("scene", level);
  world().loadScene(kLoadingIndex);
}

void selection::GoTo1() { goTo(1); }
void selection::GoTo2() { goTo(2); }
void selection::GoTo3() { goTo(3); }
void selection::GoTo4() { goTo(4); }

void selection::MoreGamesButton() {
  world().log().write(" More Games Link Here ");
  if (std::string why = whyNotAWebPage(moreGamesUrl); !why.empty()) {
    world().log().error("selection.MoreGamesButton: " + why + "; nothing is opened");
    return;
  }
  openPage(*this, "the games page", moreGamesUrl);
}

void selection::Sound() { quickSoundWithSprite(world(), "selection"); }

// Makes the same flip as Sound() but shows it with the "Cross" sprite, which is visible while
// sound is off.
void selection::SoundButton() {
  bool on = flipQuickSound(world());
  if (eng::Object* cross = need("Cross", "SoundButton"))
    if (auto* sprite = cross->get<eng::Sprite>()) sprite->color = eng::Color::white(on ? 0.0f : 1.0f);
}

}  // namespace game
