/*
 * Builds a scene file into a private world and gathers what is wrong with it as a list of
 * findings. Log lines of the reader and of the build come in through an error sink; then each
 * component type's declared needs are checked against the built world. While needs are checked,
 * uses of shared objects and roots that get switched off are only noted down, because a clash
 * between them shows once both lists are complete. Touch sizes and overlapping press areas are
 * measured last, from colliders and the scales above them. The current need's place in its type
 * travels in a member that the fault text picks up.
 */
#include "engine/assets/lint.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "engine/assets/scene_file.hpp"
#include "engine/assets/touch_target.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/world.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/button.hpp"

namespace eng::assets {

namespace {

// Names are quoted in findings so that one with spaces, or an empty one, can still be made out in
// the text.
std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// The separator goes in once there is text before it, so "a" and "b" give "a, b" and an empty list
// gives an empty text.
std::string joined(const std::vector<std::string>& parts, const char* separator = ", ") {
  std::string text;
  for (const std::string& p : parts) text += (text.empty() ? "" : separator) + p;
  return text;
}

// Takes its list by value because it quotes the names in place; the caller's list stays as it was.
std::string listed(std::vector<std::string> names) {
  for (std::string& n : names) n = inQuotes(n);
  return joined(names);
}

// %g drops trailing zeros and keeps six significant digits: 2.0 prints as "2" and 0.25 as "0.25".
std::string number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// The walk starts at the parent, so an object does not count as under itself.
bool isUnder(const Object& object, const Object& root) {
  for (const Object* p = object.parent(); p; p = p->parent())
    if (p == &root) return true;
  return false;
}

class SceneLinter {
 public:
  // The sink holds a pointer to this linter, so the linter must stay where it was constructed
  // while its world can still log.
  explicit SceneLinter(const std::filesystem::path& file) : file_(file.string()) {
    // Everything the scratch world reports (the file's faults, and lookups
    // that fail while the scene builds) is a finding of this scene.
    world_.log().addErrorSink([this](std::string_view line) { report(line); });
  }

  // Meant for one call on each linter: the findings are moved out to the caller, and the noted
  // uses and roots are not reset.
  std::vector<LintFinding> run() {
    World::SceneBuild build = readScene(file_, world_.log());
    // An empty build means the reader refused the file. Its reasons went to the log, so the sink
    // has already made findings of them.
    if (!build) return std::move(findings_);
    build(world_);
    std::set<const TypeInfo*> checked;
    for (Component* c : world_.components()) {
      // insert() reports true for the first component of a type and false afterwards, which keeps
      // needs about the scene from being reported again for each further component.
      bool firstOfType = checked.insert(&c->type()).second;
      for (const SceneNeed& need : merged(c->type())) {
        // Has to be set before the check: fault() and noteUse() both read it.
        where_ = need.usedIn;
        if (isOfEachComponent(need.kind))
          checkOn(*c, need);
        else if (firstOfType)
          check(c->type(), need);
      }
    }
    // The checks below are not about a single need, so their faults must not carry the place of
    // the last one checked.
    where_.clear();
    // Waits for the loop to end, since a root may be noted by a later component than the one that
    // uses an object beneath it.
    checkSharedUses();
    checkTouchTargets();
    checkPressOverlaps();
    return std::move(findings_);
  }

 private:
  // Needs about a component's own field values, checked on every component.
  static bool isOfEachComponent(SceneNeed::Kind kind) {
    return kind == SceneNeed::Kind::Field || kind == SceneNeed::Kind::List || kind == SceneNeed::Kind::Children ||
           kind == SceneNeed::Kind::SwitchesOff;
  }

  void report(std::string_view line) {
    constexpr std::string_view kWarning = "warning: ", kError = "error: ";
    // The severity is read before the prefix is cut off. A line without the warning prefix counts
    // as a fault, whether or not it begins with "error: ".
    auto severity = line.starts_with(kWarning) ? LintFinding::Severity::Warning : LintFinding::Severity::Fault;
    if (line.starts_with(kWarning)) line.remove_prefix(kWarning.size());
    if (line.starts_with(kError)) line.remove_prefix(kError.size());
    std::string text(line);
    // The reader puts the path in front of its own faults, while other log lines may lack it;
    // adding it where it is missing gives each finding the same start.
    if (!text.starts_with(file_)) text = file_ + ": " + text;
    findings_.push_back({severity, std::move(text)});
  }

  // A fault names what in the type needs it, when the need says so.
  void fault(const std::string& who, const std::string& what) {
    std::string in = where_.empty() ? "" : " (" + where_ + ")";
    findings_.push_back({LintFinding::Severity::Fault, file_ + ": " + who + " needs " + what + in});
  }

  // A type's needs with those that several of its parts have (steps of a
  // level that name the same object) as one, naming every part.
  const std::vector<SceneNeed>& merged(const TypeInfo& type) {
    // A type is merged once and then served from the map, even when it turned out to have no
    // needs.
    auto [at, fresh] = merged_.try_emplace(&type);
    if (!fresh) return at->second;
    std::vector<SceneNeed>& out = at->second;
    for (const SceneNeed& need : type.needs) {
      auto same = std::find_if(out.begin(), out.end(), [&need](const SceneNeed& n) { return n.sameAs(need); });
      // Both texts are wrapped in ", " so that whole entries are compared: with "step 12" already
      // listed, "step 1" is still seen as new and is added.
      if (same == out.end())
        out.push_back(need);
      else if (!need.usedIn.empty() &&
               (", " + same->usedIn + ", ").find(", " + need.usedIn + ", ") == std::string::npos)
        same->usedIn += (same->usedIn.empty() ? "" : ", ") + need.usedIn;
    }
    return out;
  }

  // Takes needs that concern the scene or the type as a whole. Those about field values go through
  // checkOn() and do nothing here.
  void check(const TypeInfo& info, const SceneNeed& need) {
    const std::string& type = info.name;
    switch (need.kind) {
      case SceneNeed::Kind::Object:
        if (Object* o = world_.findAny(need.text))
          noteUse(type, need, *o);
        else
          fault(type, "an object named " + inQuotes(need.text));
        break;
      case SceneNeed::Kind::Family:
        for (Object* o : members(type, need)) noteUse(type, need, *o);
        break;
      // One existing member is enough to leave without a word. The warning is pushed directly
      // because fault() would give it the wrong severity.
      case SceneNeed::Kind::OptionalFamily:
        for (int n = need.from; n <= need.to; ++n)
          if (world_.findAny(need.text + std::to_string(n))) return;
        findings_.push_back({LintFinding::Severity::Warning,
                             file_ + ": " + type + " may use objects " + family(need) + ", and none is here"});
        break;
      case SceneNeed::Kind::Tag:
        if (tagged(need.text).empty()) fault(type, "an object tagged " + inQuotes(need.text));
        break;
      case SceneNeed::Kind::TagCount: checkTagCount(type, need); break;
      case SceneNeed::Kind::VisibleFamily: checkVisible(type, need); break;
      case SceneNeed::Kind::ButtonNumbers: checkButtonNumbers(type, need); break;
      // Looked up in the type itself, not in the scene, so the outcome is the same whichever
      // objects the scene holds.
      case SceneNeed::Kind::Operation:
        if (!info.operation(need.text)) fault(type, "an operation of its own named " + inQuotes(need.text));
        break;
      case SceneNeed::Kind::Field:
      case SceneNeed::Kind::List:
      case SceneNeed::Kind::Children:
      case SceneNeed::Kind::SwitchesOff: break;  // checked on each component
    }
  }

  // The members of the family that exist, after a fault naming those that do not.
  std::vector<Object*> members(const std::string& type, const SceneNeed& need) {
    std::vector<Object*> found;
    std::vector<std::string> missing;
    // Both ends are included: the text "Star" with 1 to 3 looks for "Star1", "Star2" and "Star3".
    // Absent names are gathered so that one fault lists them together.
    for (int n = need.from; n <= need.to; ++n) {
      std::string name = need.text + std::to_string(n);
      if (Object* o = world_.findAny(name))
        found.push_back(o);
      else
        missing.push_back(name);
    }
    if (!missing.empty()) fault(type, "objects " + family(need) + ": missing " + listed(missing));
    return found;
  }

  // Gives names for use in messages. Objects that share a name appear once each, so the size of
  // the list is the number of tagged objects.
  std::vector<std::string> tagged(const std::string& tag) const {
    std::vector<std::string> names;
    for (const Object* o : world_.objects())
      if (o->tag() == tag) names.push_back(o->name());
    return names;
  }

  // The count must match exactly, so too many is a fault as well. Needing 3 and finding A and B
  // reads: found 2: "A", "B".
  void checkTagCount(const std::string& type, const SceneNeed& need) {
    std::vector<std::string> found = tagged(need.text);
    if (int(found.size()) == need.count) return;
    fault(type, std::to_string(need.count) + " objects tagged " + inQuotes(need.text) + ", found " +
                    (found.empty() ? "none" : std::to_string(found.size()) + ": " + listed(found)));
  }

  // Members that do not exist are reported by members() in a fault of their own; this one covers
  // those that exist but cannot be seen.
  void checkVisible(const std::string& type, const SceneNeed& need) {
    std::vector<std::string> faults;
    for (Object* o : members(type, need)) {
      auto* sprite = o->get<Sprite>();
      // The opacity test is written as "not above 0" so that a NaN opacity is caught too, which
      // "at or below 0" would let pass.
      if (!sprite)
        faults.push_back(inQuotes(o->name()) + " has no sprite");
      else if (!(sprite->color.a > 0))
        faults.push_back(inQuotes(o->name()) + " starts at " + number(sprite->color.a));
    }
    if (faults.empty()) return;
    fault(type, "objects " + family(need) + " to start visible (sprite opacity above 0): " + joined(faults));
  }

  // Each number of the range must be passed by exactly one button. For 1..3 with A and B passing 1
  // and C passing 3, the fault ends in: 1 by "A", "B"; 2 by none. Semicolons part the entries
  // because the names within one are already parted by commas.
  void checkButtonNumbers(const std::string& type, const SceneNeed& need) {
    std::map<int, std::vector<std::string>> byNumber;
    std::vector<std::string> strays;
    for (Component* c : world_.components()) {
      auto* button = dynamic_cast<Button*>(c);
      // A button states its target as texts, a type name and an operation name, so the match is
      // made on both.
      if (!button || button->component != type || button->operation != need.text) continue;
      // Null when the argument holds something other than an int, such as a bool or a text.
      const int* number = std::get_if<int>(&button->arg);
      if (!number)
        strays.push_back(inQuotes(button->object().name()) + " passes no number");
      else if (*number < need.from || *number > need.to)
        strays.push_back(inQuotes(button->object().name()) + " passes " + std::to_string(*number));
      else
        byNumber[*number].push_back(button->object().name());
    }
    for (int n = need.from; n <= need.to; ++n) {
      // Indexing the map adds an empty list for a number that no button passes, which then fails
      // the test for exactly one name.
      const auto& names = byNumber[n];
      if (names.size() != 1) strays.push_back(std::to_string(n) + " by " + (names.empty() ? "none" : listed(names)));
    }
    if (strays.empty()) return;
    fault(type, "buttons bound to " + inQuotes(need.text) + " passing each of " + std::to_string(need.from) + ".." +
                    std::to_string(need.to) + " once: " + joined(strays, "; "));
  }

  // The objects a component's object-reference field holds (empty entries as
  // null), or nothing after a fault when the type has no such field.
  std::optional<std::vector<Object*>> referents(Component& c, const std::string& who, const std::string& fieldName,
                                                bool listOnly) {
    // The kind test below is what makes the casts further down valid, because address() does not
    // carry the field's type. With listOnly set, a single reference is refused even if the name
    // matches.
    const Field* field = c.type().field(fieldName);
    bool isRef = field && field->kind == FieldKind::ObjectRef && !listOnly;
    bool isList = field && field->kind == FieldKind::ObjectRefList;
    if (!isRef && !isList) {
      fault(who, "its " + std::string(listOnly ? "list" : "object-reference") + " field " + inQuotes(fieldName) +
                     ", and the type has no such field");
      return std::nullopt;
    }
    // A single reference comes back as a list of one, so callers handle both kinds of field in the
    // same form.
    std::vector<Object*> out;
    if (isRef)
      out.push_back(static_cast<Ref<Object>*>(field->address(c))->get());
    else
      for (const Ref<Object>& r : *static_cast<std::vector<Ref<Object>>*>(field->address(c))) out.push_back(r.get());
    return out;
  }

  // The object's name joins the type's in the message, since two components of one type can differ
  // in their field values.
  void checkOn(Component& c, const SceneNeed& need) {
    std::string who = c.type().name + " on " + inQuotes(c.object().name());
    auto held = referents(c, who, need.text, need.kind == SceneNeed::Kind::List);
    if (!held) return;
    switch (need.kind) {
      case SceneNeed::Kind::Field:
        if (!held->front())
          fault(who, "its field " + inQuotes(need.text) + " set");
        else
          noteUse(who, need, *held->front());
        break;
      case SceneNeed::Kind::List: checkList(who, need, *held); break;
      case SceneNeed::Kind::Children:
        if (const Object* o = held->front(); !o || int(o->children().size()) < need.children)
          fault(who, "its field " + inQuotes(need.text) + " to hold an object with " + std::to_string(need.children) +
                         " children or more" +
                         (o ? ": " + inQuotes(o->name()) + " has " + std::to_string(o->children().size()) : ""));
        break;
      // Only noted here, for checkSharedUses(). Entries that are not set switch nothing off and
      // are passed over.
      case SceneNeed::Kind::SwitchesOff:
        for (Object* root : *held)
          if (root) roots_.push_back({root, who, {}});
        break;
      default: break;
    }
  }

  // The number of entries must match exactly, while children are a minimum. Needing 3 entries and
  // holding 2, the second unset, gives "it holds 2, entry 1 is not set"; entries count from 0.
  void checkList(const std::string& who, const SceneNeed& need, const std::vector<Object*>& entries) {
    std::vector<std::string> faults;
    if (int(entries.size()) != need.count) faults.push_back("it holds " + std::to_string(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
      if (!entries[i])
        faults.push_back("entry " + std::to_string(i) + " is not set");
      else if (int(entries[i]->children().size()) < need.children)
        faults.push_back(inQuotes(entries[i]->name()) + " has " + std::to_string(entries[i]->children().size()) +
                         " children");
    }
    if (faults.empty()) return;
    std::string each = need.children > 0 ? ", each with " + std::to_string(need.children) + " children or more" : "";
    fault(who, "its list " + inQuotes(need.text) + " to hold " + std::to_string(need.count) + " objects" + each + ": " +
                   joined(faults));
  }

  // The place is copied now because where_ will have moved on by the time the uses are compared.
  // The object pointer is good for as long as world_ keeps the object.
  void noteUse(const std::string& who, const SceneNeed& need, const Object& object) {
    if (need.shared) sharedUses_.push_back({&object, who, where_});
  }

  void checkSharedUses() {
    for (const Use& use : sharedUses_)
      for (const Use& root : roots_)
        if (isUnder(*use.object, *root.object)) {
          // Brings back the place noted with the use, so that fault() names the part of the type
          // that needs the object.
          where_ = use.where;
          fault(use.who, inQuotes(use.object->name()) + " throughout the scene, and it lies under " +
                             inQuotes(root.object->name()) + ", which " + root.who + " switches off");
        }
    where_.clear();
  }

  // A button is pressed through its collider, so the collider is what a
  // finger must find. One that grows in from nothing (scale 0) is measured
  // at the size it grows to.
  void checkTouchTargets() {
    const PhoneScreen phone;
    // Rounded up to a hundredth, so that the size printed in the fault is itself enough: 0.8712
    // becomes 0.88. The comparison uses the same rounded value.
    float least = std::ceil(minTouchSize(world_.camera(), phone) * 100) / 100;
    for (Component* c : world_.components()) {
      auto* button = dynamic_cast<Button*>(c);
      auto* box = button ? button->object().get<BoxCollider>() : nullptr;
      if (!box) continue;
      Vec2 size = grownSize(*box);
      // The shorter side decides: a collider of 3 x 0.5 is judged as 0.5.
      float side = std::min(size.x, size.y);
      if (side >= least) continue;
      fault("Button on " + inQuotes(button->object().name()),
            "a collider of " + number(least) + " x " + number(least) + " or more, to be " + number(kMinTouchPoints) +
                " points under a finger on a phone " + number(phone.heightPoints) + " points high: it is " +
                number(size.x) + " x " + number(size.y) + " (" +
                number(std::round(pointsOnScreen(side, world_.camera(), phone))) + " points)");
    }
  }

  // Two things that answer a press and move together (children of one
  // parent: a panel, a bar, the level's frame) must not lie one over the
  // middle of the other, where a finger aims: a press meant for the one
  // beneath would reach the one on top. Measured at the sizes they grow to,
  // on or off as the scene starts, since either may be switched on later.
  void checkPressOverlaps() {
    struct Target {
      const Object* object;
      Vec2 centre, half;
      int order;
      float z;
    };
    std::vector<Target> targets;
    for (const BoxCollider* box : world_.colliders()) {
      const Object& o = box->object();
      if (!answersPress(o)) continue;
      const auto* sprite = o.get<Sprite>();
      Vec2 size = grownSize(*box);
      // Without a sprite the order counts as 0, so such a target is ranked by depth against others
      // of order 0.
      targets.push_back({&o, grownCentre(*box), {size.x / 2, size.y / 2}, sprite ? sprite->order : 0, o.position().z});
    }
    // Which of two a press goes to: the higher order, then the nearer, then the later.
    auto above = [](const Target& a, const Target& b) { return a.order != b.order ? a.order > b.order : a.z < b.z; };
    for (size_t i = 0; i < targets.size(); ++i)
      for (size_t j = 0; j < targets.size(); ++j) {
        const Target &under = targets[i], &over = targets[j];
        // Objects without a parent are compared with one another too, as their parents are both
        // null.
        if (i == j || under.object->parent() != over.object->parent()) continue;
        // When neither ranks above the other, the later in the list wins. Of the two ways round
        // that a pair is visited, just one has onTop true, so an overlap is reported once.
        bool onTop = above(over, under) || (!above(under, over) && j > i);
        // Strictly inside: with middles 1 apart on x, a half width of 1.5 covers the middle and a
        // half width of 1 merely touches it.
        bool coversMiddle = std::abs(under.centre.x - over.centre.x) < over.half.x &&
                            std::abs(under.centre.y - over.centre.y) < over.half.y;
        if (!onTop || !coversMiddle) continue;
        findings_.push_back({LintFinding::Severity::Fault,
                             file_ + ": " + inQuotes(over.object->name()) + " covers the middle of " +
                                 inQuotes(under.object->name()) + ", and both answer a press: a press meant for " +
                                 inQuotes(under.object->name()) + " would reach " + inQuotes(over.object->name())});
      }
  }

  // Goes by the type's pointer hook, so this takes in other components that answer a press, not
  // just buttons.
  static bool answersPress(const Object& o) {
    for (const auto& c : o.components())
      if (c->type().hooks.pointer) return true;
    return false;
  }

  // Where the collider's middle is once everything above it has grown in.
  static Vec2 grownCentre(const BoxCollider& box) {
    // Carries the point from each object's space into its parent's: scale, then rotate, then move,
    // in that order. An offset of (1, 0) on a root at (5, 0) with scale 0 ends at (6, 0), since a
    // scale of 0 counts as 1.
    Vec2 p{box.offset.x, box.offset.y};
    for (const Object* o = &box.object(); o; o = o->parent()) {
      Vec3 s = o->localScale();
      p = rotate({p.x * (s.x == 0 ? 1 : s.x), p.y * (s.y == 0 ? 1 : s.y)}, o->localRotation());
      Vec3 at = o->localPosition();
      p = {p.x + at.x, p.y + at.y};
    }
    return p;
  }

  // Multiplies the scales up to the root, taking 0 as 1 and ignoring sign, as a mirrored object is
  // no smaller. A width of 2 with its own scale 0 under a parent scaled -0.5 gives 1.
  static Vec2 grownSize(const BoxCollider& box) {
    Vec2 size{std::abs(box.size.x), std::abs(box.size.y)};
    for (const Object* o = &box.object(); o; o = o->parent()) {
      Vec3 s = o->localScale();
      size.x *= s.x == 0 ? 1 : std::abs(s.x);
      size.y *= s.y == 0 ? 1 : std::abs(s.y);
    }
    return size;
  }

  // Writes the range by its two ends, such as "Star1".."Star3".
  static std::string family(const SceneNeed& need) {
    return inQuotes(need.text + std::to_string(need.from)) + ".." + inQuotes(need.text + std::to_string(need.to));
  }

  // Serves both lists: for a shared use it is the object needed, for a root the object switched
  // off, with the place left empty.
  struct Use {
    const Object* object;
    std::string who;    // the type (on its object) that needs it or switches it off
    std::string where;  // what in the type needs it
  };

  std::string file_;
  std::string where_;  // what in the type has the need being checked
  // References into this map are handed out by merged(); a std::map keeps them valid while other
  // types are added.
  std::map<const TypeInfo*, std::vector<SceneNeed>> merged_;
  // Owns the objects that the noted uses and roots point to.
  World world_;
  std::vector<LintFinding> findings_;
  std::vector<Use> sharedUses_, roots_;
};

}  // namespace

std::vector<LintFinding> lintScene(const std::filesystem::path& file) { return SceneLinter(file).run(); }

}  // namespace eng::assets
