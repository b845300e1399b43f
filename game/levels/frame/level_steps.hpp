#pragma once
// A level, step by step: its controller's table of steps, in the order they
// play. Each row is one step: the operation that begins it (the scene's
// buttons, the rules and the timers call it by name), what comes into view,
// the rules object that does the work and what the player cleans or carries
// with it, what ends the step, and the operation that follows. The
// controller goes on from step to step by its table, and the linter holds
// every name of every row against the scene, so a scene that lacks one is a
// fault naming the level and the step before anything runs.
//
//   {.op = "StoveShowerIn", .by = tap("StoveCleanButton", 3, 0.2),
//    .comesIn = {named("StoveShower")}, .rules = "StoveShower",
//    .works = {named("StoveJhaag")}, .done = layerDone(), .then = "StoveButtonsIn"}
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/registry.hpp"

namespace game {

// A name a step looks up in its scene, or a field of the controller it uses.
struct StepName {
  enum class Kind {
    None,
    Object,       // the object named `text`
    Family,       // every member `text` first..last
    SomeOf,       // those members of `text` first..last the scene holds (any may be missing)
    Spots,        // every member `text` first..last, each starting visible: the spots a tool fades
    Places,       // the drop targets of `text` first..last: "Plate1a" ... ("Plate1" is put on it)
    Tag,          // an object tagged `text`, or with `count`, exactly that many
    Field,        // the controller's field `text` refers to an object
    List,         // the controller's list field `text` holds `count` objects, each with `each` children or more
    Holding,      // the field `text` refers to an object with `count` children or more
    SwitchesOff,  // the step switches off what the field `text` refers to
  } kind = Kind::None;
  std::string_view text{};
  int first = 0, last = 0;
  int count = 0, each = 0;
  bool shared = false;  // looked up while a part of the scene may be switched off: no switched-off root may hold it
};

constexpr StepName named(std::string_view name) { return {.kind = StepName::Kind::Object, .text = name}; }
// Looked up throughout the scene (sounds, arrows, the camera): it must lie
// under nothing the level switches off.
constexpr StepName throughout(StepName n) {
  n.shared = true;
  return n;
}
constexpr StepName everywhere(std::string_view name) { return throughout(named(name)); }
constexpr StepName family(std::string_view prefix, int first, int last) {
  return {.kind = StepName::Kind::Family, .text = prefix, .first = first, .last = last};
}
constexpr StepName someOf(std::string_view prefix, int first, int last) {
  return {.kind = StepName::Kind::SomeOf, .text = prefix, .first = first, .last = last};
}
constexpr StepName spots(std::string_view prefix, int first, int last) {
  return {.kind = StepName::Kind::Spots, .text = prefix, .first = first, .last = last};
}
constexpr StepName placesOf(std::string_view prefix, int first, int last) {
  return {.kind = StepName::Kind::Places, .text = prefix, .first = first, .last = last};
}
constexpr StepName tagged(std::string_view tag, int exactly = 0) {
  return {.kind = StepName::Kind::Tag, .text = tag, .count = exactly};
}
constexpr StepName inField(std::string_view field) { return {.kind = StepName::Kind::Field, .text = field}; }
constexpr StepName listed(std::string_view field, int entries, int childrenEach = 0) {
  return {.kind = StepName::Kind::List, .text = field, .count = entries, .each = childrenEach};
}
constexpr StepName holding(std::string_view field, int children) {
  return {.kind = StepName::Kind::Holding, .text = field, .count = children};
}
constexpr StepName switchedOff(std::string_view field) { return {.kind = StepName::Kind::SwitchesOff, .text = field}; }

using StepNames = std::array<StepName, 8>;  // the unused entries are empty

// What begins a step besides its operation being called: the level's start,
// or a tap on a panel's button (the operation the buttons are bound to, the
// number this step's button passes, and the wait from the tap). A step the
// scene holds ready from its first frame has no operation: its `op` is only
// its name.
struct StepBegin {
  std::string_view tap{};
  int num = 0;
  double after = 0;
  bool atStart = false;
  bool ready = false;
};
constexpr StepBegin atStart(double after) { return {.after = after, .atStart = true}; }
constexpr StepBegin readyAtLoad() { return {.ready = true}; }
constexpr StepBegin tap(std::string_view op, int num, double after) { return {.tap = op, .num = num, .after = after}; }

// What ends a step.
struct StepEnd {
  enum class Kind {
    Motion,     // its own motion: the next step follows when it is over
    Polled,     // every spot of `works` at 0 or below, seen by the controller each frame
    Counted,    // `count` spots done, counted by the rules (GameManager.Counter)
    Collected,  // `count` items in the basket
    Layer,      // the layer the rules object works on is done
    Poured,     // the liquid poured on each of `count` spots in turn
    Placed,     // `count` things dropped on their places
    Tapped,     // a tap on a button bound to `tap` (numbered `first`..`last`, each once, when they pass a number)
    Choices,    // `count` taps, of any of the buttons bound to `tap`
  } kind = Kind::Motion;
  int count = 0;
  std::string_view tap{};
  int first = 0, last = 0;
};
constexpr StepEnd polled() { return {.kind = StepEnd::Kind::Polled}; }
constexpr StepEnd counted(int n) { return {.kind = StepEnd::Kind::Counted, .count = n}; }
constexpr StepEnd collected(int n) { return {.kind = StepEnd::Kind::Collected, .count = n}; }
constexpr StepEnd layerDone() { return {.kind = StepEnd::Kind::Layer}; }
constexpr StepEnd poured(int spots) { return {.kind = StepEnd::Kind::Poured, .count = spots}; }
constexpr StepEnd placed(int n) { return {.kind = StepEnd::Kind::Placed, .count = n}; }
constexpr StepEnd tapped(std::string_view op, int first = 0, int last = 0) {
  return {.kind = StepEnd::Kind::Tapped, .tap = op, .first = first, .last = last};
}
constexpr StepEnd choices(std::string_view op, int n) {
  return {.kind = StepEnd::Kind::Choices, .count = n, .tap = op};
}

struct LevelStep {
  std::string_view op;       // the controller's operation that begins the step
  int num = 0;               // for an operation that takes a button's number: this step's
  StepBegin by{};            // what else begins it
  StepNames comesIn{};       // what comes into view
  std::string_view rules{};  // the rules object that does the work; its contact rows say on what
  StepNames works{};         // what the player cleans or carries
  StepEnd done{};
  std::string_view then{};   // the operation that follows
  double after = 0;          // seconds before it; 0: at once
  StepNames uses{};          // what else the step looks up
  std::string_view motor{};  // a sound the tool makes while it is held ("MachineSound")
};

// "step ClothIn", "step SideButtons(3)": how the linter and the log name a step.
std::string stepLabel(const LevelStep& step);

// Every name and operation the steps name, as needs of the level's type,
// each for its step.
std::vector<eng::SceneNeed> stepNeeds(std::span<const LevelStep> steps);

template <class T>
void describeSteps(eng::TypeBuilder<T>& t, std::span<const LevelStep> steps) {
  for (eng::SceneNeed& need : stepNeeds(steps)) t.need(std::move(need));
}

// Each object the step works on that its row names by itself (not a
// family, a tag or a field), in the row's order.
template <class F>
void forEachNamedWork(const LevelStep& step, F f) {
  for (const StepName& n : step.works)
    if (n.kind == StepName::Kind::Object) f(n.text);
}

// The first name of that kind that the step names: of what comes in, then
// of what it works on, then of what else it uses; or null.
const StepName* firstOf(const LevelStep& step, StepName::Kind kind);

}  // namespace game
