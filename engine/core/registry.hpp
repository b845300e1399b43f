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

// A name that a component looks up in its scene, for the scene linter: an
// object name, a numbered family ("Hit" 1..5 is "Hit1" ... "Hit5"), or a tag
// that some object must carry. An optional family may have gaps.
struct SceneNeed {
  enum class Kind { Object, Family, OptionalFamily, Tag } kind;
  std::string text;
  int from = 0, to = 0;
};

struct TypeInfo {
  std::string name;
  std::vector<SceneNeed> needs;
  std::function<std::unique_ptr<Component>()> make;  // empty for abstract or test-only types
  std::vector<Field> fields;
  std::vector<Operation> operations;

  const Field* field(std::string_view n) const;
  const Operation* operation(std::string_view n) const;
};

template <class M> constexpr FieldKind fieldKindOf();
template <> constexpr FieldKind fieldKindOf<bool>() { return FieldKind::Bool; }
template <> constexpr FieldKind fieldKindOf<int>() { return FieldKind::Int; }
template <> constexpr FieldKind fieldKindOf<float>() { return FieldKind::Float; }
template <> constexpr FieldKind fieldKindOf<std::string>() { return FieldKind::String; }
template <> constexpr FieldKind fieldKindOf<Vec2>() { return FieldKind::Vec2; }
template <> constexpr FieldKind fieldKindOf<Vec3>() { return FieldKind::Vec3; }
template <> constexpr FieldKind fieldKindOf<Color>() { return FieldKind::Color; }
template <> constexpr FieldKind fieldKindOf<Ref<Object>>() { return FieldKind::ObjectRef; }
template <> constexpr FieldKind fieldKindOf<std::vector<Ref<Object>>>() { return FieldKind::ObjectRefList; }

// Fluent description of one component type T.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // B is T or a base of T, so derived types can list inherited fields.
  template <class M, class B>
    requires std::is_base_of_v<B, T>
  TypeBuilder& field(std::string name, M B::*member) {
    info_.fields.push_back({std::move(name), fieldKindOf<M>(),
                            [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); }});
    return *this;
  }
  // What the type looks up by name in its scene (checked by the linter).
  TypeBuilder& needs(std::initializer_list<const char*> names) {
    for (const char* n : names) info_.needs.push_back({SceneNeed::Kind::Object, n});
    return *this;
  }
  TypeBuilder& needsFamily(std::string prefix, int from, int to) {
    info_.needs.push_back({SceneNeed::Kind::Family, std::move(prefix), from, to});
    return *this;
  }
  TypeBuilder& mayUseFamily(std::string prefix, int from, int to) {
    info_.needs.push_back({SceneNeed::Kind::OptionalFamily, std::move(prefix), from, to});
    return *this;
  }
  TypeBuilder& needsTag(std::string tag) {
    info_.needs.push_back({SceneNeed::Kind::Tag, std::move(tag)});
    return *this;
  }

  TypeBuilder& op(std::string name, void (T::*fn)()) {
    return add(std::move(name), ArgKind::None, [fn](Component& c, const Arg&) { (static_cast<T&>(c).*fn)(); });
  }
  TypeBuilder& op(std::string name, void (T::*fn)(int)) {
    return add(std::move(name), ArgKind::Int, [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(asInt(a)); });
  }
  TypeBuilder& op(std::string name, void (T::*fn)(bool)) {
    return add(std::move(name), ArgKind::Bool, [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(asInt(a) != 0); });
  }
  TypeBuilder& op(std::string name, void (T::*fn)(float)) {
    return add(std::move(name), ArgKind::Float, [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(asFloat(a)); });
  }
  TypeBuilder& op(std::string name, void (T::*fn)(std::string)) {
    return add(std::move(name), ArgKind::Text, [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(asText(a)); });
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
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      info.make = [] { return std::unique_ptr<Component>(new T()); };
    TypeBuilder<T> builder(info);
    if constexpr (requires(TypeBuilder<T>& b) { T::describe(b); }) T::describe(builder);
    return builder;
  }

  const TypeInfo* find(std::string_view name) const;
  // The registered type of T, or a nameless entry made on first use.
  template <class T>
  const TypeInfo& of() { return of(std::type_index(typeid(T))); }
  const TypeInfo& of(std::type_index type);
  std::vector<const TypeInfo*> all() const;

 private:
  TypeInfo& insert(std::type_index type, std::string name);
  std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
  std::unordered_map<std::string, TypeInfo*> byName_;
};

}  // namespace eng
