/*
 * Declares the command line to CLI11 and checks those values whose text needs more than a type.
 * The validators run during the parse, before a value is stored, and a non-empty return refuses
 * the command line with that text. Some options write straight into AppOptions; the others stay as
 * typed in TypedValues until parseCommandLine converts them, relying on the checks made here. The
 * manual page walks the same CLI::App, so the help written here appears there too.
 */
#include "app/option_table.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "app/about.hpp"

namespace app {

namespace {

// Validators for CLI11: each returns what is wrong with the text, or "".
std::string notASeed(const std::string& text) {
  uint64_t seed = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, seed);
  // from_chars skips no spaces and takes no sign for an unsigned type. "12x" stops at the x, so at
  // is not end, and 18446744073709551616 is out of range. What passes therefore fits the
  // std::stoull in parseCommandLine.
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
  // A signed type lets "-3" parse, so the lower bound has to refuse it. Numbers too big for an int
  // fail in from_chars, which keeps the later std::stoi from throwing.
  if (text.empty() || error != std::errc() || at != end || levels < 1)
    return "the number of levels \"" + text + "\" must be a whole number of 1 or more, or all";
  return "";
}

std::string notAFillRate(const std::string& text) {
  char* end = nullptr;
  // On empty text strtod returns 0 with end at the terminator, which would pass as a rate of 0;
  // hence the separate test for empty. "0.5x" leaves end at the x and is refused.
  double rate = std::strtod(text.c_str(), &end);
  // NaN fails both comparisons, so it is refused along with everything outside 0..1.
  if (text.empty() || *end != '\0' || !(rate >= 0 && rate <= 1))
    return "the ad fill rate \"" + text + "\" must be a number from 0 to 1";
  return "";
}

std::string notAWait(const std::string& text) {
  char* end = nullptr;
  double seconds = std::strtod(text.c_str(), &end);
  // NaN fails both comparisons; infinity and the huge numbers are past the
  // longest wait, after which the window would never be shot.
  if (text.empty() || *end != '\0' || !(seconds >= 0 && seconds <= kLongestScreenshotWait))
    return "the wait \"" + text + "\" must be a number of seconds from 0 to " +
           std::to_string(int(kLongestScreenshotWait));
  return "";
}

// A path with no file name (empty, or a folder's) would have the store
// write its temporary file and rename it in the folder itself.
std::string notASettingsFile(const std::string& text) {
  std::filesystem::path file(text);
  // "saves/" has no file name, while "saves/.." has one, "..", which still means a folder; so the
  // two dot names are tested apart.
  if (text.empty() || !file.has_filename() || file.filename() == "." || file.filename() == "..")
    return "the settings file \"" + text + "\" must be the path of a file";
  return "";
}

// The lines of a table as the help shows them, the names in a column.
std::string listed(std::string_view heading, const auto& table) {
  size_t width = 0;
  for (const Described& entry : table) width = std::max(width, entry.name.size());
  std::string text = std::string(heading) + ":\n";
  for (const Described& entry : table)
    text += "  " + std::string(entry.name) + std::string(width + 2 - entry.name.size(), ' ') +
            std::string(entry.meaning) + "\n";
  return text;
}

}  // namespace

// CLI11 keeps references to the bound variables and writes them while parsing, so options and
// typed must outlive the parse. settingsDefault is only copied into the help, which lets the
// manual page show a different default from the one in typed.settings.
void describeCommandLine(CLI::App& cli, AppOptions& options, TypedValues& typed, const std::string& settingsDefault) {
  cli.name(std::string(kProgram));
  cli.description(std::string(kProgram) + " " + std::string(kVersion) + ": " + std::string(kSummary));
  // Help and version both end the parse with an exception whose exit code is 0, which
  // parseCommandLine returns as the run's own.
  cli.set_help_flag("-h,--help", "print this help and quit");
  cli.set_version_flag("--version", std::string(kProgram) + " " + std::string(kVersion), "print the version and quit");

  cli.add_option("--scene", options.scene, "start in this scene instead of build index 0")->option_text("NAME");
  cli.add_option("--settings", typed.settings,
                 "the stored settings file (default: " + settingsDefault +
                     "; a script without it plays on scratch settings)")
      ->option_text("PATH")
      ->check(CLI::Validator(notASettingsFile, "PATH"));
  // Bound as text, so that the default can depend on the mode: parseCommandLine sets options.seed
  // only when the option was given.
  cli.add_option("--seed", typed.seed, "seed of the random generator (default: 1 headless, else the clock)")
      ->option_text("N")
      ->check(CLI::Validator(notASeed, "N"));
  cli.add_flag("--headless", options.headless, "run without a window");
  cli.add_flag("--autoplay", options.autoplay,
               "let the bot play (with --headless as fast as it can); it stops at its goal with exit 0, and with 1 "
               "when stuck "
               "or when it met on the way what a player never should (a press reaching the wrong thing, a carried "
               "thing drawn under another, a wobble where none belongs, a picture cut by a side of the play view)");
  cli.add_option("--levels", typed.levels,
                 "autoplay: the levels to complete (default: 1), or all: every selection entry in turn, the fourth "
                 "through its chain, back to the selection screen")
      ->option_text("N|all")
      ->check(CLI::Validator(notALevelCount, "N|all"));
  // The shift turns bytes into whole MiB: 4194304 >> 20 is 4.
  cli.add_option("--script", typed.script,
                 "run this session script headless, then quit (at most " + std::to_string(kMaxScriptBytes >> 20) +
                     " MiB)")
      ->check(CLI::ExistingFile)
      ->option_text("FILE");
  // The scene is optional. A bare --lint leaves lintScene empty, which runLint takes as every
  // file, so parseCommandLine tells that lint was asked for by the option's count.
  cli.add_option("--lint", options.lintScene, "check every scene file, or the one named, and quit")
      ->expected(0, 1)
      ->option_text("[SCENE]");
  cli.add_option("--assets", typed.assets,
                 "the assets folder (default: $SPOTLESS_ASSETS, else the installed share/spotless, "
                 "else the source tree's for a binary in its build tree)")
      ->option_text("DIR");
  cli.add_flag("--verbose", options.verbose,
               "say which assets folder and window module the game uses, and in a window print the game's log lines on "
               "standard error "
               "(warnings and errors are printed there always)");
  cli.add_option("--scene-dir", typed.sceneDir,
                 "another folder of scene files, searched first; its scenes join the build list")
      ->check(CLI::ExistingDirectory)
      ->option_text("DIR");
  auto* shot = cli.add_option("--screenshot", typed.screenshot, "window: save the screen to this file, then quit")
                   ->option_text("FILE");
  // Without --screenshot, --after is a usage error, which is why shot is kept above.
  cli.add_option("--after", options.screenshotAfter,
                 "window: seconds the window runs before the screenshot, an ad on screen included (0 to " +
                     std::to_string(int(kLongestScreenshotWait)) + ")")
      ->needs(shot)
      ->option_text("SECONDS")
      ->check(CLI::Validator(notAWait, "SECONDS"));
  cli.add_flag("--fullscreen", options.fullscreen, "window: fill the screen");
  // The names are matched exactly, case included. parseCommandLine maps whatever is neither
  // software nor opengl to Auto, so a name added here needs a branch there too.
  cli.add_option("--renderer", typed.renderer,
                 "window: auto (OpenGL on a graphics card; software where the OpenGL driver draws on the processor, "
                 "as on a machine without a card), opengl (whatever its driver), or software, which loads no OpenGL "
                 "driver: about half the memory")
      ->option_text("auto|opengl|software")
      ->check(CLI::IsMember({"auto", "opengl", "software"}));
  cli.add_option("--record", typed.record, "window: write the play to this file as a session script that replays it")
      ->option_text("FILE");
  cli.add_option("--ad-fill", options.adFill, "chance that an ad load fills, 0 to 1 (default: 1)")
      ->option_text("RATE")
      ->check(CLI::Validator(notAFillRate, "RATE"));
  cli.footer(listed("Modes", kModes) + "\n" + listed("Environment", kEnvironment) + "\n" +
             listed("Exit codes", kExitCodes));
}

}  // namespace app
