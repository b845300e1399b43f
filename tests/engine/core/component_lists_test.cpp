// Random worlds, changed from outside between frames and from inside every
// kind of callback (awake, onEnable, start, update, contacts, onDisable,
// onDestroy, tween completions, delayed calls by code and by name): objects
// made, destroyed, switched off and on and moved under one another,
// components added, destroyed, disabled and enabled. The test keeps its own
// plain account of what it did, and after every frame every list of the
// world must hold exactly what that account says, in order: the objects,
// each object's children, its components and its contact listeners, every
// component, the updaters, the colliders, those waiting to start, and both
// tables by id; what was destroyed must have been freed and nothing else.
// Along the way each component checks the order of its own hooks, and that
// none reaches it once it is destroyed but its teardown.
#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/component_lists.hpp"
#include "tests/engine/core/core_fixture.hpp"
#include "tests/engine/dice.hpp"

namespace core_test {
namespace {

using test_support::Dice;

constexpr uint32_t kFirstSeed = 1;
constexpr uint32_t kSeeds = 100;
constexpr int kFrames = 200;
constexpr size_t kFewObjects = 10;   // below it, objects are seldom destroyed
constexpr size_t kMostObjects = 40;  // live at once; past it, what would make one destroys one
constexpr size_t kMostComponents = 100;
constexpr int kMostChangesAFrame = 80;  // so that chains of callbacks stay bounded
constexpr int kDeepestChain = 3;        // a change inside a callback of a change inside ...

// The kinds of component, one for each set of lists a component can be in.
enum class Kind { Plain, Updating, Hearing, Box, FeelingBox };
bool updates(Kind k) { return k == Kind::Updating || k == Kind::FeelingBox; }
bool collides(Kind k) { return k == Kind::Box || k == Kind::FeelingBox; }
bool hears(Kind k) { return k == Kind::Hearing || k == Kind::FeelingBox; }

struct Churn;
struct ObjectAccount;

// What the test knows of one component it added.
struct ComponentAccount {
  Kind kind;
  ObjectAccount* on;
  eng::Component* component = nullptr;
  uint32_t id = 0;
  uint64_t addedInFrame = 0;
  bool destroyed = false;
  bool started = false;
  bool awoken = false;
  bool enabledNow = false;  // between its onEnable and onDisable, as it heard them
  bool toldDestroyed = false;
  bool freed = false;
};

struct ObjectAccount {
  eng::Object* object = nullptr;
  uint32_t id = 0;
  ObjectAccount* parent = nullptr;
  std::vector<ObjectAccount*> children;
  std::vector<ComponentAccount*> components;
  bool destroyed = false;
};

// Every kind of component is an actor: it notes its hooks in its account,
// and now and then changes the world from inside them.
template <class Base>
class Actor : public Base {
 public:
  Actor(Churn& churn, ComponentAccount& account) : churn_(churn), account_(account) { account.component = this; }
  ~Actor() override;
  void Act();  // callable by name, as a delayed call
  template <class T>
  static void describe(eng::TypeBuilder<T>& t) {
    t.op("Act", &T::Act);
  }

 protected:
  void awake() override;
  void onEnable() override;
  void start() override;
  void onDisable() override;
  void onDestroy() override;
  void heardUpdate();
  void heardContact(const char* hook);

  Churn& churn_;
  ComponentAccount& account_;
};

class Plain : public Actor<eng::Component> {
  using Actor::Actor;
};
class Updating : public Actor<eng::Component> {
  using Actor::Actor;

 protected:
  void update() override { heardUpdate(); }
};
class Hearing : public Actor<eng::Component> {
  using Actor::Actor;

 protected:
  void onTriggerEnter(eng::BoxCollider&) override { heardContact("onTriggerEnter"); }
  void onTriggerStay(eng::BoxCollider&) override { heardContact("onTriggerStay"); }
};
class Box : public Actor<eng::BoxCollider> {
  using Actor::Actor;
};
class FeelingBox : public Actor<eng::BoxCollider> {
  using Actor::Actor;

 protected:
  void update() override { heardUpdate(); }
  void onTriggerEnter(eng::BoxCollider&) override { heardContact("onTriggerEnter"); }
};

struct Churn {
  // Its own world, which it frees first: the components report to it as they go.
  std::unique_ptr<eng::World> owned = std::make_unique<eng::World>();
  eng::World& world = *owned;
  Dice dice;
  std::vector<std::unique_ptr<ObjectAccount>> objects;        // in the order made
  std::vector<std::unique_ptr<ComponentAccount>> components;  // in the order added
  std::vector<uint32_t> freedObjectIds, freedComponentIds;
  std::vector<std::string> faults;
  std::map<std::string, int> heard;  // callbacks, by kind
  bool closing = false;              // the world is going: it frees everything
  int changesThisFrame = 0;
  int depth = 0;
  int made = 0;

  explicit Churn(uint32_t seed) : dice(seed) {
    world.log().addErrorSink([this](std::string_view line) { fault(std::string(line)); });
  }
  ~Churn() {
    closing = true;
    owned.reset();
  }

  void fault(const std::string& what) { faults.push_back("frame " + std::to_string(world.time().frame) + ": " + what); }

  // --- picking what to change ---

  template <class T>
  T* pickLive(const std::vector<std::unique_ptr<T>>& from) {
    size_t live = std::count_if(from.begin(), from.end(), [](auto& a) { return !a->destroyed; });
    if (live == 0) return nullptr;
    size_t n = dice.below(uint32_t(live));
    for (auto& a : from)
      if (!a->destroyed && n-- == 0) return a.get();
    return nullptr;
  }
  size_t liveCount(const auto& from) {
    return size_t(std::count_if(from.begin(), from.end(), [](auto& a) { return !a->destroyed; }));
  }
  // A live object, or from inside a callback now and then the caller's
  // own, which may be destroyed already (in its teardown).
  ObjectAccount* someObject(ComponentAccount* self) {
    if (self && dice.chance(30)) return self->on;
    return pickLive(objects);
  }
  ComponentAccount* someComponent(ComponentAccount* self) {
    if (self && !self->destroyed && dice.chance(30)) return self;
    return pickLive(components);
  }
  // Half of them in the next pass.
  double someDelay() { return dice.chance(50) ? 0 : dice.between(0, 0.1f); }

  // --- the changes, each made to the world and to the account alike ---

  ObjectAccount* make(ObjectAccount* parent) {
    auto account = std::make_unique<ObjectAccount>();
    ObjectAccount* a = account.get();
    objects.push_back(std::move(account));
    eng::Object& o = world.create("o" + std::to_string(made++), parent ? parent->object : nullptr);
    a->object = &o;
    a->id = o.id();
    o.setLocalPosition({dice.between(-2, 2), dice.between(-2, 2), 0});
    if (parent) adopt(*parent, *a);
    if (dice.chance(20)) o.setActive(false);
    for (int i = 0; i < 2; ++i)
      if (dice.chance(60)) add(*a);
    return a;
  }

  void adopt(ObjectAccount& parent, ObjectAccount& child) {
    child.parent = &parent;
    parent.children.push_back(&child);
    // Under a destroyed object a new child goes with it.
    if (parent.destroyed) markDestroyed(child);
  }

  // The account first: the move may run hooks that change more.
  void reparent(ObjectAccount& child, ObjectAccount* parent) {
    if (parent == child.parent || parent == &child) return;
    for (ObjectAccount* p = parent; p; p = p->parent)
      if (p == &child) return;  // a cycle: refused
    if (child.parent) std::erase(child.parent->children, &child);
    child.parent = parent;
    if (parent) parent->children.push_back(&child);
    child.object->setParent(parent ? parent->object : nullptr, dice.chance(50));
    // Under a destroyed object it goes with it: under the one it is under
    // now, which a hook may have changed.
    if (child.parent && child.parent->destroyed) markDestroyed(child);
  }

  void markDestroyed(ObjectAccount& a) {
    a.destroyed = true;
    for (ComponentAccount* c : a.components) c->destroyed = true;
    for (ObjectAccount* child : a.children) markDestroyed(*child);
  }

  void destroy(ObjectAccount& a) {
    if (a.destroyed) return;
    a.object->destroy();
    markDestroyed(a);
  }

  template <class T>
  void addTo(ObjectAccount& on, Kind kind) {
    auto account = std::make_unique<ComponentAccount>(ComponentAccount{.kind = kind, .on = &on});
    ComponentAccount* a = account.get();
    components.push_back(std::move(account));
    on.components.push_back(a);
    a->addedInFrame = world.time().frame;
    // On a destroyed object it goes with the object.
    if (on.destroyed) a->destroyed = true;
    T* added = on.object->add<T>(*this, *a);
    a->id = added->id();
    if constexpr (std::is_base_of_v<eng::BoxCollider, T>) added->size = {dice.between(0.5f, 2), dice.between(0.5f, 2)};
  }

  void add(ObjectAccount& on) {
    switch (dice.below(5)) {
      case 0: addTo<Plain>(on, Kind::Plain); break;
      case 1: addTo<Updating>(on, Kind::Updating); break;
      case 2: addTo<Hearing>(on, Kind::Hearing); break;
      case 3: addTo<Box>(on, Kind::Box); break;
      case 4: addTo<FeelingBox>(on, Kind::FeelingBox); break;
    }
  }

  void destroy(ComponentAccount& c) {
    if (c.destroyed) return;
    c.component->destroy();
    c.destroyed = true;
  }

  // One change, picked at random. `self` is the component whose callback
  // makes it, if any.
  void change(ComponentAccount* self) {
    if (changesThisFrame >= kMostChangesAFrame || depth >= kDeepestChain) return;
    ++changesThisFrame;
    ++depth;
    bool crowded = liveCount(objects) >= kMostObjects || liveCount(components) >= kMostComponents;
    uint32_t what = dice.below(12);
    switch (what) {
      case 0:
        if (crowded) {
          if (ObjectAccount* o = pickLive(objects)) destroy(*o);
        } else {
          make(dice.chance(50) ? someObject(self) : nullptr);
        }
        break;
      case 1:
        if (ObjectAccount* o = someObject(self); o && dice.chance(liveCount(objects) < kFewObjects ? 5 : 40))
          destroy(*o);
        break;
      case 2:
        if (ObjectAccount* o = someObject(self)) o->object->setActive(!o->object->activeSelf());
        break;
      case 3:
        if (ObjectAccount* o = pickLive(objects)) reparent(*o, dice.chance(25) ? nullptr : someObject(self));
        break;
      case 4:
      case 5:
        if (crowded) {
          if (ComponentAccount* c = pickLive(components)) destroy(*c);
        } else if (ObjectAccount* o = someObject(self)) {
          add(*o);
        }
        break;
      case 6:
        if (ComponentAccount* c = someComponent(self)) destroy(*c);
        break;
      case 7:
        if (ComponentAccount* c = someComponent(self)) c->component->setEnabled(!c->component->enabled());
        break;
      case 8:
        if (ComponentAccount* c = someComponent(self))
          c->component->schedule(someDelay(), [this, c] { fromCallback(*c, "a delayed call"); });
        break;
      case 9:
        if (ComponentAccount* c = someComponent(self)) c->component->invoke("Act", someDelay());
        break;
      case 10:
        if (ComponentAccount* c = someComponent(self)) {
          ObjectAccount* target = someObject(self);
          if (!target) break;
          eng::Vec3 to{dice.between(-2, 2), dice.between(-2, 2), 0};
          float seconds = dice.between(0, 0.2f);
          c->component->tweens().move(target->id, to, seconds).onComplete([this, c] {
            fromCallback(*c, "a tween completion");
          });
        }
        break;
      case 11:
        if (ObjectAccount* o = someObject(self))
          o->object->setLocalPosition({dice.between(-2, 2), dice.between(-2, 2), 0});
        break;
    }
    --depth;
  }

  // A hook of `c` ran: none but its teardown may reach a destroyed one.
  void fromCallback(ComponentAccount& c, const char* hook) {
    ++heard[hook];
    if (c.destroyed)
      fault(std::string(hook) + " reached a destroyed component" +
            (c.id ? " #" + std::to_string(c.id) : " as it was added"));
    if (dice.chance(20)) change(&c);
  }

  // --- the account's lists, which the world's must equal ---

  // What was destroyed and freed in the frame leaves the account too.
  void forget() {
    for (auto& c : components)
      if (c->destroyed && c->freed) freedComponentIds.push_back(c->id);
    for (auto& o : objects)
      if (o->destroyed) freedObjectIds.push_back(o->id);
    for (auto& o : objects) {
      std::erase_if(o->components, [](ComponentAccount* c) { return c->destroyed && c->freed; });
      std::erase_if(o->children, [](ObjectAccount* child) { return child->destroyed; });
    }
    std::erase_if(components, [](auto& c) { return c->destroyed && c->freed; });
    std::erase_if(objects, [](auto& o) { return o->destroyed; });
  }
};

template <class Base>
Actor<Base>::~Actor() {
  if (churn_.closing) return;
  if (!account_.destroyed) churn_.fault("component #" + std::to_string(account_.id) + " was freed, not destroyed");
  account_.freed = true;
}

template <class Base>
void Actor<Base>::Act() {
  churn_.fromCallback(account_, "a delayed call by name");
}

template <class Base>
void Actor<Base>::heardUpdate() {
  if (!account_.started || !account_.enabledNow) churn_.fault("update before start or while disabled");
  churn_.fromCallback(account_, "update");
}

// A contact may reach a component in the frame it was added or switched
// on, before it has started.
template <class Base>
void Actor<Base>::heardContact(const char* hook) {
  if (!account_.enabledNow) churn_.fault(std::string(hook) + " while disabled");
  churn_.fromCallback(account_, hook);
}

template <class Base>
void Actor<Base>::awake() {
  if (account_.awoken) churn_.fault("awake twice");
  account_.awoken = true;
  churn_.fromCallback(account_, "awake");
}

template <class Base>
void Actor<Base>::onEnable() {
  if (!account_.awoken || account_.enabledNow) churn_.fault("onEnable out of turn");
  account_.enabledNow = true;
  churn_.fromCallback(account_, "onEnable");
}

template <class Base>
void Actor<Base>::start() {
  if (account_.started) churn_.fault("started twice");
  if (account_.addedInFrame >= churn_.world.time().frame) churn_.fault("started in the frame it was added");
  if (!account_.enabledNow) churn_.fault("started while disabled");
  account_.started = true;
  churn_.fromCallback(account_, "start");
}

template <class Base>
void Actor<Base>::onDisable() {
  if (!account_.enabledNow) churn_.fault("onDisable out of turn");
  account_.enabledNow = false;
  ++churn_.heard["onDisable"];
  if (churn_.dice.chance(20)) churn_.change(&account_);  // in its teardown too
}

template <class Base>
void Actor<Base>::onDestroy() {
  if (!account_.destroyed || !account_.awoken || account_.enabledNow || account_.toldDestroyed)
    churn_.fault("onDestroy out of turn");
  account_.toldDestroyed = true;
  ++churn_.heard["onDestroy"];
  if (churn_.dice.chance(30)) churn_.change(&account_);
}

// Where the world's lists and the account part, or "" when they agree.
std::string differences(const Churn& churn) {
  const eng::World& world = churn.world;
  std::ostringstream out;
  auto same = [&](const char* what, const auto& actual, const auto& expected) {
    if (actual.size() == expected.size() && std::equal(actual.begin(), actual.end(), expected.begin())) return;
    out << what << " holds " << actual.size() << ", the account " << expected.size() << "; ";
  };
  std::vector<const eng::Object*> objects;
  for (auto& o : churn.objects) objects.push_back(o->object);
  same("the world's objects", world.objects(), objects);
  if (!out.str().empty()) return out.str();  // the account's objects may be gone: look no further

  std::vector<const eng::Component*> all, updaters, colliders, waiting;
  for (auto& c : churn.components) {
    if (c->destroyed) out << "component #" << c->id << " destroyed but not freed; ";
    all.push_back(c->component);
    if (updates(c->kind)) updaters.push_back(c->component);
    if (collides(c->kind)) colliders.push_back(c->component);
    if (!c->started) waiting.push_back(c->component);
    if (world.componentById(c->id) != c->component) out << "component #" << c->id << " is not found by its id; ";
    if (c->component->started() != c->started) out << "component #" << c->id << " has its start wrong; ";
  }
  const eng::ComponentLists& lists = world.componentLists();
  same("every component", lists.all(), all);
  same("the updaters", lists.updaters(), updaters);
  same("the colliders", lists.colliders(), colliders);
  same("the waiting list", lists.waiting(), waiting);

  for (auto& o : churn.objects) {
    std::string name = "object " + o->object->name();
    if (world.byId(o->id) != o->object) out << name << " is not found by its id; ";
    if (o->object->parent() != (o->parent ? o->parent->object : nullptr)) out << name << " has the wrong parent; ";
    std::vector<const eng::Object*> children;
    for (ObjectAccount* child : o->children) children.push_back(child->object);
    same((name + "'s children").c_str(), o->object->children(), children);
    std::vector<const eng::Component*> own, listeners;
    for (ComponentAccount* c : o->components) {
      own.push_back(c->component);
      if (hears(c->kind)) listeners.push_back(c->component);
    }
    std::vector<const eng::Component*> actualOwn;
    for (auto& c : o->object->components()) actualOwn.push_back(c.get());
    same((name + "'s components").c_str(), actualOwn, own);
    same((name + "'s contact listeners").c_str(), o->object->contactListeners(), listeners);
  }
  for (uint32_t id : churn.freedObjectIds)
    if (world.byId(id)) out << "freed object id " << id << " still finds an object; ";
  for (uint32_t id : churn.freedComponentIds)
    if (world.componentById(id)) out << "freed component id " << id << " still finds a component; ";
  return out.str();
}

class ComponentListsTest : public ::testing::Test {
 protected:
  ComponentListsTest() {
    eng::registerEngineTypes();
    eng::Registry::global().add<Plain>("ListsPlain");
    eng::Registry::global().add<Updating>("ListsUpdating");
    eng::Registry::global().add<Hearing>("ListsHearing");
    eng::Registry::global().add<Box>("ListsBox");
    eng::Registry::global().add<FeelingBox>("ListsFeelingBox");
  }
};

TEST_F(ComponentListsTest, EveryListHoldsWhatTheAccountSaysAfterEveryFrame) {
  std::map<std::string, int> heard;
  size_t changes = 0, frames = 0;
  for (uint32_t seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) {
    Churn churn(seed);
    for (int i = 0; i < 30; ++i) churn.change(nullptr);
    for (int frame = 0; frame < kFrames; ++frame) {
      churn.changesThisFrame = 0;
      for (uint32_t i = 1 + churn.dice.below(6); i > 0; --i) churn.change(nullptr);
      churn.world.frame(kFrame);
      changes += size_t(churn.changesThisFrame);
      ++frames;
      ASSERT_EQ(churn.faults, std::vector<std::string>{}) << "seed " << seed;
      churn.forget();
      ASSERT_EQ(differences(churn), "") << "seed " << seed << ", after frame " << churn.world.time().frame;
    }
    for (auto& [hook, count] : churn.heard) heard[hook] += count;
  }
  // The runs were busy, and changes came from inside every kind of callback.
  EXPECT_GT(changes, frames * 3);
  for (const char* hook : {"awake", "onEnable", "start", "update", "onTriggerEnter", "onTriggerStay", "onDisable",
                           "onDestroy", "a delayed call", "a delayed call by name", "a tween completion"})
    EXPECT_GT(heard[hook], 100) << hook;
}

}  // namespace
}  // namespace core_test
