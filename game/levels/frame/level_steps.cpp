/*
 * Turns a level's table of steps into a flat list of scene needs that can be checked before the
 * level runs. stepNeeds() walks the rows in order, and the helpers translate each name, operation
 * and button range into needs carrying the step's label, so a failed check can say which step
 * asked. Nothing here looks at a scene or changes the table.
 */
#include "game/levels/frame/level_steps.hpp"

namespace game {

using Need = eng::SceneNeed;

std::string stepLabel(const LevelStep& step) {
  std::string label = "step " + std::string(step.op);
  // 0 means the step has no button number, so the label is the operation alone.
  if (step.num != 0) label += "(" + std::to_string(step.num) + ")";
  return label;
}

namespace {

// Only Object, Family and Field pass `shared` on, so throughout() has no effect on the other
// kinds.
void addName(std::vector<Need>& out, const StepName& n, const std::string& in) {
  using K = StepName::Kind;
  std::string text(n.text);
  switch (n.kind) {
    // The name arrays have a fixed size of eight; their unused entries end here.
    case K::None: return;
    case K::Object: out.push_back({.kind = Need::Kind::Object, .text = text, .shared = n.shared, .usedIn = in}); return;
    case K::Family:
      out.push_back(
          {.kind = Need::Kind::Family, .text = text, .from = n.first, .to = n.last, .shared = n.shared, .usedIn = in});
      return;
    case K::SomeOf:
      out.push_back({.kind = Need::Kind::OptionalFamily, .text = text, .from = n.first, .to = n.last, .usedIn = in});
      return;
    case K::Spots:
      out.push_back({.kind = Need::Kind::VisibleFamily, .text = text, .from = n.first, .to = n.last, .usedIn = in});
      return;
    case K::Places:
      // One need for each place: "Plate" with 1 to 3 gives "Plate1a", "Plate2a" and "Plate3a".
      for (int i = n.first; i <= n.last; ++i)
        out.push_back({.kind = Need::Kind::Object, .text = text + std::to_string(i) + "a", .usedIn = in});
      return;
    case K::Tag:
      // A count of 0 asks for the tag without fixing a number; a positive one asks for exactly
      // that many.
      if (n.count > 0)
        out.push_back({.kind = Need::Kind::TagCount, .text = text, .count = n.count, .usedIn = in});
      else
        out.push_back({.kind = Need::Kind::Tag, .text = text, .usedIn = in});
      return;
    case K::Field: out.push_back({.kind = Need::Kind::Field, .text = text, .shared = n.shared, .usedIn = in}); return;
    case K::List:
      out.push_back({.kind = Need::Kind::List, .text = text, .count = n.count, .children = n.each, .usedIn = in});
      return;
    case K::Holding:
      // Here the name's count is the number of children, whereas for a List it is the number of
      // entries and `each` holds the children.
      out.push_back({.kind = Need::Kind::Children, .text = text, .children = n.count, .usedIn = in});
      return;
    case K::SwitchesOff: out.push_back({.kind = Need::Kind::SwitchesOff, .text = text, .usedIn = in}); return;
  }
}

void addOperation(std::vector<Need>& out, std::string_view op, const std::string& in) {
  // Many rows have no tap or no following operation, and those empty names ask for nothing.
  if (!op.empty()) out.push_back({.kind = Need::Kind::Operation, .text = std::string(op), .usedIn = in});
}

}  // namespace

std::vector<Need> stepNeeds(std::span<const LevelStep> steps) {
  std::vector<Need> out;
  for (const LevelStep& s : steps) {
    std::string in = stepLabel(s);
    // A ready step's op is only a label, so requiring it as an operation would report a fault that
    // is none.
    if (!s.by.ready) addOperation(out, s.op, in);
    addOperation(out, s.by.tap, in);
    addOperation(out, s.done.tap, in);
    addOperation(out, s.then, in);
    for (const StepNames* names : {&s.comesIn, &s.works, &s.uses})
      for (const StepName& n : *names) addName(out, n, in);
    if (!s.rules.empty()) addName(out, named(s.rules), in);
    if (!s.motor.empty()) addName(out, everywhere(s.motor), in);
    // Numbers start at 1: tapped(op, 1, 4) asks for buttons passing 1 to 4, while tapped(op)
    // leaves first at 0 and asks only for the operation.
    if (s.done.kind == StepEnd::Kind::Tapped && s.done.first > 0)
      out.push_back({.kind = Need::Kind::ButtonNumbers,
                     .text = std::string(s.done.tap),
                     .from = s.done.first,
                     .to = s.done.last,
                     .usedIn = in});
  }
  return out;
}

// Order within the row matters to callers: RoomLevel takes the first Object as its basket or
// panel. The result points into `step`, so it is valid only as long as that row.
const StepName* firstOf(const LevelStep& step, StepName::Kind kind) {
  for (const StepNames* names : {&step.comesIn, &step.works, &step.uses})
    for (const StepName& n : *names)
      if (n.kind == kind) return &n;
  return nullptr;
}

}  // namespace game
