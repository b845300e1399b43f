/*
 * Sets the global volume in two separate ways. At a level's start it is derived from the stored
 * switches; the quick toggle derives it from GameManager.SoundOn and writes nothing to the store.
 */
#include "game/shell/audio_settings.hpp"

#include "engine/prefs/store.hpp"
#include "engine/core/sprite.hpp"
#include "game/shell/app_constants.hpp"
#include "game/shell/game_manager.hpp"

namespace game {

namespace {
void applySwitch(eng::World& world, const char* key) {
  int value = world.prefs().getInt(key);
  if (value == kSwitchOn) world.audio().volume = 1;
  if (value == kSwitchOff) world.audio().volume = 0;
}
}  // namespace

void applyStoredAudio(eng::World& world) {
  applySwitch(world, keys::soundBtn);
  // With soundBtn at 5 and volumeBtn at 0 the volume goes to 0 and then to 1.
  applySwitch(world, keys::volumeBtn);
}

bool flipQuickSound(eng::World& world) {
  GameManager& gm = GameManager::Instance();
  // The flag decides the new state, not the current volume.
  gm.SoundOn = !gm.SoundOn;
  world.log().write(gm.SoundOn ? "Sound On " : "Sound Off ");
  world.audio().volume = gm.SoundOn ? 1.0f : 0.0f;
  return gm.SoundOn;
}

void quickSoundWithSprite(eng::World& world, std::string_view caller) {
  bool on = flipQuickSound(world);
  if (eng::Object* button = world.need("SoundBtn", std::string(caller) + ".Sound"))
    if (auto* sprite = button->get<eng::Sprite>()) sprite->resource = on ? "Sound/SoundOn" : "Sound/SoundOff";
}

}  // namespace game
