#include "engine/audio/audio_source.hpp"

#include "engine/core/world.hpp"

namespace eng {

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
  t.field("clip", &AudioSource::clip)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("volume", &AudioSource::volume)
      .op("Play", &AudioSource::play)
      .op("Stop", &AudioSource::stop);
}

void AudioSource::play() {
  playing_ = true;
  startedAt_ = world().time().time;
  ++playCount_;
}

void AudioSource::stop() { playing_ = false; }

double AudioSource::playedSeconds() const { return world().time().time - startedAt_; }

// A one-shot clip stops by itself once it has played through, in game time,
// so that a paused game (time scale 0) also holds its sounds.
bool AudioSource::isPlaying() const {
  if (!playing_ || !isActiveAndEnabled()) return false;
  if (loop) return true;
  return playedSeconds() < world().audio().lengthOf(clip);
}

void AudioSource::onEnable() {
  if (playOnAwake && !playedOnAwake_) {
    playedOnAwake_ = true;
    play();
  }
}

void AudioSource::onDisable() { playing_ = false; }

}  // namespace eng
