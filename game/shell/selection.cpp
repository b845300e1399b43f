/*
 * Shows which levels are open and sends the player to the chosen one. CheckPlayerPref turns the
 * stored lock keys into button and lock states when the screen starts. A press goes through
 * SelectionButton, which invokes a GoTo operation by name; that leaves the scene's name in
 * GameManager and opens the loading screen, which reads it there. The two sound operations share
 * one toggle and differ only in the sprite they change.
 */
#include "game/shell/selection.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/prefs/store.hpp"
#include "engine/core/sprite.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/interaction/numbered.hpp"
#include "game/shell/app_constants.hpp"
#include "game/shell/audio_settings.hpp"
#include "game/shell/game_manager.hpp"
#include "game/shell/shell_screen.hpp"

namespace game {

namespace {
constexpr int kLocked = 0, kUnlocked = 1;

const char* lockKey(int level) {
  static constexpr const char* kKeys[] = {AppConstants::Level1Lock, AppConstants::Level2Lock, AppConstants::Level3Lock,
                                          AppConstants::Level4Lock};
  // Levels count from 1 and the array from 0, so level 2 reads index 1, Level2Lock. The level must
  // be 1 to 4, as nothing here checks it.
  return kKeys[level - 1];
}
}  // namespace

void selection::describe(eng::TypeBuilder<selection>& t) {
  t.op("CheckPlayerPref", &selection::CheckPlayerPref)
      .op("SelectionButton", &selection::SelectionButton)
      .op("GoTo1", &selection::GoTo1)
      .op("GoTo2", &selection::GoTo2)
      .op("GoTo3", &selection::GoTo3)
      .op("GoTo4", &selection::GoTo4)
      .op("MoreGamesButton", &selection::MoreGamesButton)
      .op("Sound", &selection::Sound)
      .op("SoundButton", &selection::SoundButton)
      .needsFamily("Button", 2, kLevels)
      .needsFamily("lock", 2, kLevels)
      .needsFamily("Hit", 1, kLevels)
      .needs({"TaskSound1", "SoundBtn", "Cross"});
}

void selection::start() {
  useWindowedScreen(world());
  // The quick toggle starts from on at each visit, so its first press turns the sound off.
  GameManager::Instance().SoundOn = true;
  CheckPlayerPref();
  eng::prefs::Store& prefs = world().prefs();
  if (prefs.getInt(keys::showADs) == kInterstitialDue) {
    if (AdCalls* ads = AdCalls::instance.get()) ads->ShowInterstitial();
    // Marked done even when no AdCalls exists, so one due request is handled once and not again on
    // the next visit.
    prefs.setInt(keys::showADs, kInterstitialDone);
  }
}

void selection::update() {
  world().platform().setOrientation(eng::Orientation::LandscapeLeft);
  if (world().input().backReleased()) world().loadScene(kSplashIndex);
}

// Locks first, then unlocks; a key holding anything else leaves the button
// as the scene set it.
void selection::CheckPlayerPref() {
  // Level 1 has no lock, so both passes begin at 2.
  for (int level = 2; level <= kLevels; ++level)
    if (world().prefs().getInt(lockKey(level)) == kLocked) setLocked(level, true);
  for (int level = 2; level <= kLevels; ++level)
    if (world().prefs().getInt(lockKey(level)) == kUnlocked) setLocked(level, false);
}

// Button and lock sprite change together: a locked level has its button off and its lock at alpha
// 1, an open one has its button on and its lock at alpha 0. The lock object itself stays in the
// scene.
void selection::setLocked(int level, bool locked) {
  switchButton(*this, numbered("Button", level), !locked, "CheckPlayerPref");
  if (eng::Object* lock = need(numbered("lock", level), "CheckPlayerPref"))
    if (auto* sprite = lock->get<eng::Sprite>()) sprite->color = eng::Color::white(locked ? 1.0f : 0.0f);
}

void selection::SelectionButton(int num) {
  world().log().write(" Button Pressed is = " + std::to_string(num));
  playSound(*this, "TaskSound1", "SelectionButton");
  // A number outside 1 to 4 is still logged and heard, but opens nothing.
  if (num < 1 || num > kLevels) return;
  playEffect(*this, numbered("Hit", num), "SelectionButton");
  // The operation is found by its name, so each GoTo must stay registered in describe().
  invoke(numbered("GoTo", num), 0);
}

void selection::goTo(int level) {
  world().log().write(" Selection " + std::to_string(level) + " ");
  // Must be set before the loading scene opens, since that screen prepares this scene in its
  // start().
  GameManager::Instance().SceneToLoad = numbered("scene", level);
  world().loadScene(kLoadingIndex);
}

void selection::GoTo1() { goTo(1); }
void selection::GoTo2() { goTo(2); }
void selection::GoTo3() { goTo(3); }
void selection::GoTo4() { goTo(4); }

void selection::MoreGamesButton() { world().log().write(" More Games Link Here "); }

void selection::Sound() { quickSoundWithSprite(world(), "selection"); }

void selection::SoundButton() {
  bool on = flipQuickSound(world());
  if (eng::Object* cross = need("Cross", "SoundButton"))
    if (auto* sprite = cross->get<eng::Sprite>()) sprite->color = eng::Color::white(on ? 0.0f : 1.0f);
}

}  // namespace game
