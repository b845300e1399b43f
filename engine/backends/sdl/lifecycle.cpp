#include "engine/backends/sdl/lifecycle.hpp"

#include "engine/core/world.hpp"
#include "engine/backends/sdl/mixer_audio.hpp"
#include "engine/prefs/store.hpp"

namespace eng::sdl {

// Every change is saved as it is made; writing once more on the way out
// carries a change whose save failed (a full disk that has room again).
void Lifecycle::handle(AppEvent event) {
  if (event == AppEvent::Background && !background_) {
    background_ = true;
    world_.setSuspended(true);
    world_.audio().paused = true;
    audio_.setPaused(true);
    world_.prefs().flush();
  } else if (event == AppEvent::Foreground) {
    background_ = false;  // the loop lets time and sound go once nothing else holds them
  }
}

}  // namespace eng::sdl
