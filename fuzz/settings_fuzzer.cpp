// A settings file from the fuzzer. A file that reads as a JSON object (of at
// most 64 levels) is kept where it is, every 32-bit integer in it reads back,
// and a re-saved file reads back the same; anything else is set aside whole,
// byte for byte, and what is saved in its place of what could still be read
// is a settings object whose integers are the store's.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/prefs/store.hpp"
#include "fuzz/fuzz_dir.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool isInt32(const json& v) {
  if (v.is_number_unsigned()) return v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
  if (!v.is_number_integer()) return false;
  int64_t n = v.get<int64_t>();
  return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

const char* const kProbe = "\x01probe";  // no real setting is named so

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path dir = fuzz::scratch() / "case";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "settings.json";
  const std::string input(reinterpret_cast<const char*>(data), size);
  fuzz::writeInput(file, data, size);

  // The store reads no file with arrays and objects nested more than 64 deep.
  bool tooDeep = false;
  auto depthCheck = [&](int depth, json::parse_event_t event, json&) {
    bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
    if (opens && depth >= 64) tooDeep = true;
    return !tooDeep;
  };
  json doc = json::parse(input, depthCheck, false);
  bool readable = !tooDeep && !doc.is_discarded() && doc.is_object();

  eng::prefs::Store store(file, [](const std::string&) {});
  if (!readable) {
    fs::path aside = file;
    aside += ".corrupt-1";
    if (readAll(aside) != input) fuzz::fail("the file set aside is not the file that was read");
    // What could still be read of it goes on, saved in its place at once.
    if (!fs::exists(file)) return 0;
    json salvaged = json::parse(readAll(file), nullptr, false);
    if (salvaged.is_discarded() || !salvaged.is_object())
      fuzz::fail("what was salvaged was saved as no settings object");
    for (const auto& [key, value] : salvaged.items())
      if (isInt32(value) && store.getInt(key) != value.get<int>())
        fuzz::fail("salvaged key " + key + " did not read back");
    return 0;
  }
  if (doc.contains(kProbe)) return 0;
  for (const auto& [key, value] : doc.items())
    if (isInt32(value) && store.getInt(key) != value.get<int>()) fuzz::fail("key " + key + " did not read back");

  // Saved once, reloaded and saved again: the same settings, the same file.
  if (!store.setInt(kProbe, 1)) fuzz::fail("the first save failed");
  const std::string first = readAll(file);
  eng::prefs::Store again(file, [](const std::string&) {});
  if (!again.setInt(kProbe, 2) || !again.setInt(kProbe, 1)) fuzz::fail("the second save failed");
  if (readAll(file) != first) fuzz::fail("a re-saved file differs:\n" + first + "\n--\n" + readAll(file));
  json saved = json::parse(first);
  for (const auto& [key, value] : doc.items())
    if (saved[key] != value) fuzz::fail("key " + key + " was not kept as it was");
  return 0;
}
