// spotless: plays the game in a window, runs a session script headless, or
// checks the scene files. See `spotless --help`.
#include <cstdio>

#include "app/bootstrap.hpp"
#include "app/command_line.hpp"
#include "app/lint_mode.hpp"
#include "app/session/runner.hpp"
#include "app/windowed.hpp"

int main(int argc, char** argv) {
  app::AppOptions options;
  if (auto exit = app::parseCommandLine(argc, argv, options)) return *exit;
  app::registerTypes();
  if (options.lint) return app::runLint(options);

  app::Bootstrap boot(options);
  if (!options.script.empty())
    return app::session::runScriptFile(boot.world(), options.script, [&boot] { return boot.loadStartScene(); });
  if (options.headless) {
    std::fprintf(stderr, "spotless: --headless needs a --script to play\n");
    return 2;
  }
  if (!boot.loadStartScene()) return 2;
  boot.world().log().addSink([](std::string_view line) { std::printf("log: %.*s\n", int(line.size()), line.data()); });
  return app::runWindowed(boot.world(), options);
}
