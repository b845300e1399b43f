/*
 * Plays a parsed script against the world one line at a time and turns the outcome into an exit
 * code. run() hands each command to execute(), which starts the game first if the command needs it
 * and then visits the matching exec() overload. An empty Step means go on; a filled one carries
 * the code and message that end the run. Whether the game has started, whether the pointer is held
 * and where it is carry over from line to line.
 */
#include "app/session/runner.hpp"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/options.hpp"
#include "app/session/queries.hpp"
#include "engine/ads/simulated_network.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "engine/prefs/store.hpp"

namespace app::session {

namespace {

// A wait gives up when game time has not moved for a minute of frames: the
// game is paused and no script line can come to unpause it.
constexpr int kStalledFrames = 3600;

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

std::string labelOf(const Query& q) {
  std::string label(infoOf(q.what).name);
  if (!q.subject.empty()) label += " " + q.subject;
  return label;
}

}  // namespace

Runner::Runner(eng::World& world, std::string scriptName, std::ostream& out, std::ostream& err,
               std::function<bool()> startGame)
    : world_(world), scriptName_(std::move(scriptName)), out_(out), err_(err), startGame_(std::move(startGame)) {
  // The sink can be called after this Runner is gone, so it shares ownership of the flag and
  // checks it before touching `out`, which it holds only by reference.
  world_.log().addSink([printing = printing_, &out](std::string_view line) {
    if (*printing) out << "log: " << line << '\n';
  });
}

Runner::~Runner() { *printing_ = false; }

int Runner::run(const Script& script) {
  auto report = [&](int line, const std::string& message) {
    out_.flush();
    err_ << scriptName_ << ":" << line << ": " << message << std::endl;
  };
  // Every malformed line is reported before anything runs, so a typo in the last line keeps the
  // first from having any effect.
  if (!script.errors.empty()) {
    for (const LineError& e : script.errors) report(e.number, e.message);
    return kBadScript;
  }
  for (const ScriptLine& line : script.lines) {
    if (Step stop = execute(line.command)) {
      report(line.number, stop->message);
      return stop->code;
    }
  }
  out_.flush();
  return kPassed;
}

Runner::Step Runner::execute(const Command& command) {
  // What a recording sets up before the start scene wakes: the seed, the
  // settings, and how its ads are closed.
  auto* ad = std::get_if<AdCommand>(&command);
  bool needsGame = !std::holds_alternative<SeedCommand>(command) && !std::holds_alternative<LoadCommand>(command) &&
                   !std::holds_alternative<PrefCommand>(command) && !(ad && ad->act == AdCommand::Act::Stays);
  if (needsGame)
    if (Step stop = start()) return stop;
  return std::visit([this](const auto& c) { return exec(c); }, command);
}

Runner::Step Runner::start() {
  if (started_) return {};
  // Set before the call, so the start scene is tried once at most. An empty startGame_ counts as
  // success.
  started_ = true;
  if (startGame_ && !startGame_()) return Stop{kBadScript, "the start scene did not load"};
  return {};
}

void Runner::frame() { world_.frame(eng::HeadlessPlatform::kFrameSeconds); }

eng::Object* Runner::object(const std::string& name, const char* command, Step& stop) {
  eng::Object* o = objectNamed(world_, name);
  if (!o) stop = Stop{kBadScript, std::string(command) + ": no object named " + inQuotes(name)};
  return o;
}

// The point is mapped through the camera as it stands before the frame. pointer_ keeps the world
// point, not the screen point, so a later release is mapped anew if the camera has moved.
void Runner::pointerFrame(eng::Vec2 at, void (eng::Input::*queue)(eng::Vec2)) {
  (world_.input().*queue)(world_.camera().worldToScreen({at.x, at.y, 0}));
  pointer_ = at;
  frame();
}

Runner::Step Runner::exec(const SeedCommand& c) {
  world_.random().reseed(c.seed);
  return {};
}

Runner::Step Runner::exec(const LoadCommand& c) {
  started_ = true;  // this scene replaces the start scene
  std::string name = c.scene;
  if (c.index) {
    auto byIndex = world_.scenes().nameOf(*c.index);
    if (!byIndex) return Stop{kBadScript, "load: no scene at build index " + std::to_string(*c.index)};
    name = *byIndex;
  }
  if (!world_.scenes().indexOf(name))
    return Stop{kBadScript, "load: no scene named " + inQuotes(name) + " in the build list"};
  world_.loadScene(name);
  frame();
  // loadScene's own outcome is not looked at: a failed load shows in the current scene's name
  // still differing after the frame.
  if (world_.sceneName() != name) return Stop{kBadScript, "load: scene " + inQuotes(name) + " did not load"};
  return {};
}

Runner::Step Runner::exec(const FrameCommand& c) {
  for (int i = 0; i < c.count; ++i) frame();
  return {};
}

Runner::Step Runner::exec(const WaitCommand& c) {
  const double target = world_.time().time + c.seconds;
  int stalled = 0;
  // The tolerance absorbs rounding in the summed frame times: sixty steps of 1/60 may come to a
  // hair under 1, and `wait 1` would then run a 61st frame.
  while (world_.time().time + 1e-9 < target) {
    double before = world_.time().time;
    frame();
    // Counts frames in a row: one frame in which time advances sets it back to 0.
    stalled = world_.time().time > before ? 0 : stalled + 1;
    if (stalled == kStalledFrames) return Stop{kBadScript, "wait: game time has stood still for a minute of frames"};
  }
  return {};
}

Runner::Step Runner::exec(const PressCommand& c) {
  held_ = true;
  pointerFrame(c.at, &eng::Input::press);
  return {};
}

Runner::Step Runner::exec(const DragCommand& c) {
  if (!held_) return Stop{kBadScript, "drag: the pointer is not pressed"};
  // Copied before the loop because pointerFrame() overwrites pointer_ at each step. From (0, 0) to
  // (4, 0) in 4 frames, the moves go to x = 1, 2, 3 and 4, the last exactly on the target.
  const eng::Vec2 from = pointer_;
  for (int i = 1; i <= c.frames; ++i)
    pointerFrame(from + (c.to - from) * (float(i) / float(c.frames)), &eng::Input::move);
  return {};
}

Runner::Step Runner::exec(const ReleaseCommand&) {
  if (!held_) return Stop{kBadScript, "release: the pointer is not pressed"};
  held_ = false;
  pointerFrame(pointer_, &eng::Input::release);
  return {};
}

Runner::Step Runner::exec(const TapCommand& c) {
  Step stop;
  eng::Object* o = object(c.object, "tap", stop);
  if (!o) return stop;
  // Read once, so the release lands where the press did even if the object moves, or is destroyed,
  // in the frame between.
  eng::Vec2 at = o->position().xy();
  pointerFrame(at, &eng::Input::press);
  pointerFrame(at, &eng::Input::release);
  held_ = false;
  return {};
}

Runner::Step Runner::exec(const EscapeCommand&) {
  world_.input().releaseBack();
  frame();
  return {};
}

Runner::Step Runner::exec(const CallCommand& c) {
  Step stop;
  eng::Object* o = object(c.object, "call", stop);
  if (!o) return stop;
  // The first live component that has the operation takes the call, and later ones with the same
  // operation are not called. No frame runs here.
  for (const auto& component : o->components()) {
    if (component->destroyed() || !component->type().operation(c.operation)) continue;
    world_.call(*component, c.operation, c.arg);
    return {};
  }
  return Stop{kBadScript, "call: no component on " + inQuotes(c.object) + " has an operation " + inQuotes(c.operation)};
}

Runner::Step Runner::exec(const PrefCommand& c) {
  world_.prefs().setInt(c.key, c.value);
  return {};
}

Runner::Step Runner::exec(const AdCommand& c) {
  // The cast gives null both when the world has no ad network and when it has one of another kind.
  auto* network = dynamic_cast<eng::ads::SimulatedNetwork*>(world_.ads());
  if (!network) return Stop{kBadScript, "ad: this game runs without the simulated ad network"};
  if (c.act == AdCommand::Act::Stays) {
    network->setAutoCloseAfter(std::nullopt);
    return {};
  }
  if (!network->closeShowingAd()) return Stop{kBadScript, "ad close: no ad is on screen"};
  return {};
}

Runner::Step Runner::exec(const PrintCommand& c) {
  Answer answer = ask(world_, c.query);
  if (answer.status == Answer::Status::NoSource) return Stop{kBadScript, "print: " + answer.problem};
  // Printing a missing object is allowed and shows "none", while `expect` on one ends the run as a
  // bad script.
  std::string value = answer.status == Answer::Status::NoObject ? "none" : format(answer.value);
  out_ << labelOf(c.query) << " = " << value << '\n';
  return {};
}

Runner::Step Runner::exec(const ExpectCommand& c) {
  Answer answer = ask(world_, c.query);
  if (answer.status == Answer::Status::NoObject)
    return Stop{kBadScript, "expect: no object named " + inQuotes(c.query.subject)};
  if (answer.status == Answer::Status::NoSource) return Stop{kBadScript, "expect: " + answer.problem};
  if (matches(answer.value, c.expected)) return {};
  return Stop{kExpectFailed,
              "expect " + labelOf(c.query) + ": expected " + format(c.expected) + ", actual " + format(answer.value)};
}

int runScriptFile(eng::World& world, const std::filesystem::path& file, std::function<bool()> startGame) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << file.string() << ": cannot open the script\n";
    return kBadScript;
  }
  // Read in pieces, and no further than one past the most a script may be,
  // so that a device or a pipe that never ends (/dev/zero) is refused rather
  // than read forever.
  std::string text;
  char piece[1 << 16];
  while (text.size() <= kMaxScriptBytes && in.read(piece, sizeof piece)) text.append(piece, sizeof piece);
  // The read that ends the loop at the end of the file leaves its partial piece uncounted. A file
  // of 100,000 bytes gives one full piece of 65,536, and the remaining 34,464 are added here. When
  // the loop ended on size instead, the last piece is already in the text and must not be added
  // twice.
  if (text.size() <= kMaxScriptBytes) text.append(piece, size_t(in.gcount()));
  if (in.bad()) {
    std::cerr << file.string() << ": cannot read the script\n";
    return kBadScript;
  }
  if (text.size() > kMaxScriptBytes) {
    std::cerr << file.string() << ": the script is larger than " << (kMaxScriptBytes >> 20)
              << " MiB, the most a script may be\n";
    return kBadScript;
  }
  std::istringstream lines(std::move(text));
  Script script = parseScript(lines);
  // The Runner is a temporary that dies once run() has returned, which also stops the log from
  // printing through it.
  return Runner(world, file.string(), std::cout, std::cerr, std::move(startGame)).run(script);
}

}  // namespace app::session
