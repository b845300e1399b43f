#pragma once
// Plays the world's audio sources through WebAudio: each clip synthesised
// from its recipe by the page's sound worker (synth.js, the shortest first,
// so that the effects are ready soonest and no frame waits for the music),
// one voice per playing source, started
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
class RecipeBook;
}
namespace eng::web {

class WebAudio {
 public:
  static constexpr int kSampleRate = 44100;

  // The clips of `sounds`, the recipes read once at start-up.
  WebAudio(const audio::RecipeBook& sounds, Log& log, const char* worker = "synth.js");
  ~WebAudio();
  WebAudio(const WebAudio&) = delete;
  WebAudio& operator=(const WebAudio&) = delete;

  // Once a frame, after the world's frame.
  void sync(World& world);

 private:
  struct Voice {
    uint32_t playCount = 0;
    uint64_t seen = 0;
  };

  struct Order {
    WebAudio* audio;
    std::string clip;
  };

  void ask(const std::string& clip, const std::filesystem::path& recipe);
  static void received(char* data, int size, void* order);
  void syncSource(const AudioSource& source, uint64_t frame, bool paused);
  void stopUnseen(uint64_t frame);

  Log& log_;
  std::string folder_;
  std::set<std::string, std::less<>> known_;  // clips with a recipe
  std::set<std::string, std::less<>> ready_;  // clips the page holds samples for
  int worker_ = 0;
  std::vector<std::unique_ptr<Order>> orders_;
  std::unordered_map<uint32_t, Voice> voices_;  // by audio source id
  std::set<std::string> missing_;               // clips already reported
};

}  // namespace eng::web
