#pragma once
// The clips of a recipe book (assets/sounds/<Name>.json, read once at
// start-up), synthesised on two worker threads, shortest first, so that
// start-up does not wait for the music and the effects are ready soonest.
// Lengths come from the recipes and are known before the samples are; a clip
// asked for before its samples are ready is simply not there yet.
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/log.hpp"

struct Mix_Chunk;

namespace eng::audio {
struct Recipe;
class RecipeBook;
}  // namespace eng::audio

namespace eng::sdl {

// 16-bit mono, the format the mixer is opened with.
using Samples16 = std::vector<int16_t>;
Samples16 toSamples16(const std::vector<float>& samples);

class ClipBank {
 public:
  // With `synthesise` off (no sound device) only the lengths are read.
  ClipBank(const audio::RecipeBook& book, int sampleRate, bool synthesise, Log& log);
  ~ClipBank();
  ClipBank(const ClipBank&) = delete;
  ClipBank& operator=(const ClipBank&) = delete;

  bool has(std::string_view name) const { return clips_.find(name) != clips_.end(); }
  double lengthOf(std::string_view name) const;  // 0 when unknown
  // Null until the clip's samples are ready, and for a clip with no recipe.
  Mix_Chunk* chunk(std::string_view name);
  void waitUntilReady();

 private:
  struct Clip {
    double length = 0;
    std::shared_ptr<const audio::Recipe> recipe;  // until synthesised
    Samples16 samples;
    std::string error;
    std::atomic<bool> ready{false};
    Mix_Chunk* chunk = nullptr;
  };
  void synthesiseAll(int sampleRate);
  void finish(const std::string& name, Clip& clip);

  Log& log_;
  std::map<std::string, Clip, std::less<>> clips_;
  std::vector<Clip*> queue_;  // shortest first
  std::atomic<size_t> next_{0};
  std::atomic<bool> stopping_{false};
  std::vector<std::thread> workers_;
};

}  // namespace eng::sdl
