/*
 * Turns scene JSON into a function that builds the scene in a world. The file and the parts it
 * includes are laid out as one flat list, parents before children; names and paths are then
 * indexed, and objects and components are checked against that index and the type registry. A
 * single fault refuses the whole scene, and the build step relies on this: it reads values without
 * checking them again. The flat list points into the parsed documents, so both are kept together
 * and shared with the returned function. The sprite listing uses the same checked layout without
 * building a world.
 */
#include "engine/assets/scene_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/assets/scene_parts.hpp"
#include "engine/json/bounded_read.hpp"
#include "engine/platform/asset_files.hpp"
#include "engine/ui/button.hpp"

namespace eng::assets {

using nlohmann::json;

namespace {

// Collects faults with where they were found.
struct Checker {
  // The path put in front of each fault. Faults are gathered instead of ending the check, so one
  // run can report many.
  std::string file;
  std::vector<std::string> faults;
  void fault(const std::string& where, const std::string& what) { faults.push_back(file + ": " + where + ": " + what); }
};

// Both bounds are included, so equal bounds ask for an exact length.
bool isVec(const json& v, size_t lo, size_t hi) {
  if (!v.is_array() || v.size() < lo || v.size() > hi) return false;
  for (auto& e : v)
    if (!e.is_number()) return false;
  return true;
}

// The numbers a field may hold. Every number of a scene stays within
// ±kMaxMagnitude; these fields are held tighter, since the backend's work
// grows with them.
struct Range {
  // The defaults are the general limit, so an empty Range means "no tighter than any other
  // number".
  double lo = -kMaxMagnitude, hi = kMaxMagnitude;
};
struct FieldRange {
  const char* type;
  const char* field;
  Range range;
};
// Type and field are matched by their spelling in the scene file. A row whose names no longer
// match has no effect, and the field falls back to the general limit.
constexpr FieldRange kFieldRanges[] = {
    {"ParticleEffect", "count", {0, kMaxParticles}},
    {"ParticleEffect", "lifetime", {kMinParticleLifetime, kMaxParticleSeconds}},
    {"ParticleEffect", "duration", {0, kMaxParticleSeconds}},
    {"ParticleEffect", "radius", {0, kMaxParticleRadius}},
};

Range rangeOf(const std::string& type, const std::string& field) {
  for (const FieldRange& r : kFieldRanges)
    if (type == r.type && field == r.field) return r.range;
  return {};
}

std::string shortNumber(double d) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", d);
  return text;
}

// Faults a number (or each number of an array of numbers) outside `range`;
// values of the wrong kind are left to the type check.
void checkRange(const json& v, Range range, const std::string& where, Checker& check) {
  // A value that is not a number counts as inside. In [1, "a"] the text passes here and is left
  // for checkValue() to report, so one mistake does not give two faults.
  auto inside = [&](const json& n) {
    if (!n.is_number()) return true;
    double d = n.get<double>();
    return std::isfinite(d) && d >= range.lo && d <= range.hi;
  };
  // An empty array passes, as all_of is true when there is nothing to test.
  bool ok = v.is_array() ? std::all_of(v.begin(), v.end(), inside) : inside(v);
  if (!ok)
    check.fault(where, "a number out of range: " + v.dump() + " (each number from " + shortNumber(range.lo) + " to " +
                           shortNumber(range.hi) + ")");
}

std::string describeObject(const std::string& path) { return "object \"" + path + "\""; }

// The names by which a reference can reach an object: its name and its path.
struct Names {
  // The index is a position in the flat list, and build() keeps its objects in the same order.
  std::unordered_map<std::string, int> byName, byPath;  // to creation index
  bool has(const std::string& ref) const { return byName.count(ref) || byPath.count(ref); }
  // A path is preferred to a name. With "Menu/Panel" at index 1 and a root "Panel" at index 5,
  // "Panel" gives 5, though the name was first seen at 1. A reference that has() refuses would
  // make byName.at() throw, so check first.
  int at(const std::string& ref) const {
    auto p = byPath.find(ref);
    return p != byPath.end() ? p->second : byName.at(ref);
  }
};

struct Flat {
  // Points into a document owned by Layout and is good only as long as that document stays in
  // place.
  const json* node;
  std::string path;
  int parent;          // index into the flat list, -1 for a root
  std::string origin;  // the chain of parts it came from, "" for the scene's own objects
};

// Reads a scene or part file into `doc`: its objects, or null with `fault`
// set. Its text is taken from `bytesLeft`, what the scene may still read.
const json* readObjects(const std::filesystem::path& file, json& doc, std::string& fault, size_t& bytesLeft) {
  std::string text;
  if (std::string error = assetFiles().read(file, text); !error.empty()) {
    fault = "the file " + error;
    return nullptr;
  }
  // Tested before parsing, so text past the limit costs no parsing time or memory.
  if (text.size() > bytesLeft) {
    fault = "the scene's text, with each part counted every time it is included, is more than " +
            std::to_string(kMaxSceneBytes) + " bytes";
    bytesLeft = 0;
    return nullptr;
  }
  bytesLeft -= text.size();
  ParsedJson parsed = parseJson(text);
  // The pointer returned leads into this document, so the caller must keep it alive and unmoved
  // for as long as the objects are used.
  doc = std::move(parsed.doc);
  if (!parsed.error.empty())
    fault = "the file " + parsed.error + (parsed.detail.empty() ? "" : " (" + parsed.detail + ")");
  else if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
    fault = "a scene or part file is a JSON object with an \"objects\" array";
  else
    return &doc["objects"];
  return nullptr;
}

// A scene's objects, flat in creation order, and the files they were read from.
// (The exception check reports the implicit noexcept members of any struct
// that holds a nlohmann::json, through the library's own code.)
struct Layout {  // NOLINT(bugprone-exception-escape)
  json scene;
  // Held by pointer so that a document keeps its address when the vector grows; flat entries
  // already point inside.
  std::vector<std::unique_ptr<json>> parts;
  std::vector<Flat> flat;
};

// Lays the scene's objects out flat, with every included part read in where
// its include stands.
class Assembler {
 public:
  // The scene's own name is the first entry of the include chain, so a part that includes the
  // scene itself is found to be a cycle.
  Assembler(Layout& layout, std::filesystem::path folder, std::string sceneName, Checker& check, size_t bytesLeft)
      : flat_(layout.flat),
        parts_(layout.parts),
        folder_(std::move(folder)),
        check_(check),
        including_{std::move(sceneName)},
        bytesLeft_(bytesLeft) {}

  // `depth` is how many objects stand above this list (0 for the scene's roots).
  void objects(const json& list, int parent, const std::string& listWhere, const std::string& origin, int depth = 0) {
    // Each object is appended before its children, so a parent's index is lower than theirs. Later
    // passes depend on this order.
    for (size_t i = 0; i < list.size() && !overBounds_; ++i) {
      const json& node = list[i];
      std::string where = listWhere + "[" + std::to_string(i) + "]";
      if (!node.is_object()) {
        check_.fault(origin + where, "an object must be a JSON object");
        continue;
      }
      // The include entry gets no place of its own in the list; the part's objects stand under the
      // same parent and at the same depth.
      if (node.contains("include")) {
        include(node, parent, origin + where, origin, depth);
        continue;
      }
      if (!node.contains("name") || !node["name"].is_string() || node["name"].get<std::string>().empty()) {
        check_.fault(origin + where, "field \"name\": expected a non-empty string");
        continue;
      }
      // The path is the parent's path and the name, such as "Panel/Bar"; a root's path is its name
      // alone.
      std::string path = (parent < 0 ? "" : flat_[size_t(parent)].path + "/") + node["name"].get<std::string>();
      if (!withinBounds(node, origin + describeObject(path))) return;
      flat_.push_back({&node, path, parent, origin});
      // Kept as an index, not a reference, because the recursion below appends to flat_ and may
      // move its elements.
      int self = int(flat_.size()) - 1;
      // Roots are at depth 0. Were the limit 3, objects could stand at depths 0, 1 and 2, and one
      // at depth 2 with children would be refused, as 2 + 1 reaches 3. An empty list is accepted
      // at any depth.
      if (node.contains("children")) {
        if (!node["children"].is_array())
          check_.fault(origin + describeObject(path), "field \"children\": expected an array");
        else if (depth + 1 >= kMaxObjectDepth && !node["children"].empty())
          check_.fault(origin + describeObject(path),
                       "field \"children\": objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        else
          objects(node["children"], self, describeObject(path) + ": children", origin, depth + 1);
      }
    }
  }

 private:
  void include(const json& entry, int parent, const std::string& where, const std::string& origin, int depth) {
    // A stray key is reported but the part is still read, so that faults inside it come out in the
    // same run.
    for (auto& [key, value] : entry.items())
      if (key != "include" && key != "overrides")
        check_.fault(where, "field \"" + key + "\": an include takes only \"include\" and \"overrides\"");
    if (!entry["include"].is_string()) return check_.fault(where, "field \"include\": expected the path of a part");
    std::string name = entry["include"];
    if (std::string why = whyNotAPathInside(name); !why.empty())
      return check_.fault(where, "part \"" + name + "\": " + why);
    // Different spellings of one path must compare equal in the cycle test: "parts/./bar" becomes
    // "parts/bar".
    name = std::filesystem::path(name).lexically_normal().generic_string();
    if (std::find(including_.begin(), including_.end(), name) != including_.end())
      return check_.fault(where, "part \"" + name + "\" includes itself: " + chain(name));
    // The chain also holds the scene, so its size is one more than the number of parts open. Were
    // the limit 2, a scene with two parts open has size 3 and a third part is refused.
    if (int(including_.size()) > kMaxPartDepth)
      return check_.fault(where, "part \"" + name + "\": parts nest deeper than " + std::to_string(kMaxPartDepth) +
                                     " levels: " + chain(name));
    std::string file = name + ".json";  // in the scenes folder, beside the scene file
    // Each inclusion parses its own copy, since overrides change the document and two inclusions
    // of one part may override it differently.
    auto& doc = *parts_.emplace_back(std::make_unique<json>());
    std::string fault;
    const json* list = readObjects(folder_ / file, doc, fault, bytesLeft_);
    if (bytesLeft_ == 0) overBounds_ = true;
    if (!list) return check_.fault(where, "part \"" + name + "\" (" + file + "): " + fault);
    // Overrides go in before the objects are laid out, so the overridden objects are what gets
    // counted, checked and built.
    json& objectsOfPart = doc["objects"];
    if (entry.contains("overrides"))
      for (const std::string& f : applyOverrides(objectsOfPart, entry["overrides"]))
        check_.fault(where, "part \"" + name + "\": " + f);
    // The name is on the chain only while the part's own objects are read. The same part may
    // therefore stand twice side by side without being taken for a cycle.
    including_.push_back(name);
    objects(objectsOfPart, parent, "objects", origin + "in " + file + ": ", depth);
    including_.pop_back();
  }

  // A part included many times over, in parts included many times over,
  // multiplies: the scene is refused as soon as it grows past its bounds,
  // before it takes the time and memory of everything it would expand to.
  bool withinBounds(const json& node, const std::string& where) {
    // Components that are not an array count as none here; checkObject() reports the wrong kind.
    const json* components = node.contains("components") ? &node["components"] : nullptr;
    size_t more = components && components->is_array() ? components->size() : 0;
    std::string past;
    if (flat_.size() + 1 > size_t(kMaxSceneObjects))
      past = std::to_string(kMaxSceneObjects) + " objects";
    else if (componentCount_ + more > size_t(kMaxSceneComponents))
      past = std::to_string(kMaxSceneComponents) + " components";
    if (past.empty()) {
      // Counted only once the object is accepted, together with its whole component list.
      componentCount_ += more;
      return true;
    }
    check_.fault(where, "the scene, its parts included, has more than " + past);
    overBounds_ = true;
    return false;
  }

  // Makes the route readable in a fault: Level1, parts/a and parts/b open with parts/a next gives
  // "Level1 -> parts/a -> parts/b -> parts/a".
  std::string chain(const std::string& next) const {
    std::string text;
    for (const std::string& n : including_) text += n + " -> ";
    return text + next;
  }

  std::vector<Flat>& flat_;
  std::vector<std::unique_ptr<json>>& parts_;
  // The starting folder for a part's path even when another part includes it: such a path is not
  // relative to the including part.
  std::filesystem::path folder_;
  Checker& check_;
  std::vector<std::string> including_;  // the scene, then each part being read, outermost first
  size_t bytesLeft_;                    // of kMaxSceneBytes
  size_t componentCount_ = 0;
  bool overBounds_ = false;  // nothing more is read once it is
};

// Checks only the kind of a value. Sizes are left to checkRange(), and references need the name
// index to be complete by now.
void checkValue(const json& v, FieldKind kind, const Names& names, const std::string& where, Checker& check) {
  auto bad = [&](const char* expected) { check.fault(where, std::string("expected ") + expected); };
  switch (kind) {
    case FieldKind::Bool:
      if (!v.is_boolean()) bad("true or false");
      break;
    case FieldKind::Int:
      // A number written with a fraction part, such as 3.0, is parsed as floating point and
      // refused here.
      if (!v.is_number_integer()) bad("an integer");
      break;
    case FieldKind::Float:
      if (!v.is_number()) bad("a number");
      break;
    case FieldKind::String:
      if (!v.is_string()) bad("a string");
      break;
    case FieldKind::Vec2:
      if (!isVec(v, 2, 2)) bad("[x, y]");
      break;
    case FieldKind::Vec3:
      if (!isVec(v, 2, 3)) bad("[x, y] or [x, y, z]");
      break;
    case FieldKind::Color:
      if (!isVec(v, 3, 4)) bad("[r, g, b] or [r, g, b, a]");
      break;
    case FieldKind::ObjectRef:
      // Null is a valid reference that points to nothing, and it is accepted inside lists as well.
      if (v.is_null()) break;
      if (!v.is_string())
        bad("the name of an object, or null");
      else if (!names.has(v.get<std::string>()))
        check.fault(where, "no object named \"" + v.get<std::string>() + "\" in this scene");
      break;
    case FieldKind::ObjectRefList:
      if (!v.is_array()) {
        bad("an array of object names");
        break;
      }
      for (size_t i = 0; i < v.size(); ++i)
        checkValue(v[i], FieldKind::ObjectRef, names, where + "[" + std::to_string(i) + "]", check);
      break;
  }
}

void checkComponent(const json& c, const std::string& where, const Names& names, Checker& check) {
  if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
    check.fault(where, "a component needs a \"type\" string");
    return;
  }
  std::string type = c["type"];
  const TypeInfo* info = Registry::global().find(type);
  // A registered type without a make function cannot be created from a file, so it is reported
  // like one that is not registered.
  if (!info || !info->make) {
    check.fault(where, "unknown component type \"" + type + "\"");
    return;
  }
  for (auto& [key, value] : c.items()) {
    if (key == "type") continue;
    std::string at = where + " (" + type + "): field \"" + key + "\"";
    // Belongs to the component in general, not to the fields of its type, so it is handled before
    // the field lookup.
    if (key == "enabled") {
      if (!value.is_boolean()) check.fault(at, "expected true or false");
      continue;
    }
    // The argument can hold one of several kinds, which no single FieldKind describes, so it has a
    // check of its own.
    if (type == "Button" && key == "arg") {
      if (!value.is_number_integer() && !value.is_boolean() && !value.is_string())
        check.fault(at, "expected an integer, true/false or a text");
      checkRange(value, {}, at, check);
      continue;
    }
    const Field* field = info->field(key);
    if (!field) {
      check.fault(at, "no such field");
      continue;
    }
    // The two checks complement each other: a wrong kind is faulted here, and the range check then
    // speaks up only for numbers.
    checkValue(value, field->kind, names, at, check);
    checkRange(value, rangeOf(type, key), at, check);
    if (type == "Sprite" && key == "resource" && value.is_string() && !value.get_ref<const std::string&>().empty())
      if (std::string why = whyNotAPathInside(value.get<std::string>()); !why.empty()) check.fault(at, why);
  }
}

void checkObject(const Flat& f, const Names& names, Checker& check) {
  const json& n = *f.node;
  std::string where = f.origin + describeObject(f.path);
  // Other keys are faulted, so a misspelt "postion" is reported instead of being silently ignored.
  // The name and the children were already checked while the layout was made.
  static const char* known[] = {"name", "tag", "active", "position", "rotation", "scale", "components", "children"};
  for (auto& [key, value] : n.items()) {
    if (std::find(std::begin(known), std::end(known), key) == std::end(known))
      check.fault(where, "field \"" + key + "\": no such field");
  }
  if (n.contains("tag") && !n["tag"].is_string()) check.fault(where, "field \"tag\": expected a string");
  if (n.contains("active") && !n["active"].is_boolean()) check.fault(where, "field \"active\": expected true or false");
  if (n.contains("position") && !isVec(n["position"], 2, 3))
    check.fault(where, "field \"position\": expected [x, y] or [x, y, z]");
  if (n.contains("rotation") && !n["rotation"].is_number())
    check.fault(where, "field \"rotation\": expected a number of degrees");
  if (n.contains("scale") && !isVec(n["scale"], 2, 3))
    check.fault(where, "field \"scale\": expected [x, y] or [x, y, z]");
  // The same fields were tested for shape above; this adds the general limit on size.
  for (const char* field : {"position", "rotation", "scale"})
    if (n.contains(field)) checkRange(n[field], {}, where + ": field \"" + field + "\"", check);
  if (!n.contains("components")) return;
  if (!n["components"].is_array()) {
    check.fault(where, "field \"components\": expected an array");
    return;
  }
  for (size_t i = 0; i < n["components"].size(); ++i)
    checkComponent(n["components"][i], where + ": components[" + std::to_string(i) + "]", names, check);
}

Vec3 vec3(const json& v, float z = 0) {
  return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : z};
}

// Relies on a checked value: `at` must point to storage of the type that `kind` names, and a
// reference must be known to `names`.
void assign(void* at, FieldKind kind, const json& v, const std::vector<Object*>& made, const Names& names) {
  auto ref = [&](const json& r) {
    return r.is_null() ? Ref<Object>() : Ref<Object>(made[size_t(names.at(r.get<std::string>()))]);
  };
  switch (kind) {
    case FieldKind::Bool: *static_cast<bool*>(at) = v.get<bool>(); break;
    case FieldKind::Int: *static_cast<int*>(at) = v.get<int>(); break;
    case FieldKind::Float: *static_cast<float*>(at) = v.get<float>(); break;
    case FieldKind::String: *static_cast<std::string*>(at) = v.get<std::string>(); break;
    case FieldKind::Vec2: *static_cast<Vec2*>(at) = {v[0].get<float>(), v[1].get<float>()}; break;
    case FieldKind::Vec3: *static_cast<Vec3*>(at) = vec3(v); break;
    case FieldKind::Color:
      *static_cast<Color*>(at) = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                                  v.size() > 3 ? v[3].get<float>() : 1.0f};
      break;
    case FieldKind::ObjectRef: *static_cast<Ref<Object>*>(at) = ref(v); break;
    case FieldKind::ObjectRefList: {
      auto& list = *static_cast<std::vector<Ref<Object>>*>(at);
      // The file's list replaces whatever entries the component started with.
      list.clear();
      for (auto& r : v) list.push_back(ref(r));
      break;
    }
  }
}

// Builds a checked scene. Objects first, inactive ones included, then the
// components, whose fields may refer to any object of the file; an object's
// active flag is applied last, so that every hook sees a whole scene.
void build(World& world, const std::vector<Flat>& flat, const Names& names) {
  // Entry i is the object made for flat entry i, which lets the indexes held by Names and by
  // Flat::parent be used here directly.
  std::vector<Object*> made;
  made.reserve(flat.size());
  for (const Flat& f : flat) {
    const json& n = *f.node;
    // The parent already exists, because the flat list puts it before its children.
    Object& o = world.create(n["name"], f.parent < 0 ? nullptr : made[size_t(f.parent)]);
    o.setActive(false);
    if (n.contains("tag")) o.setTag(n["tag"]);
    if (n.contains("position")) o.setLocalPosition(vec3(n["position"]));
    if (n.contains("rotation")) o.setLocalRotation(n["rotation"].get<float>());
    if (n.contains("scale")) o.setLocalScale(vec3(n["scale"], 1));
    made.push_back(&o);
  }
  // A second pass, because a reference may name an object that stands later in the file.
  for (size_t i = 0; i < flat.size(); ++i) {
    const json& n = *flat[i].node;
    if (!n.contains("components")) continue;
    for (auto& c : n["components"]) {
      // Dereferenced without a test: checkComponent() has refused types that the registry does not
      // know.
      const TypeInfo& info = *Registry::global().find(c["type"].get<std::string>());
      Component* comp = made[i]->add(info);
      for (auto& [key, value] : c.items()) {
        if (key == "type") continue;
        if (key == "enabled") {
          comp->setEnabled(value.get<bool>());
          continue;
        }
        if (key == "arg") {
          auto& arg = static_cast<Button*>(comp)->arg;
          if (value.is_boolean())
            arg = value.get<bool>();
          else if (value.is_string())
            arg = value.get<std::string>();
          else
            arg = value.get<int>();
          continue;
        }
        const Field* field = info.field(key);
        assign(field->address(*comp), field->kind, value, made, names);
      }
    }
  }
  // Goes in creation order, so a parent gets its flag before its children. An object that does not
  // state "active" is switched on.
  for (size_t i = 0; i < flat.size(); ++i) {
    const json& n = *flat[i].node;
    made[i]->setActive(!n.contains("active") || n["active"].get<bool>());
  }
}

}  // namespace

namespace {

// A scene file read, its parts included, and checked whole: null after
// logging every fault found.
struct Checked {
  // Shared, so that copies of the build function use one layout instead of each copying the
  // documents.
  std::shared_ptr<Layout> layout;
  std::shared_ptr<Names> names;
};

Checked readChecked(const std::filesystem::path& file, Log& log) {
  Checker check{file.string(), {}};
  auto layout = std::make_shared<Layout>();
  std::string fault;
  // One allowance covers the scene and its parts; what the scene file leaves over is handed to the
  // Assembler.
  size_t bytesLeft = kMaxSceneBytes;
  const json* objects = readObjects(file, layout->scene, fault, bytesLeft);
  if (!objects) {
    log.error(file.string() + ": " + fault);
    return {};
  }
  Assembler(*layout, file.parent_path(), file.stem().string(), check, bytesLeft).objects(*objects, -1, "objects", "");
  const std::vector<Flat>& flat = layout->flat;
  auto names = std::make_shared<Names>();
  for (size_t i = 0; i < flat.size(); ++i) {
    const Flat& f = flat[i];
    names->byName.emplace((*f.node)["name"].get<std::string>(), int(i));  // the first of a name wins
    // Objects may share a name but not a path, so two children of one parent with the same name
    // are a fault.
    if (!names->byPath.emplace(f.path, int(i)).second)
      check.fault(f.origin + describeObject(f.path), "two objects have this same path");
  }
  // Runs after the whole index is filled, so that a reference to a later object is not taken for a
  // missing one.
  for (const Flat& f : flat) checkObject(f, *names, check);
  if (!check.faults.empty()) {
    for (auto& fault : check.faults) log.error(fault);
    return {};
  }
  return {layout, names};
}

}  // namespace

World::SceneBuild readScene(const std::filesystem::path& file, Log& log) {
  Checked scene = readChecked(file, log);
  if (!scene.layout) return {};
  // The function owns a share of the layout and the names, so it can run after this call has
  // returned. Building only reads them.
  return [layout = scene.layout, names = scene.names](World& world) { build(world, layout->flat, *names); };
}

// Any component with a "resource" is a sprite or made from one (an image).
std::vector<SceneSprite> readSceneSprites(const std::filesystem::path& file, Log& log) {
  Checked scene = readChecked(file, log);
  std::vector<SceneSprite> sprites;
  if (!scene.layout) return sprites;
  const std::vector<Flat>& flat = scene.layout->flat;
  // The product of scales from the root down to each object, without signs. A parent's entry is
  // ready when its child needs it because parents come first: -2 under a parent of 0.5 gives 1.
  std::vector<Vec2> scales(flat.size());
  for (size_t i = 0; i < flat.size(); ++i) {
    const json& n = *flat[i].node;
    Vec3 own = n.contains("scale") ? vec3(n["scale"], 1) : Vec3{1, 1, 1};
    Vec2 parent = flat[i].parent < 0 ? Vec2{1, 1} : scales[size_t(flat[i].parent)];
    scales[i] = {std::abs(own.x) * parent.x, std::abs(own.y) * parent.y};
    if (!n.contains("components")) continue;
    for (const json& c : n["components"]) {
      if (!c.contains("resource") || !c["resource"].is_string() || c["resource"].get_ref<const std::string&>().empty())
        continue;
      SceneSprite sprite{c["resource"].get<std::string>(), {}, scales[i], c.value("tiled", false)};
      // Without a "size" in the file, the sprite's size stays as it was initialised above.
      if (c.contains("size")) sprite.size = {c["size"][0].get<float>(), c["size"][1].get<float>()};
      sprites.push_back(std::move(sprite));
    }
  }
  return sprites;
}

World::SceneSource sceneFolder(std::filesystem::path folder) {
  // The file is read anew on each call: "menu" leads to menu.json in this folder, and faults go to
  // the log of the world that asked.
  return [folder = std::move(folder)](World& world, const std::string& name) {
    return readScene(folder / (name + ".json"), world.log());
  };
}

std::vector<std::string> readSceneList(const std::filesystem::path& file, Log& log) {
  std::vector<std::string> names;
  std::string text;
  if (std::string error = assetFiles().read(file, text); !error.empty()) {
    log.error(file.string() + ": the scene list " + error);
    return names;
  }
  ParsedJson parsed = parseJson(text);
  if (!parsed.error.empty()) {
    log.error(file.string() + ": the scene list " + parsed.error);
    return names;
  }
  const json& doc = parsed.doc;
  if (!doc.is_array()) {
    log.error(file.string() + ": expected a JSON array of scene names");
    return names;
  }
  // Unlike a scene, the list is not refused as a whole: an entry that is not a text is logged and
  // left out, and the others keep their order.
  for (size_t i = 0; i < doc.size(); ++i) {
    if (doc[i].is_string())
      names.push_back(doc[i]);
    else
      log.error(file.string() + ": entry " + std::to_string(i) + ": expected a scene name");
  }
  return names;
}

}  // namespace eng::assets
