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

void AudioSource::play() { playback_.start(world().time().time); }

void AudioSource::stop() { playback_.playing = false; }

double AudioSource::playedSeconds() const { return playback_.elapsed(world().time().time); }

// A one-shot clip stops by itself once it has played through, in game time,
// so that a paused game (time scale 0) also holds its sounds.
bool AudioSource::isPlaying() const {
  if (!playback_.playing || !isActiveAndEnabled()) return false;
  if (loop) return true;
  return playedSeconds() < world().audio().lengthOf(clip);
}

void AudioSource::onEnable() {
  if (playback_.takeAwakePlay(playOnAwake)) play();
}

void AudioSource::onDisable() { playback_.playing = false; }

}  // namespace eng
