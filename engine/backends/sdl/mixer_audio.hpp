#pragma once
// Plays the world's audio sources through SDL_mixer: one channel per
// playing source, started when its play count moves on, stopped when it
// stops playing, looped when it loops, at the source's volume under the
// global volume. Without a sound device the game plays on silently after
// one warning; clip lengths still come from the recipes.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/core/log.hpp"

struct Mix_Chunk;

namespace eng::audio {
class RecipeBook;
}
namespace eng {
class World;
class AudioSource;
}  // namespace eng

namespace eng::sdl {

class ClipBank;

class MixerAudio {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 32;

  // The clips of `sounds`, read once at start-up; or of a folder, read now.
  MixerAudio(const audio::RecipeBook& sounds, Log& log);
  MixerAudio(const std::filesystem::path& soundsFolder, Log& log);
  ~MixerAudio();
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  bool deviceOpen() const { return open_; }
  ClipBank& clips() { return *clips_; }
  // Gives the world the clip lengths that its audio sources time themselves by.
  void attach(World& world);
  // Once a frame, after the world's frame.
  void sync(World& world);
  // Holds every channel, or lets them go, at once rather than at the next
  // sync: going to the background cannot wait for another frame.
  void setPaused(bool paused);

 private:
  struct Voice {
    int channel = -1;  // -1 once another source took the channel over
    uint32_t playCount = 0;
    uint64_t seen = 0;
  };

  void applyGlobal(const World& world);
  void syncSource(const AudioSource& source, uint64_t frame, bool paused);
  void start(const AudioSource& source, Voice& voice);
  void stopUnseen(uint64_t frame);
  void reportMissing(const std::string& clip);

  Log& log_;
  std::string folder_;
  bool open_ = false;
  bool paused_ = false;
  std::unique_ptr<ClipBank> clips_;
  std::unordered_map<uint32_t, Voice> voices_;  // by audio source id
  int owner_[kChannels] = {};                   // audio source id per channel
  std::set<std::string> missing_;               // clips already reported
};

}  // namespace eng::sdl
