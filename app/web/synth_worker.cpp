// The page's sound maker, a web worker of its own: it synthesises a clip
// from its recipe off the page's frames, so that the long music clips never
// hold a frame up. Asked with "<clip name>\n<recipe JSON>"; answers with a
// status word (0: samples follow, mono floats; 1: a message follows).
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <emscripten/emscripten.h>

#include "engine/audio/recipe.hpp"
#include "engine/audio/synth.hpp"
#include "engine/json/bounded_read.hpp"

namespace {

constexpr int kSampleRate = 44100;

void answer(uint32_t status, const void* body, size_t bytes) {
  std::vector<char> reply(sizeof status + bytes);
  std::memcpy(reply.data(), &status, sizeof status);
  if (bytes) std::memcpy(reply.data() + sizeof status, body, bytes);
  emscripten_worker_respond(reply.data(), int(reply.size()));
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void synthesise(char* data, int size) {
  std::string_view asked(data, size_t(size));
  size_t line = asked.find('\n');
  std::string name(asked.substr(0, line));
  try {
    if (line == std::string_view::npos) throw std::runtime_error("no recipe came with the clip");
    eng::ParsedJson parsed = eng::parseJson(asked.substr(line + 1));
    if (!parsed.error.empty()) throw std::runtime_error("the recipe of " + name + " " + parsed.error);
    eng::audio::Recipe recipe = eng::audio::parseRecipe(parsed.doc, name);
    std::vector<float> samples = eng::audio::synthesize(recipe, kSampleRate).samples;
    answer(0, samples.data(), samples.size() * sizeof(float));
  } catch (const std::exception& e) {
    std::string why = e.what();
    answer(1, why.data(), why.size());
  }
}
