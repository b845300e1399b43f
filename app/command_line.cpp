#include "app/command_line.hpp"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/assets_folder.hpp"
#include "app/option_table.hpp"
#include "engine/prefs/store.hpp"

namespace app {

namespace {

// What every refusal of the command line says: the program's name first, as
// a Unix tool's message does, and where the options are told.
std::string refusal(std::string_view what) {
  return std::string(kProgram) + ": " + std::string(what) + "\nRun '" + std::string(kProgram) +
         " --help' for the options.\n";
}

constexpr int kUsageError = 2;

}  // namespace

std::optional<int> parseCommandLine(int argc, char** argv, AppOptions& options) {
  CLI::App cli;
  TypedValues typed;
  typed.settings = eng::prefs::Store::defaultFile().string();
  describeCommandLine(cli, options, typed, typed.settings);
  cli.failure_message([](const CLI::App*, const CLI::Error& e) { return refusal(e.what()); });

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    int code = cli.exit(e);
    return code == 0 ? 0 : kUsageError;
  }
  AssetsSearch search{.executable = thisExecutable(argv[0])};
  if (cli.count("--assets") > 0) search.given = typed.assets;
  if (const char* env = std::getenv("SPOTLESS_ASSETS"); env && *env) search.inEnvironment = env;
  AssetsFound found = findAssets(search);
  if (!found.folder) {
    std::fprintf(stderr, "%s\n", describe(found).c_str());
    return 2;
  }
  if (options.verbose) std::printf("%s\n", describe(found).c_str());
  options.settings = typed.settings;
  options.executable = search.executable;
  options.assets = *found.folder;
  options.sceneDir = typed.sceneDir;
  options.script = typed.script;
  options.screenshot = typed.screenshot;
  options.lint = cli.count("--lint") > 0;
  if (cli.count("--seed") > 0) options.seed = std::stoull(typed.seed);  // checked by its validator
  options.autoplayLevels = typed.levels == "all" ? AppOptions::kAllLevels : std::stoi(typed.levels);  // likewise
  options.record = typed.record;
  options.renderer = typed.renderer == "software" ? eng::RendererChoice::Software
                     : typed.renderer == "opengl" ? eng::RendererChoice::OpenGl
                                                  : eng::RendererChoice::Auto;
  if (cli.count("--record") > 0) {
    if (options.headless || !options.script.empty()) {
      std::fputs(refusal("--record records a play in the window, not with --headless or --script").c_str(), stderr);
      return kUsageError;
    }
    // A recording names its seed, so that its replay draws the same numbers.
    if (!options.seed) options.seed = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  if (!options.script.empty()) {
    options.headless = true;  // a script drives the frames itself
    // A script (a recording's replay above all) writes the settings it
    // starts from: never into the player's own file unless asked to.
    if (cli.count("--settings") == 0) options.settings.clear();
  }
  return std::nullopt;
}

}  // namespace app
