/*
 * Checks asset paths and writes an include's overrides straight into a part's JSON. applyOverrides
 * hands each key to an Overrider, which finds the object with objectAt and then sets its fields or
 * those of one of its components. Faults are collected while the remaining overrides still go in,
 * so the caller has to discard the part if any come back. Values are copied without a check of
 * their kind, which is left to the scene reader's checks afterwards.
 */
#include "engine/assets/scene_parts.hpp"

#include <filesystem>

namespace eng::assets {

using nlohmann::json;

std::string whyNotAPathInside(std::string_view name) {
  std::filesystem::path path(name);
  if (name.empty()) return "expected a non-empty path";
  if (path.has_root_path()) return "the path is relative to its assets folder, not absolute";
  // Whole steps are compared, so "a..b" passes, while "parts/../x" is refused even though it would
  // end up inside the folder.
  for (const auto& step : path)
    if (step == "..") return "the path may not climb out of its assets folder with \"..\"";
  return "";
}

namespace {

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The part's own object at `path`, or null: each step is the name of an
// object in the list the step before reached.
json* objectAt(json& objects, std::string_view path) {
  // For "Panel/Close" the first round finds Panel in the top list and moves to its children, and
  // the second finds Close there. An empty path finds nothing, and among equal names the first
  // wins.
  json* list = &objects;
  json* found = nullptr;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    found = nullptr;
    if (!list || !list->is_array()) return nullptr;
    for (json& o : *list)
      if (o.is_object() && o.contains("name") && o["name"].is_string() &&
          o["name"].get_ref<const std::string&>() == step) {
        found = &o;
        break;
      }
    if (!found) return nullptr;
    // An object without children leaves the list null, which fails the lookup if another step
    // follows.
    list = found->contains("children") ? &(*found)["children"] : nullptr;
  }
  return found;
}

class Overrider {
 public:
  std::vector<std::string> faults;

  void apply(json& objects, const std::string& key, const json& fields) {
    json* object = objectAt(objects, key);
    if (!object) return fault(key, "the part has no object " + inQuotes(key));
    if (!fields.is_object()) return fault(key, "expected an object of fields to set");
    // A field the object already has comes before a component type of the same name. A bad field
    // does not stop the ones after it.
    for (auto& [field, value] : fields.items()) {
      if (field == "name" || field == "children" || field == "components")
        fault(key, "field " + inQuotes(field) + " cannot be overridden");
      else if (object->contains(field))
        (*object)[field] = value;
      else
        overrideComponent(*object, key, field, value);
    }
  }

 private:
  void fault(const std::string& key, const std::string& what) {
    faults.push_back("override " + inQuotes(key) + ": " + what);
  }

  void overrideComponent(json& object, const std::string& key, const std::string& type, const json& fields) {
    json* component = nullptr;
    // Matches are counted to the end rather than stopping at the first, because two components of
    // one type make the override ambiguous.
    int matches = 0;
    if (object.contains("components") && object["components"].is_array())
      for (json& c : object["components"])
        if (c.is_object() && c.contains("type") && c["type"] == type) {
          component = &c;
          ++matches;
        }
    if (matches == 0) return fault(key, "the part's object has no field or component " + inQuotes(type));
    if (matches > 1)
      return fault(key, "the part's object has " + std::to_string(matches) + " " + inQuotes(type) +
                            " components, and an override cannot tell them apart");
    if (!fields.is_object()) return fault(key, inQuotes(type) + ": expected an object of fields to set");
    for (auto& [field, value] : fields.items()) {
      if (field == "type")
        fault(key, inQuotes(type) + ": a component's type cannot be overridden");
      else if (!component->contains(field))
        fault(key, inQuotes(type) + ": the part's component has no field " + inQuotes(field) + " to override");
      else
        (*component)[field] = value;
    }
  }
};

}  // namespace

std::vector<std::string> applyOverrides(json& partObjects, const json& overrides) {
  Overrider overrider;
  if (!overrides.is_object()) {
    overrider.faults.push_back("field \"overrides\": expected an object, by the path of the part's object");
    return overrider.faults;
  }
  for (auto& [key, fields] : overrides.items()) overrider.apply(partObjects, key, fields);
  return overrider.faults;
}

}  // namespace eng::assets
