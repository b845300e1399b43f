#pragma once
// Plays the world's audio sources through WebAudio: each clip synthesised
// from its recipe (one a frame, the shortest first, so the page's first
// frame does not wait for the music), one voice per playing source, started
// when its play count moves on, stopped when it stops playing, looped when it
// loops, at the source's volume under the global volume. Browsers allow
// sound only after the player's first tap; until then the game plays on
// silently, and a looping source starts once sound may play.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/log.hpp"

namespace eng {
class World;
class AudioSource;
}  // namespace eng
namespace eng::audio {
struct Recipe;
}

namespace eng::web {

class WebAudio {
 public:
  static constexpr int kSampleRate = 44100;

  WebAudio(const std::filesystem::path& soundsFolder, Log& log);
  ~WebAudio();

  // Once a frame, after the world's frame.
  void sync(World& world);

 private:
  struct Voice {
    uint32_t playCount = 0;
    uint64_t seen = 0;
  };

  void synthesiseNext();
  void syncSource(const AudioSource& source, uint64_t frame, bool paused);
  void stopUnseen(uint64_t frame);

  Log& log_;
  std::string folder_;
  std::set<std::string, std::less<>> known_;  // clips with a recipe
  std::set<std::string, std::less<>> ready_;  // clips the page holds samples for
  std::vector<std::pair<std::string, std::shared_ptr<const audio::Recipe>>> queue_;  // longest first
  std::unordered_map<uint32_t, Voice> voices_;  // by audio source id
  std::set<std::string> missing_;               // clips already reported
};

}  // namespace eng::web
