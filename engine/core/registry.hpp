#pragma once
// The component registry: for every component type, its name, a factory, the
// fields a scene file may set and the public operations that buttons,
// delayed calls and session scripts may call by name. One table serves all.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/math/math.hpp"
#include "engine/core/ref.hpp"

namespace eng {

class Component;
class Object;

// The argument of a call by name: none, an integer, a boolean, a float or a
// text (a reward id, say).
using Arg = std::variant<std::monostate, int, bool, float, std::string>;
enum class ArgKind { None, Int, Bool, Float, Text };

struct Operation {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const Arg&)> call;
};

enum class FieldKind { Bool, Int, Float, String, Vec2, Vec3, Color, ObjectRef, ObjectRefList };

struct Field {
  std::string name;
  FieldKind kind;
  std::function<void*(Component&)> address;  // points at a value of `kind`'s C++ type
};

// What a component type needs of every scene that carries it, for the scene
// linter: names it looks up (an object, a numbered family: "Hit" 1..5 is
// "Hit1" ... "Hit5", a tag), and the contract its code relies on (counts,
// list lengths, button numbers, starting opacities, the roots it switches
// off). An optional family may have gaps. A shared need must not lie under
// a root that a type of the scene switches off. A need may say what in the
// type uses it (a level's step), for the linter's fault to name.
struct SceneNeed {
  enum class Kind {
    Object,          // an object named `text`
    Family,          // every member of `text` from..to
    OptionalFamily,  // some member of `text` from..to
    Tag,             // some object tagged `text`
    TagCount,        // exactly `count` objects tagged `text`
    VisibleFamily,   // every member of `text` from..to, its sprite starting above opacity 0
    Field,           // the object-reference field `text` is set
    List,            // the list field `text` holds `count` objects, each with `children` children or more
    Children,        // the object-reference field `text` is set to an object with `children` children or more
    ButtonNumbers,   // the buttons bound to this type's operation `text` pass from..to, each once
    SwitchesOff,     // the type deactivates what its field `text` refers to
    Operation,       // the type has an operation `text` of its own: its code calls it by name
  } kind;
  std::string text;
  int from = 0, to = 0;
  int count = 0, children = 0;
  bool shared = false;
  std::string usedIn{};  // what in the type needs it, "step ClothIn"; empty for the type as a whole

  // The same need, whoever in the type has it.
  bool sameAs(const SceneNeed& o) const {
    return kind == o.kind && text == o.text && from == o.from && to == o.to && count == o.count &&
           children == o.children && shared == o.shared;
  }
};

// Which of a component's per-frame, per-contact and pointer hooks its type
// overrides: the world calls none that no type overrides. Unknown types call
// them all. A type with pointer hooks answers a press (a button, a drag).
struct Hooks {
  bool update = true;
  bool contacts = true;
  bool pointer = true;
};

struct TypeInfo {
  std::string name;
  Hooks hooks;
  std::vector<SceneNeed> needs;
  std::function<std::unique_ptr<Component>()> make;  // empty for abstract or test-only types
  std::vector<Field> fields;
  std::vector<Operation> operations;

  const Field* field(std::string_view n) const;
  const Operation* operation(std::string_view n) const;
};

template <class M>
constexpr FieldKind fieldKindOf();
template <>
constexpr FieldKind fieldKindOf<bool>() {
  return FieldKind::Bool;
}
template <>
constexpr FieldKind fieldKindOf<int>() {
  return FieldKind::Int;
}
template <>
constexpr FieldKind fieldKindOf<float>() {
  return FieldKind::Float;
}
template <>
constexpr FieldKind fieldKindOf<std::string>() {
  return FieldKind::String;
}
template <>
constexpr FieldKind fieldKindOf<Vec2>() {
  return FieldKind::Vec2;
}
template <>
constexpr FieldKind fieldKindOf<Vec3>() {
  return FieldKind::Vec3;
}
template <>
constexpr FieldKind fieldKindOf<Color>() {
  return FieldKind::Color;
}
template <>
constexpr FieldKind fieldKindOf<Ref<Object>>() {
  return FieldKind::ObjectRef;
}
template <>
constexpr FieldKind fieldKindOf<std::vector<Ref<Object>>>() {
  return FieldKind::ObjectRefList;
}

// Fluent description of one component type T.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // B is T or a base of T, so derived types can list inherited fields.
  template <class M, class B>
  requires std::is_base_of_v<B, T> TypeBuilder& field(std::string name, M B::*member) {
    info_.fields.push_back(
        {std::move(name), fieldKindOf<M>(), [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); }});
    return *this;
  }
  // What the type looks up by name in its scene (checked by the linter).
  TypeBuilder& needs(std::initializer_list<const char*> names) {
    for (const char* n : names) need({SceneNeed::Kind::Object, n});
    return *this;
  }
  TypeBuilder& needsFamily(std::string prefix, int from, int to) {
    return need({SceneNeed::Kind::Family, std::move(prefix), from, to});
  }
  TypeBuilder& mayUseFamily(std::string prefix, int from, int to) {
    return need({SceneNeed::Kind::OptionalFamily, std::move(prefix), from, to});
  }
  TypeBuilder& needsTag(std::string tag) { return need({SceneNeed::Kind::Tag, std::move(tag)}); }

  // The contract of the type's code with its scenes (checked by the linter).
  // The value check misreads a name moved into a designated initializer in a
  // template as one only read.
  // NOLINTBEGIN(performance-unnecessary-value-param)
  TypeBuilder& needsExactly(int count, std::string tag) {
    return need({.kind = SceneNeed::Kind::TagCount, .text = std::move(tag), .count = count});
  }
  TypeBuilder& needsVisibleFamily(std::string prefix, int from, int to) {
    return need({SceneNeed::Kind::VisibleFamily, std::move(prefix), from, to});
  }
  TypeBuilder& needsList(std::string field, int entries, int childrenEach = 0) {
    return need({.kind = SceneNeed::Kind::List, .text = std::move(field), .count = entries, .children = childrenEach});
  }
  TypeBuilder& needsChildren(std::string field, int children) {
    return need({.kind = SceneNeed::Kind::Children, .text = std::move(field), .children = children});
  }
  TypeBuilder& needsButtonNumbers(std::string operation, int from, int to) {
    return need({SceneNeed::Kind::ButtonNumbers, std::move(operation), from, to});
  }
  TypeBuilder& switchesOff(std::string field) { return need({SceneNeed::Kind::SwitchesOff, std::move(field)}); }
  // Needs that serve the whole scene, so no switched-off root may hold them.
  TypeBuilder& needsShared(std::initializer_list<const char*> names) {
    for (const char* n : names) need({.kind = SceneNeed::Kind::Object, .text = n, .shared = true});
    return *this;
  }
  TypeBuilder& needsSharedFamily(std::string prefix, int from, int to) {
    return need({.kind = SceneNeed::Kind::Family, .text = std::move(prefix), .from = from, .to = to, .shared = true});
  }
  TypeBuilder& needsSharedField(std::string field) {
    return need({.kind = SceneNeed::Kind::Field, .text = std::move(field), .shared = true});
  }
  // NOLINTEND(performance-unnecessary-value-param)
  // Any need, as built by a table of the type's (a level's steps).
  TypeBuilder& need(SceneNeed n) {
    info_.needs.push_back(std::move(n));
    return *this;
  }

  TypeBuilder& op(std::string name, void (T::*fn)()) {
    return add(std::move(name), ArgKind::None, [fn](Component& c, const Arg&) { (static_cast<T&>(c).*fn)(); });
  }
  TypeBuilder& op(std::string name, void (T::*fn)(int)) {
    return add(std::move(name), ArgKind::Int, [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(asInt(a)); });
  }
  TypeBuilder& op(std::string name, void (T::*fn)(bool)) {
    return add(std::move(name), ArgKind::Bool,
               [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(asInt(a) != 0); });
  }
  TypeBuilder& op(std::string name, void (T::*fn)(float)) {
    return add(std::move(name), ArgKind::Float,
               [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(asFloat(a)); });
  }
  TypeBuilder& op(std::string name, void (T::*fn)(std::string)) {
    return add(std::move(name), ArgKind::Text,
               [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(asText(a)); });
  }

 private:
  static int asInt(const Arg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    if (auto* f = std::get_if<float>(&a)) return int(*f);
    return 0;
  }
  static std::string asText(const Arg& a) {
    if (auto* t = std::get_if<std::string>(&a)) return *t;
    return {};
  }
  static float asFloat(const Arg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    return float(asInt(a));
  }
  TypeBuilder& add(std::string name, ArgKind kind, std::function<void(Component&, const Arg&)> call) {
    info_.operations.push_back({std::move(name), kind, std::move(call)});
    return *this;
  }
  TypeInfo& info_;
};

class Registry {
 public:
  static Registry& global();

  // Registers T under `name`; T::describe(TypeBuilder<T>&) is called when T has one.
  template <class T>
  TypeBuilder<T> add(std::string name) {
    TypeInfo& info = insert(std::type_index(typeid(T)), std::move(name));
    info.hooks = T::template hooksOf<T>();
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      info.make = [] { return std::unique_ptr<Component>(new T()); };
    TypeBuilder<T> builder(info);
    if constexpr (requires(TypeBuilder<T> & b) { T::describe(b); }) T::describe(builder);
    return builder;
  }

  const TypeInfo* find(std::string_view name) const;
  // The registered type of T, or a nameless entry made on first use.
  template <class T>
  const TypeInfo& of() {
    TypeInfo& info = slot(std::type_index(typeid(T)));
    info.hooks = T::template hooksOf<T>();
    return info;
  }
  const TypeInfo& of(std::type_index type) { return slot(type); }
  std::vector<const TypeInfo*> all() const;

 private:
  TypeInfo& insert(std::type_index type, std::string name);
  TypeInfo& slot(std::type_index type);
  std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
  std::unordered_map<std::string, TypeInfo*> byName_;
};

}  // namespace eng
