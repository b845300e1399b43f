// An ads config file from the fuzzer: read without a crash, and the SDK key
// it holds never printed in a log line, however malformed the rest is.
//
// A key may also be text the reader's own messages hold (" is missing;
// using" is a key too). So the file is read twice, the second time with a
// key of the same length and the same kinds of characters, which the reader
// treats alike: a line that holds the key and reads the same both times got
// it from the message's own text; one that changes printed it from the file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "fuzz/fuzz_dir.hpp"
#include "game/ads/ad_config.hpp"

namespace fs = std::filesystem;

namespace {

// The key's text, when the input holds one long enough not to turn up in a
// message by chance.
std::string keyIn(const std::string& input) {
  auto doc = nlohmann::json::parse(input, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("sdkKey") || !doc["sdkKey"].is_string()) return "";
  std::string key = doc["sdkKey"];
  return key.size() >= 16 ? key : "";
}

// Another key of the same shape: each letter, digit, '-' and '_' swapped for
// another of its kind, anything else left as it is.
std::string twinOf(const std::string& key) {
  std::string twin = key;
  for (char& c : twin) {
    if (c >= 'a' && c <= 'z')
      c = char('a' + (c - 'a' + 1) % 26);
    else if (c >= 'A' && c <= 'Z')
      c = char('A' + (c - 'A' + 1) % 26);
    else if (c >= '0' && c <= '9')
      c = char('0' + (c - '0' + 1) % 10);
    else if (c == '-')
      c = '_';
    else if (c == '_')
      c = '-';
  }
  return twin;
}

// The input with its key swapped for `twin`, and nothing else changed: the
// key swapped where it stands as written, unless that changes more (the
// key's text standing elsewhere too), else the input parsed and written out
// again with the twin.
std::string withKey(const std::string& input, const std::string& key, const std::string& twin) {
  auto expected = nlohmann::json::parse(input, nullptr, false);
  expected["sdkKey"] = twin;
  std::string swapped = input;
  for (size_t at = swapped.find(key); at != std::string::npos; at = swapped.find(key, at + twin.size()))
    swapped.replace(at, key.size(), twin);
  if (nlohmann::json::parse(swapped, nullptr, false) == expected) return swapped;
  return expected.dump();
}

struct Read {
  game::AdConfig config;
  std::vector<std::string> lines;
};

Read readConfig(const fs::path& file, const std::string& text) {
  fuzz::writeInput(file, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  Read read;
  eng::Log log;
  log.addSink([&](std::string_view line) { read.lines.emplace_back(line); });
  log.addErrorSink([&](std::string_view line) { read.lines.emplace_back(line); });
  read.config = game::readAdConfig(file, log);
  return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path file = fuzz::scratch() / "ads.json";
  const std::string input(reinterpret_cast<const char*>(data), size);
  Read first = readConfig(file, input);

  std::string key = keyIn(input), twin = twinOf(key);
  if (key.empty() || twin == key) return 0;
  if (first.config.sdkKey && *first.config.sdkKey != key) fuzz::fail("the key read is not the file's");
  Read second = readConfig(file, withKey(input, key, twin));
  if (second.lines.size() != first.lines.size())
    fuzz::fail("a key of the same shape was reported otherwise: " + std::to_string(first.lines.size()) +
               " lines, then " + std::to_string(second.lines.size()));
  for (size_t i = 0; i < first.lines.size(); ++i)
    if (first.lines[i].find(key) != std::string::npos && first.lines[i] != second.lines[i])
      fuzz::fail("the SDK key is in a log line: " + first.lines[i]);
  return 0;
}
