#pragma once
// Everything the command line offers, in one place: the modes, the options
// with their help, the files and environment variables the game reads, and
// its exit codes. `spotless --help` prints it, and the manual page is made
// from it (app/manual_page), so the two cannot tell different stories.
#include <string>
#include <string_view>

#include "app/options.hpp"

namespace CLI {
class App;
}

namespace app {

// The values that reach AppOptions only once they are checked against one
// another (command_line.cpp), as typed.
struct TypedValues {
  std::string settings;
  std::string assets, sceneDir, script, screenshot, seed, record;
  std::string levels = "1";
  std::string renderer = "auto";
};

// A thing the manual describes, with what it means.
struct Described {
  std::string_view name;
  std::string_view meaning;
};

inline constexpr std::string_view kProgram = "spotless";

// How the game is started for each of the things it does.
inline constexpr Described kModes[] = {
    {"spotless", "plays in a window: pick a level and clean it, with the mouse or a finger"},
    {"spotless --headless --script FILE", "runs a session script without a window, then quits"},
    {"spotless --autoplay", "lets the bot play in the window; with --headless as fast as the machine allows"},
    {"spotless --lint [SCENE]", "checks every scene file, or the one named, and quits"},
    {"spotless --record FILE", "plays in the window and writes the play as a session script that replays it"},
    {"spotless --screenshot FILE", "plays in the window and saves the screen to FILE, then quits"},
};

inline constexpr Described kFiles[] = {
    {"$XDG_DATA_HOME/spotless/settings.json",
     "the stored settings (the levels unlocked, the music and sound switches), saved on every change; "
     "~/.local/share/spotless/settings.json when XDG_DATA_HOME is unset; --settings names another"},
    {"share/spotless",
     "the game's scenes, art and sounds, beside the folder of the executable (/usr/share/spotless for "
     "/usr/games/spotless)"},
};

inline constexpr Described kEnvironment[] = {
    {"SPOTLESS_ASSETS", "the assets folder, when --assets does not name one"},
    {"XDG_DATA_HOME", "the folder whose spotless/ holds the settings file; used when it is an absolute path"},
    {"HOME", "without XDG_DATA_HOME, the settings are kept in $HOME/.local/share/spotless"},
    {"SPOTLESS_DRAW_STATS",
     "window: when set (and not 0), the start-up, drawing and frame figures are printed as the window closes"},
    {"SDL_AUDIODRIVER", "the sound output SDL opens; without a sound device the game plays on silently"},
};

inline constexpr Described kExitCodes[] = {
    {"0",
     "done: the window was closed, the script ran through, the bot reached its goal, the scenes lint clean, "
     "or --help or --version answered"},
    {"1",
     "a failed expect, lint faults, the bot stuck, a window closed before its screenshot, or no window "
     "in this build"},
    {"2",
     "a usage error, a malformed script line, a missing object, a scene that will not load, "
     "or no assets folder"},
};

// Adds every mode, option, file, variable and exit code to `cli`, the
// options bound to `options` and `typed`. `settingsDefault` is the default
// settings file as the help shows it.
void describeCommandLine(CLI::App& cli, AppOptions& options, TypedValues& typed, const std::string& settingsDefault);

}  // namespace app
