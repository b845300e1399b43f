/*
 * Synthesises a recipe book's clips on worker threads and hands them to SDL_mixer as chunks. The
 * constructor fills the map and the queue before the workers start, and neither changes size
 * afterwards. A worker fills a clip's samples or error and then sets ready; from there chunk or
 * waitUntilReady finishes it on the calling thread.
 */
#include "engine/backends/sdl/clip_bank.hpp"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL_mixer.h>

#include "engine/audio/recipe_book.hpp"
#include "engine/audio/synth.hpp"

namespace eng::sdl {

namespace {
constexpr int kWorkers = 2;
}

Samples16 toSamples16(const std::vector<float>& samples) {
  Samples16 out(samples.size());
  // Clamping first keeps loud samples from wrapping round: 1.5 becomes 32767, and 0.5 becomes
  // 16384.
  for (size_t i = 0; i < samples.size(); ++i)
    out[i] = int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767));
  return out;
}

ClipBank::ClipBank(const audio::RecipeBook& book, int sampleRate, bool synthesise, Log& log) : log_(log) {
  for (const auto& [name, entry] : book.clips()) {
    Clip& clip = clips_[name];
    clip.length = entry.length;
    if (synthesise) clip.recipe = entry.recipe;
  }
  if (!book.listError().empty()) log_.error("no sounds: " + book.folder().string() + ": " + book.listError());
  if (synthesise) synthesiseAll(sampleRate);
}

void ClipBank::synthesiseAll(int sampleRate) {
  for (auto& [name, clip] : clips_) queue_.push_back(&clip);
  std::stable_sort(queue_.begin(), queue_.end(), [](Clip* a, Clip* b) { return a->length < b->length; });
  for (int i = 0; i < kWorkers; ++i)
    workers_.emplace_back([this, sampleRate] {
      // fetch_add gives each index to one worker only, so a clip is never written by two.
      for (size_t k; !stopping_ && (k = next_.fetch_add(1)) < queue_.size();) {
        Clip& clip = *queue_[k];
        try {
          clip.samples = toSamples16(audio::synthesize(*clip.recipe, sampleRate).samples);
        } catch (const std::exception& e) {
          clip.error = e.what();
        }
        // Set last, success or not: whoever sees it true may read samples and error without a
        // lock.
        clip.ready = true;
      }
    });
}

// A clip still being made when the game quits finishes first; the rest are dropped.
ClipBank::~ClipBank() {
  stopping_ = true;
  for (std::thread& w : workers_) w.join();
  for (auto& [name, clip] : clips_)
    if (clip.chunk) Mix_FreeChunk(clip.chunk);
}

double ClipBank::lengthOf(std::string_view name) const {
  auto found = clips_.find(name);
  return found == clips_.end() ? 0 : found->second.length;
}

Mix_Chunk* ClipBank::chunk(std::string_view name) {
  auto found = clips_.find(name);
  if (found == clips_.end()) return nullptr;
  Clip& clip = found->second;
  if (!clip.chunk && clip.recipe && clip.ready) finish(found->first, clip);
  return clip.chunk;
}

void ClipBank::waitUntilReady() {
  for (std::thread& w : workers_) w.join();
  // Joined threads must go, or the destructor would join them a second time.
  workers_.clear();
  for (auto& [name, clip] : clips_)
    if (!clip.chunk && clip.recipe && clip.ready) finish(name, clip);
}

// The chunk points into the clip's own samples, which live as long as it.
void ClipBank::finish(const std::string& name, Clip& clip) {
  // Without a recipe chunk does not come here again, so a failure is logged once.
  clip.recipe.reset();
  if (!clip.error.empty()) {
    log_.error("sound \"" + name + "\" could not be made: " + clip.error);
    return;
  }
  clip.chunk =
      Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()), Uint32(clip.samples.size() * sizeof(int16_t)));
}

}  // namespace eng::sdl
