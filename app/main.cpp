// spotless: plays the game in a window, runs a session script headless, lets
// the autoplay bot play, or checks the scene files. See `spotless --help`.
#include <cstdio>
#include <optional>
#include <string>

#include "app/bootstrap.hpp"
#include "app/command_line.hpp"
#include "app/lint_mode.hpp"
#include "app/session/runner.hpp"
#include "app/windowed.hpp"
#include "game/autoplay/autoplay.hpp"

namespace {

void say(std::string_view line) { std::printf("%.*s\n", int(line.size()), line.data()); }

}  // namespace

int main(int argc, char** argv) {
  app::AppOptions options;
  if (auto exit = app::parseCommandLine(argc, argv, options)) return *exit;
  app::registerTypes();
  if (options.lint) return app::runLint(options);
  if (!options.headless && options.script.empty()) app::prepareWindow(options);

  app::Bootstrap boot(options);
  if (!options.script.empty())
    return app::session::runScriptFile(boot.world(), options.script, [&boot] { return boot.loadStartScene(); });
  if (options.headless && !options.autoplay) {
    std::fprintf(stderr, "spotless: --headless needs a --script or --autoplay to play\n");
    return 2;
  }
  if (!boot.loadStartScene()) return 2;
  std::optional<bool> botPlayedClean;  // set when the bot's play is over: its goal reached, no fault found
  if (options.autoplay) {
    game::autoplay::Goal goal{.levels = options.autoplayLevels};
    if (goal.levels == app::AppOptions::kAllLevels) {
      // Every level scene ("scene1" ...) is finished once, through the selection's entries and their chains.
      goal.levels = 0;
      for (const std::string& name : boot.world().scenes().names())
        if (name.starts_with("scene")) ++goal.levels;
      goal.thenIn = "selection";
    }
    if (options.headless) return game::autoplay::playHeadless(boot.world(), goal, say).clean() ? 0 : 1;
    game::autoplay::playInWindow(boot.world(), goal, say, [&botPlayedClean](const game::autoplay::Outcome& out) {
      botPlayedClean = out.clean();
    });
  }
  // In a window the game's own log lines are for a developer who asks
  // (--verbose), on standard error; warnings and errors go there always.
  // Headless runs and session scripts print every line, as tests read them.
  if (options.verbose)
    boot.world().log().addSink(
        [](std::string_view line) { std::fprintf(stderr, "log: %.*s\n", int(line.size()), line.data()); });
  int code = app::runWindowed(boot.world(), options, boot.sounds());
  // A window closed before the bot's play was over is the viewer's choice, not a failure.
  if (code == 0 && botPlayedClean == false) return 1;
  return code;
}
