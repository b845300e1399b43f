#pragma once
// Going to the background and coming back. A phone says the app is leaving
// (SDL_APP_WILLENTERBACKGROUND) and may end it without another word after
// that, so everything happens before the event returns, not at the next
// frame: the game's time stops, the sound stops and the settings are
// written. Coming back lets time and sound go on. On the desktop, losing and
// gaining the window's focus is the same pair.
#include "engine/backends/sdl/pointer_input.hpp"

namespace eng {
class World;
}

namespace eng::sdl {

class MixerAudio;

class Lifecycle {
 public:
  Lifecycle(World& world, MixerAudio& audio) : world_(world), audio_(audio) {}

  // Background and Foreground; other events are not its business.
  void handle(AppEvent event);
  bool inBackground() const { return background_; }

 private:
  World& world_;
  MixerAudio& audio_;
  bool background_ = false;
};

}  // namespace eng::sdl
