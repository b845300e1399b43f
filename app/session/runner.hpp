#pragma once
// Runs a session script against a world, headless, at exactly 1/60 s a
// frame. Every input command runs the frames it needs: press, release, and
// escape one frame each, drag one frame per step, tap two; `ad close` closes
// the ad on screen for the next frame to hear, as a click on its close
// control between two frames of the window does. Log lines print
// as they occur, "log: TEXT"; print writes "WHAT [NAME] = VALUE".
//
// Exit codes: 0 the script ran through, 1 an expect failed, 2 a malformed
// line, a missing object, or a scene that would not load.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/session/script.hpp"
#include "engine/core/world.hpp"

namespace app::session {

enum ExitCode { kPassed = 0, kExpectFailed = 1, kBadScript = 2 };

class Runner {
 public:
  // `startGame` loads the start scene. It runs before the first line that
  // needs the game, so that seed and pref lines act before the start scene
  // wakes; a script that begins with `load` never loads the start scene.
  Runner(eng::World& world, std::string scriptName, std::ostream& out, std::ostream& err,
         std::function<bool()> startGame = {});
  ~Runner();
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  int run(const Script& script);

 private:
  struct Stop {
    int code;
    std::string message;
  };
  using Step = std::optional<Stop>;

  Step execute(const Command& command);
  Step start();
  void frame();
  // Queues a pointer event at a world point and runs the frame that takes it.
  void pointerFrame(eng::Vec2 at, void (eng::Input::*queue)(eng::Vec2));
  eng::Object* object(const std::string& name, const char* command, Step& stop);

  Step exec(const SeedCommand& c);
  Step exec(const LoadCommand& c);
  Step exec(const FrameCommand& c);
  Step exec(const WaitCommand& c);
  Step exec(const PressCommand& c);
  Step exec(const DragCommand& c);
  Step exec(const ReleaseCommand& c);
  Step exec(const TapCommand& c);
  Step exec(const EscapeCommand& c);
  Step exec(const CallCommand& c);
  Step exec(const PrefCommand& c);
  Step exec(const AdCommand& c);
  Step exec(const PrintCommand& c);
  Step exec(const ExpectCommand& c);

  eng::World& world_;
  std::string scriptName_;
  std::ostream& out_;
  std::ostream& err_;
  std::function<bool()> startGame_;
  bool started_ = false;
  bool held_ = false;
  eng::Vec2 pointer_{};                                            // world point of the pointer
  std::shared_ptr<bool> printing_ = std::make_shared<bool>(true);  // the log sink outlives us
};

// Reads and runs a script file with the world's log printing to standard
// output and failures to standard error.
int runScriptFile(eng::World& world, const std::filesystem::path& file, std::function<bool()> startGame);

}  // namespace app::session
