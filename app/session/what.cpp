/*
 * Holds the vocabulary of print and expect in one table that ties a script word to its What, the
 * subject it takes and the kind of its value. whatNamed() searches it by word while a script is
 * parsed; infoOf() goes straight to a row by the enum's value, which works only while rows and
 * enum keep the same order.
 */
#include "app/session/what.hpp"

#include <iterator>

namespace app::session {

namespace {

// A new What needs its row at the same place as in the enum. The kind decides how an expected
// value is read.
constexpr WhatInfo kWhats[] = {
    {"scene", What::Scene, Subject::None, ValueKind::Text},
    {"alpha", What::Alpha, Subject::Object, ValueKind::Number},
    {"position", What::Position, Subject::Object, ValueKind::Vector},
    {"local", What::Local, Subject::Object, ValueKind::Vector},
    {"scale", What::Scale, Subject::Object, ValueKind::Vector},
    {"rotation", What::Rotation, Subject::Object, ValueKind::Number},
    {"active", What::Active, Subject::Object, ValueKind::Bool},
    {"sorting", What::Sorting, Subject::Object, ValueKind::Integer},
    {"tag", What::Tag, Subject::Object, ValueKind::Text},
    {"collider", What::Collider, Subject::Object, ValueKind::OnOff},
    {"playing", What::Playing, Subject::Object, ValueKind::Bool},
    {"counter", What::Counter, Subject::None, ValueKind::Integer},
    {"pref", What::Pref, Subject::Key, ValueKind::Integer},
    {"volume", What::Volume, Subject::None, ValueKind::Number},
    {"log", What::Log, Subject::None, ValueKind::Text},
    {"errors", What::Errors, Subject::None, ValueKind::Integer},
};

// infoOf() indexes the table by the enum's value.
constexpr bool inEnumOrder() {
  for (size_t i = 0; i < std::size(kWhats); ++i)
    if (static_cast<size_t>(kWhats[i].what) != i) return false;
  return true;
}
// Stops the build when a row is out of place, since infoOf() would then return another entry's
// name and kind.
static_assert(inEnumOrder());

}  // namespace

// The match is exact, so `Alpha` finds nothing.
std::optional<WhatInfo> whatNamed(std::string_view name) {
  for (const WhatInfo& info : kWhats)
    if (info.name == name) return info;
  return std::nullopt;
}

const WhatInfo& infoOf(What what) { return kWhats[static_cast<size_t>(what)]; }

}  // namespace app::session
