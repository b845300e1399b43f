#pragma once
// What the command line asked for, in one plain struct that every mode reads.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/backends/common/renderer_choice.hpp"

namespace app {

// The longest --after, in seconds: a day.
inline constexpr double kLongestScreenshotWait = 86400;
// The largest script --script reads, in bytes: far more than a recording of
// a long play (bench/README.md has one's size).
inline constexpr size_t kMaxScriptBytes = size_t{16} << 20;

struct AppOptions {
  std::string scene;               // the start scene; empty: build index 0
  std::filesystem::path settings;  // the stored settings file; empty: scratch settings of the run's own
  std::optional<uint64_t> seed;    // none: 1 headless, the clock otherwise
  bool headless = false;
  std::filesystem::path script;         // a session script to run headless
  bool autoplay = false;                // the autoplay bot plays
  int autoplayLevels = 1;               // ...until it has completed this many levels
  static constexpr int kAllLevels = 0;  // every level scene of the build list, then the selection screen
  bool lint = false;
  std::string lintScene;             // empty: every scene
  std::filesystem::path executable;  // this program's file, which the window module is found from
  std::filesystem::path assets;      // the assets folder
  bool verbose = false;              // say which assets folder, and why
  std::filesystem::path sceneDir;    // extra scene files, searched first
  std::filesystem::path screenshot;  // windowed: save the screen to this file...
  double screenshotAfter = 0;        // ...after this many seconds, then quit
  bool fullscreen = false;
  eng::RendererChoice renderer = eng::RendererChoice::Auto;  // window: which renderer draws
  double adFill = 1;                                         // chance that an ad load fills, 0..1
  std::filesystem::path record;                              // windowed: write the play here as a session script
};

}  // namespace app
