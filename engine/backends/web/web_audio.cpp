/*
 * Keeps the page's voices in step with the world's audio sources. Construction sends each clip's
 * recipe to a worker as text; the answers arrive later, between frames, and bring the samples to
 * the page and the clip's name into ready_. Each frame sync compares the sources with voices_ and
 * starts, restarts or stops voices, starting one only when its clip is in ready_.
 */
#include "engine/backends/web/web_audio.hpp"

#include <algorithm>
#include <cstring>

#include <emscripten.h>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/recipe_book.hpp"
#include "engine/platform/asset_files.hpp"
#include "engine/core/world.hpp"

namespace eng::web {

namespace {

// clang-format off
EM_JS(void, js_audio_clip, (const char* name, const float* samples, int count, int rate), {
  SpotlessPage.audio.addClip(UTF8ToString(name), HEAPF32.subarray(samples >> 2, (samples >> 2) + count), rate);
});
EM_JS(int, js_audio_play, (int voice, const char* clip, int loop, float volume), {
  return SpotlessPage.audio.play(voice, UTF8ToString(clip), loop != 0, volume) ? 1 : 0;
});
EM_JS(void, js_audio_volume, (int voice, float volume), { SpotlessPage.audio.setVolume(voice, volume); });
EM_JS(void, js_audio_stop, (int voice), { SpotlessPage.audio.stop(voice); });
EM_JS(void, js_audio_global, (float volume, int paused), { SpotlessPage.audio.setGlobal(volume, paused != 0); });
// clang-format on

}  // namespace

// Nothing of `sounds` is held after construction, since names and folder are copied. A clip is
// known before its recipe is read, so an unreadable recipe is reported by ask alone and not again
// as missing.
WebAudio::WebAudio(const audio::RecipeBook& sounds, Log& log, const char* worker)
    : log_(log), folder_(sounds.folder().string()), worker_(emscripten_create_worker(worker)) {
  std::vector<const std::pair<const std::string, audio::RecipeBook::Clip>*> shortestFirst;
  for (const auto& entry : sounds.clips()) {
    shortestFirst.push_back(&entry);
    known_.insert(entry.first);
  }
  if (!sounds.listError().empty()) log_.error("no sounds: " + folder_ + ": " + sounds.listError());
  // Orders go out in this sequence. Clips of equal length keep the book's order: lengths 3, 0.2,
  // 0.2 go out as second, third, first.
  std::stable_sort(shortestFirst.begin(), shortestFirst.end(),
                   [](const auto* a, const auto* b) { return a->second.length < b->second.length; });
  for (const auto* entry : shortestFirst) ask(entry->first, entry->second.file);
}

// The worker goes first: its answers point into orders_, which is freed with the members after
// this body.
WebAudio::~WebAudio() {
  emscripten_destroy_worker(worker_);
  for (auto& [id, voice] : voices_) js_audio_stop(int(id));
}

// The worker reads no files: it is given the recipe's text.
void WebAudio::ask(const std::string& clip, const std::filesystem::path& recipe) {
  std::string text;
  if (std::string error = assetFiles().read(recipe, text); !error.empty()) {
    log_.error("sound \"" + clip + "\" could not be made: " + recipe.string() + " " + error);
    return;
  }
  std::string order = clip + "\n" + text;
  // Held by pointer, so that the address given to the worker stays good when the vector grows.
  orders_.push_back(std::make_unique<Order>(Order{this, clip}));
  emscripten_call_worker(worker_, "synthesise", order.data(), int(order.size()), received, orders_.back().get());
}

// An answer is a 4-byte status, then samples when it is 0 and error text otherwise: 12 bytes with
// status 0 give two floats. The status starts at 1, so an answer too short to hold one is logged
// as a failure.
void WebAudio::received(char* data, int size, void* order) {
  const Order& o = *static_cast<const Order*>(order);
  uint32_t status = 1;
  if (size >= int(sizeof status)) std::memcpy(&status, data, sizeof status);
  const char* body = data + sizeof status;
  int bytes = std::max(0, size - int(sizeof status));
  if (status != 0) {
    o.audio->log_.error("sound \"" + o.clip + "\" could not be made: " + std::string(body, size_t(bytes)));
    return;
  }
  // The worker's answer is not aligned for floats; the page copies it anyway.
  std::vector<float> samples(size_t(bytes) / sizeof(float));
  std::memcpy(samples.data(), body, samples.size() * sizeof(float));
  js_audio_clip(o.clip.c_str(), samples.data(), int(samples.size()), kSampleRate);
  o.audio->ready_.insert(o.clip);
}

void WebAudio::sync(World& world) {
  js_audio_global(world.audio().volume, world.audio().paused);
  uint64_t frame = world.time().frame;
  for (const Component* c : world.components())
    if (auto* source = dynamic_cast<const AudioSource*>(c)) syncSource(*source, frame, world.audio().paused);
  stopUnseen(frame);
}

// A voice that could not start (its clip not made yet, or sound not yet
// allowed) is tried again next frame.
void WebAudio::syncSource(const AudioSource& source, uint64_t frame, bool paused) {
  // A source never played is not reported. Returning before the stamp lets stopUnseen end a voice
  // whose source has since changed to an unknown clip.
  if (source.playCount() > 0 && !known_.count(source.clip)) {
    if (missing_.insert(source.clip).second)
      log_.error("sound clip \"" + source.clip + "\" has no recipe in " + folder_);
    return;
  }
  int id = int(source.id());
  auto found = voices_.find(source.id());
  if (!source.isPlaying()) {
    if (found != voices_.end()) {
      js_audio_stop(id);
      voices_.erase(found);
    }
    return;
  }
  // A play count that moved on restarts the clip under the same id: a voice started at count 1
  // plays anew when the source says 2.
  if (found == voices_.end() || found->second.playCount != source.playCount()) {
    if (paused || !ready_.count(source.clip)) return;  // it starts when it can
    if (!js_audio_play(id, source.clip.c_str(), source.loop, source.volume)) return;
    found = voices_.insert_or_assign(source.id(), Voice{source.playCount(), frame}).first;
  }
  found->second.seen = frame;
  js_audio_volume(id, source.volume);
}

// Sources destroyed or deactivated since the last frame.
void WebAudio::stopUnseen(uint64_t frame) {
  // Runs after syncSource has stamped the voices still in use: in frame 42, a voice last stamped
  // 41 is stopped.
  std::erase_if(voices_, [&](auto& entry) {
    bool gone = entry.second.seen != frame;
    if (gone) js_audio_stop(int(entry.first));
    return gone;
  });
}

}  // namespace eng::web
