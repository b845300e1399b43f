// An ads config file from the fuzzer: read without a crash, and the SDK key
// it holds never appears in a log line, however malformed the rest is.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path file = fuzz::scratch() / "ads.json";
  fuzz::writeInput(file, data, size);
  std::vector<std::string> lines;
  eng::Log log;
  log.addSink([&](std::string_view line) { lines.emplace_back(line); });
  log.addErrorSink([&](std::string_view line) { lines.emplace_back(line); });

  game::AdConfig config = game::readAdConfig(file, log);

  std::string key = keyIn(std::string(reinterpret_cast<const char*>(data), size));
  if (key.empty()) return 0;
  for (const std::string& line : lines)
    if (line.find(key) != std::string::npos) fuzz::fail("the SDK key is in a log line: " + line);
  if (config.sdkKey && *config.sdkKey != key) fuzz::fail("the key read is not the file's");
  return 0;
}
