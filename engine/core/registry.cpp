/*
 * Stores one TypeInfo per C++ type and indexes the registered ones by name. Entries are
 * heap-allocated and reused, so their addresses stay the same when the maps grow or a type is
 * registered again.
 */
#include "engine/core/registry.hpp"

#include <algorithm>

namespace eng {

const Field* TypeInfo::field(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const Operation* TypeInfo::operation(std::string_view n) const {
  for (auto& o : operations)
    if (o.name == n) return &o;
  return nullptr;
}

Registry& Registry::global() {
  static Registry registry;
  return registry;
}

TypeInfo& Registry::insert(std::type_index type, std::string name) {
  auto& slot = byType_[type];
  if (!slot) slot = std::make_unique<TypeInfo>();
  // The old key must go while slot still has that name, or find() would go on answering to it.
  if (!slot->name.empty()) byName_.erase(slot->name);
  // Registering again (a second start-up in one process) starts afresh.
  slot->fields.clear();
  slot->operations.clear();
  slot->needs.clear();
  slot->name = std::move(name);
  byName_[slot->name] = slot.get();
  return *slot;
}

const TypeInfo* Registry::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

TypeInfo& Registry::slot(std::type_index type) {
  auto& slot = byType_[type];
  if (!slot) {
    slot = std::make_unique<TypeInfo>();
    // Not entered in byName_, so find() and all() miss this type until insert() registers it.
    slot->name = type.name();
  }
  return *slot;
}

std::vector<const TypeInfo*> Registry::all() const {
  std::vector<const TypeInfo*> out;
  for (auto& [name, info] : byName_) out.push_back(info);
  // Hash map order is unspecified; sorting by name makes the list repeatable.
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
  return out;
}

}  // namespace eng
