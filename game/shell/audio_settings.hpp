#pragma once
// The two stored audio switches ("soundBtn" for music, "volumeBtn" for all
// sound; 0 on, 5 off, anything else left alone) and the quick sound toggle
// of the selection screen and the levels, which is not stored.
#include "engine/core/world.hpp"

namespace game {

constexpr int kSwitchOn = 0, kSwitchOff = 5;

// A level starts: music switch, then the volume switch, each 0 -> volume 1,
// 5 -> volume 0, other values -> no change. The volume switch has the last word.
void applyStoredAudio(eng::World& world);

// Flips GameManager.SoundOn and the global volume with it; logs "Sound On " or
// "Sound Off ". Returns whether sound is now on.
bool flipQuickSound(eng::World& world);

// The levels' toggle: flipQuickSound and the "SoundBtn" sprite shows
// "Sound/SoundOn" or "Sound/SoundOff".
void quickSoundWithSprite(eng::World& world, std::string_view caller);

}  // namespace game
