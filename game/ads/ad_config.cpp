/*
 * Turns the ad settings JSON into an AdConfig, in which an empty optional leaves the caller's
 * default standing. readAdConfig first rules out faults of the whole file, which return an empty
 * config at once, then reads the fields one by one, so a bad one costs only itself. ConfigReader
 * checks each field and logs what is wrong with it.
 */
#include "game/ads/ad_config.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/json/bounded_read.hpp"
#include "engine/platform/asset_files.hpp"

namespace game {
namespace {

using nlohmann::json;

class ConfigReader {
 public:
  ConfigReader(const std::filesystem::path& file, eng::Log& log) : file_(file.generic_string()), log_(log) {}

  void fault(std::string_view field, std::string_view problem) const {
    log_.error("ad config " + file_ + ": field \"" + std::string(field) + "\" " + std::string(problem) +
               "; using the default");
  }

  std::optional<std::string> text(const json& root, const char* field) const {
    auto it = root.find(field);
    if (it == root.end()) {
      fault(field, "is missing");
      return std::nullopt;
    }
    // An empty string is refused like a wrong type, since a filled optional would replace the
    // default. The type test comes first because get_ref throws on a value that is not a string.
    if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
      fault(field, "must be a non-empty string");
      return std::nullopt;
    }
    return it->get<std::string>();
  }

  std::optional<std::string> key(const json& root) const {
    std::optional<std::string> value = text(root, "sdkKey");
    // text() has already reported a missing or empty key, so only a present one is checked and a
    // bad key gives one error.
    if (value && !isWellFormedSdkKey(*value)) {
      fault("sdkKey",
            "must be " + std::to_string(kSdkKeyLength) + " letters, digits, '-' or '_' (the value is not shown)");
      return std::nullopt;
    }
    return value;
  }

  std::optional<eng::ads::BannerPosition> position(const json& root) const {
    const char* field = "BannerPosition1";
    auto it = root.find(field);
    if (it == root.end()) {
      fault(field, "is missing");
      return std::nullopt;
    }
    std::optional<eng::ads::BannerPosition> value;
    if (it->is_number_integer()) value = eng::ads::bannerPositionFromInt(it->get<int>());
    // A value is never both integer and string, so at most one of these lines applies; 1.5 or true
    // matches neither and ends in the fault below.
    if (it->is_string()) value = eng::ads::bannerPositionFromName(it->get_ref<const std::string&>());
    if (!value) fault(field, "must be a banner position name such as \"BottomCenter\" or a number 0..8");
    return value;
  }

  void whole(std::string_view problem) const {
    log_.error("ad config " + file_ + ": " + std::string(problem) + "; every field uses its default");
  }

 private:
  std::string file_;
  eng::Log& log_;
};

}  // namespace

bool isWellFormedSdkKey(std::string_view key) {
  auto allowed = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  };
  return key.size() == kSdkKeyLength && std::all_of(key.begin(), key.end(), allowed);
}

AdConfig readAdConfig(const std::filesystem::path& file, eng::Log& log) {
  const ConfigReader reader(file, log);
  std::string text;
  if (std::string error = eng::assetFiles().read(file, text); !error.empty()) {
    reader.whole(error);
    return {};
  }
  // Without the parser's own words, which may quote the key.
  const eng::ParsedJson parsed = eng::parseJson(text);
  if (!parsed.error.empty()) {
    reader.whole(parsed.error);
    return {};
  }
  const json& root = parsed.doc;
  if (!root.is_object()) {
    reader.whole("must hold a JSON object");
    return {};
  }
  // The order must match the members of AdConfig: the three unit ids share a type, so a swap would
  // still compile. Braces evaluate left to right, which also fixes the order of the log lines.
  return {reader.key(root), reader.text(root, "RewardadUnitId"), reader.text(root, "InterstitialadUnitId"),
          reader.text(root, "bannerAdUnitId"), reader.position(root)};
}

}  // namespace game
