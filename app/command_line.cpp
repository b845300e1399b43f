#include "app/command_line.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "app/assets_folder.hpp"
#include "engine/prefs/store.hpp"

namespace app {

namespace {

// Validators for CLI11: each returns what is wrong with the text, or "".
std::string notASeed(const std::string& text) {
  uint64_t seed = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, seed);
  if (text.empty() || error != std::errc() || at != end)
    return "the seed \"" + text + "\" must be a whole number from 0 to " +
           std::to_string(std::numeric_limits<uint64_t>::max());
  return "";
}

std::string notALevelCount(const std::string& text) {
  if (text == "all") return "";
  int levels = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, levels);
  if (text.empty() || error != std::errc() || at != end || levels < 1)
    return "the number of levels \"" + text + "\" must be a whole number of 1 or more, or all";
  return "";
}

std::string notAFillRate(const std::string& text) {
  char* end = nullptr;
  double rate = std::strtod(text.c_str(), &end);
  // NaN fails both comparisons, so it is refused along with everything outside 0..1.
  if (text.empty() || *end != '\0' || !(rate >= 0 && rate <= 1))
    return "the ad fill rate \"" + text + "\" must be a number from 0 to 1";
  return "";
}

}  // namespace

std::optional<int> parseCommandLine(int argc, char** argv, AppOptions& options) {
  CLI::App cli{"Spotless, a one-finger cleaning game.\n"
               "Plays in a window by default; --headless --script FILE runs a session script, "
               "--autoplay lets the bot play, "
               "--lint checks the scene files."};
  std::string settings = eng::prefs::Store::defaultFile().string();
  std::string assets, sceneDir, script, screenshot, seed, record, levels = "1";

  cli.add_option("--scene", options.scene, "start in this scene instead of build index 0")->option_text("NAME");
  cli.add_option("--settings", settings, "the stored settings file (default: " + settings + ")")->option_text("PATH");
  auto* seedOption = cli.add_option("--seed", seed, "seed of the random generator (default: 1 headless, else the clock)")
                         ->option_text("N")
                         ->check(CLI::Validator(notASeed, "N"));
  cli.add_flag("--headless", options.headless, "run without a window");
  cli.add_flag("--autoplay", options.autoplay,
               "let the bot play (with --headless as fast as it can); it stops at its goal with exit 0, and with 1 when stuck "
               "or when it met on the way what a player never should (a press reaching the wrong thing, a carried "
               "thing drawn under another, a wobble where none belongs)");
  cli.add_option("--levels", levels,
                 "autoplay: the levels to complete (default: 1), or all: every selection entry in turn, the fourth "
                 "through its chain, back to the selection screen")
      ->option_text("N|all")
      ->check(CLI::Validator(notALevelCount, "N|all"));
  cli.add_option("--script", script, "run this session script headless, then quit")
      ->check(CLI::ExistingFile)
      ->option_text("FILE");
  auto* lint = cli.add_option("--lint", options.lintScene, "check every scene file, or the one named, and quit")
                   ->expected(0, 1)
                   ->option_text("[SCENE]");
  auto* assetsOption =
      cli.add_option("--assets", assets,
                     "the assets folder (default: $SPOTLESS_ASSETS, else the installed share/spotless, "
                     "else the source tree's for a binary in its build tree)")
          ->option_text("DIR");
  cli.add_flag("--verbose", options.verbose, "say which assets folder the game uses");
  cli.add_option("--scene-dir", sceneDir, "another folder of scene files, searched first; its scenes join the build list")
      ->check(CLI::ExistingDirectory)
      ->option_text("DIR");
  auto* shot = cli.add_option("--screenshot", screenshot, "window: save the screen to this file, then quit")
                   ->option_text("FILE");
  cli.add_option("--after", options.screenshotAfter, "window: seconds the window runs before the screenshot, an ad on screen included")
      ->needs(shot)
      ->option_text("SECONDS");
  cli.add_flag("--fullscreen", options.fullscreen, "window: fill the screen");
  std::string renderer = "auto";
  cli.add_option("--renderer", renderer,
                 "window: auto (OpenGL on a graphics card; software where the OpenGL driver draws on the processor, "
                 "as on a machine without a card), opengl (whatever its driver), or software, which loads no OpenGL "
                 "driver: about half the memory")
      ->option_text("auto|opengl|software")
      ->check(CLI::IsMember({"auto", "opengl", "software"}));
  auto* recordOption =
      cli.add_option("--record", record, "window: write the play to this file as a session script that replays it")
          ->option_text("FILE");
  cli.add_option("--ad-fill", options.adFill, "chance that an ad load fills, 0 to 1 (default: 1)")
      ->option_text("RATE")
      ->check(CLI::Validator(notAFillRate, "RATE"));
  cli.footer("Exit codes: 0 done; 1 a failed expect, lint faults, or no window in this build;\n"
             "2 a malformed script line, a missing object, a scene that will not load, or no assets folder.");

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    int code = cli.exit(e);
    return code == 0 ? 0 : 2;
  }
  AssetsSearch search{.executable = thisExecutable(argv[0])};
  if (assetsOption->count() > 0) search.given = assets;
  if (const char* env = std::getenv("SPOTLESS_ASSETS"); env && *env) search.inEnvironment = env;
  AssetsFound found = findAssets(search);
  if (!found.folder) {
    std::fprintf(stderr, "%s\n", describe(found).c_str());
    return 2;
  }
  if (options.verbose) std::printf("%s\n", describe(found).c_str());
  options.settings = settings;
  options.assets = *found.folder;
  options.sceneDir = sceneDir;
  options.script = script;
  options.screenshot = screenshot;
  options.lint = lint->count() > 0;
  if (seedOption->count() > 0) options.seed = std::stoull(seed);  // checked above
  options.autoplayLevels = levels == "all" ? AppOptions::kAllLevels : std::stoi(levels);  // checked above
  options.record = record;
  options.renderer = renderer == "software" ? eng::RendererChoice::Software
                     : renderer == "opengl"  ? eng::RendererChoice::OpenGl
                                             : eng::RendererChoice::Auto;
  if (recordOption->count() > 0) {
    if (options.headless || !options.script.empty()) {
      std::fprintf(stderr, "spotless: --record records a play in the window, not with --headless or --script\n");
      return 2;
    }
    // A recording names its seed, so that its replay draws the same numbers.
    if (!options.seed) options.seed = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  if (!options.script.empty()) options.headless = true;  // a script drives the frames itself
  return std::nullopt;
}

}  // namespace app
