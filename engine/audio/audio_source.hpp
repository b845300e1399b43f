#pragma once
// A sound that a scene object can play: a clip, looping or once.
#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/playback.hpp"

namespace eng {

class AudioSource : public Component {
 public:
  std::string clip;
  bool loop = false;
  bool playOnAwake = false;
  float volume = 1;

  void play();
  void stop();
  bool isPlaying() const;
  // Bumped at every play(), so a backend can tell a restart from a long play.
  uint32_t playCount() const { return playback_.count; }
  double playedSeconds() const;

  static void describe(TypeBuilder<AudioSource>& t);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  Playback playback_;
};

}  // namespace eng
