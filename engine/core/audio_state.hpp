#pragma once
// The engine's side of sound: the global volume and how long each clip
// lasts. Mixing is the backend's.
#include <functional>
#include <string_view>

namespace eng {

struct AudioState {
  float volume = 1;     // the global volume; this game sets only 0 or 1
  bool paused = false;  // the app is in the background or an ad covers it
  // Seconds a clip lasts; unknown clips last 0.
  std::function<double(std::string_view clip)> clipLength;
  double lengthOf(std::string_view clip) const { return clipLength ? clipLength(clip) : 0.0; }
};

}  // namespace eng
