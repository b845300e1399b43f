#include "engine/core/world.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>

#include "engine/core/block_pool.hpp"
#include "engine/core/object_access.hpp"
#include "engine/core/pointer_router.hpp"
#include "engine/core/triggers.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "engine/prefs/store.hpp"

namespace eng {

namespace {
constexpr double kTimeEpsilon = 1e-9;
}

World::World()
    : access_(std::make_unique<ObjectAccess>(*this)),
      tweener_(std::make_unique<tween::Tweener>(*access_)),
      triggers_(std::make_unique<Triggers>(*this)),
      pointer_(std::make_unique<PointerRouter>(*this)),
      ownPlatform_(std::make_unique<HeadlessPlatform>()),
      platform_(ownPlatform_.get()) {
  pool::ownByThisThread();  // the components of this world come from it
}

World::~World() {
  // Free everything without running game hooks: the world is going away.
  sequences_.clear();
  for (auto& o : owned_) o->markDestroyed();
  if (ownPrefs_) {
    // The scratch settings go with the world, with what their store kept
    // beside them.
    std::filesystem::path file = ownPrefs_->file();
    ownPrefs_.reset();
    prefs::Store::removeFile(file);
  }
}

void World::setPlatform(Platform* p) { platform_ = p ? p : ownPlatform_.get(); }

prefs::Store& World::prefs() {
  if (!prefs_) {
    // No store was given: keep settings in a scratch file of this world
    // alone. Its address is not enough: another process running at the same
    // time (tests run side by side) may have a world at the same address,
    // and a world made here after one was freed may take its place.
    static std::atomic<unsigned> worldsWithScratch{0};
    auto file = std::filesystem::temp_directory_path() / ("spotless-scratch-" + std::to_string(::getpid()) + "-" +
                                                          std::to_string(++worldsWithScratch) + ".json");
    std::filesystem::remove(file);
    ownPrefs_ = std::make_unique<prefs::Store>(file, [this](const std::string& m) { log_.warn(m); });
    prefs_ = ownPrefs_.get();
  }
  return *prefs_;
}

// --- objects ---

Object& World::create(std::string name, Object* parent) {
  ++objectsVersion_;
  owned_.push_back(std::make_unique<Object>(*this, std::move(name), nextObjectId_++));
  Object& o = *owned_.back();
  objects_.push_back(&o);
  byId_.add(o.id(), &o);
  index(o);
  if (parent) o.setParent(parent, false);
  return o;
}

void World::index(Object& o) { byName_[o.name()].push_back(&o); }

void World::unindex(Object& o, const std::string& name) {
  auto it = byName_.find(name);
  if (it == byName_.end()) return;
  std::erase(it->second, &o);
  if (it->second.empty()) byName_.erase(it);
}

void World::onObjectRenamed(Object& o, const std::string& oldName) {
  ++objectsVersion_;
  unindex(o, oldName);
  auto& list = byName_[o.name()];
  list.insert(std::upper_bound(list.begin(), list.end(), &o, [](Object* a, Object* b) { return a->id() < b->id(); }),
              &o);
}

Object* World::find(std::string_view name) const {
  if (lookupWatch_) lookupWatch_(name);
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  for (Object* o : it->second)
    if (o->active() && !o->destroyed()) return o;
  return nullptr;
}

Object* World::findAny(std::string_view name) const {
  if (lookupWatch_) lookupWatch_(name);
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  for (Object* o : it->second)
    if (!o->destroyed()) return o;
  return nullptr;
}

Object* World::need(std::string_view name, std::string_view operation) {
  if (Object* o = find(name)) return o;
  log_.error(std::string(operation) + ": no active object named \"" + std::string(name) + "\" in scene \"" +
             sceneName_ + "\"");
  return nullptr;
}

Component& World::adopt(std::unique_ptr<Component> c, Object& on) {
  ++objectsVersion_;
  return components_.add(std::move(c), on, time_.frame);
}

Object* World::heldObject() const { return pointer_->held(); }

Object* World::pick(Vec2 worldPoint) const { return pointer_->pick(worldPoint); }

void World::dispatchPointer(Object& o, PointerEvent::Kind kind, bool releasedOver) {
  for (size_t i = 0; i < o.components().size(); ++i) {
    Component* c = o.components()[i].get();
    if (!c->isActiveAndEnabled()) continue;
    switch (kind) {
      case PointerEvent::Kind::Press: c->onPointerDown(); break;
      case PointerEvent::Kind::Move: c->onPointerDrag(); break;
      case PointerEvent::Kind::Release:
        c->onPointerUp();
        if (releasedOver && c->isActiveAndEnabled()) c->onPointerUpAsButton();
        break;
    }
  }
}

// --- the frame ---

void World::frame(double realSeconds) {
  ++time_.frame;
  time_.realDelta = realSeconds;
  time_.realTime += realSeconds;
  time_.delta = suspended_ ? 0.0 : realSeconds * time_.scale;
  time_.time += time_.delta;

  input_.beginFrame();
  tweener_->beginFrame();
  // What was added last frame starts before this frame's contacts and
  // pointer events can reach it.
  startPending();
  triggers_->advance(time_.delta);
  pointer_->dispatch();
  updateAll();
  for (auto& pump : pumps_) pump(*this);
  runDelayedCalls();
  runSequences();
  tweener_->step(float(time_.delta));
  followCameraRig();
  flushDestroyed();
  applyPendingLoad();
}

void World::startPending() {
  // start() may add components; those wait for the next frame.
  const std::vector<Component*>& waiting = components_.waiting();
  for (size_t i = 0; i < waiting.size(); ++i) {
    Component* c = waiting[i];
    if (c->destroyed() || c->addedFrame_ >= time_.frame || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->start();
  }
  components_.sweepWaiting();
}

void World::updateAll() {
  const std::vector<Component*>& updaters = components_.updaters();
  for (size_t i = 0; i < updaters.size(); ++i) {
    Component* c = updaters[i];
    if (c->started_ && c->live_ && !c->destroyed()) c->update();
  }
}

// --- calls by name ---

bool World::invoke(Component& target, std::string_view operation, double delay, Arg arg) {
  const Operation* op = target.type().operation(operation);
  if (!op) {
    log_.error("invoke: component " + target.type().name + " on \"" + target.object().name() +
               "\" has no operation \"" + std::string(operation) + "\"");
    return false;
  }
  delayed_.push_back(
      {time_.time + std::max(0.0, delay), nextCallOrder_++, Ref<Component>(&target), op, std::move(arg), {}});
  return true;
}

void World::schedule(Component& owner, double delay, tween::Completion call) {
  delayed_.push_back(
      {time_.time + std::max(0.0, delay), nextCallOrder_++, Ref<Component>(&owner), nullptr, {}, std::move(call)});
}

bool World::call(Component& target, std::string_view operation, const Arg& arg) {
  const Operation* op = target.type().operation(operation);
  if (!op) {
    log_.error("call: component " + target.type().name + " on \"" + target.object().name() + "\" has no operation \"" +
               std::string(operation) + "\"");
    return false;
  }
  op->call(target, arg);
  return true;
}

void World::runDelayedCalls() {
  // Only calls scheduled before this pass run now; a call scheduled by one of
  // them waits for the next frame, so no operation runs inside its caller.
  uint64_t limit = nextCallOrder_;
  double now = time_.time + kTimeEpsilon;
  dueCalls_.clear();
  std::erase_if(delayed_, [&](DelayedCall& c) {
    if (c.due > now || c.order >= limit) return false;
    dueCalls_.push_back(std::move(c));
    return true;
  });
  std::sort(dueCalls_.begin(), dueCalls_.end(), [](const DelayedCall& a, const DelayedCall& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& c : dueCalls_)
    if (Component* target = c.target.get()) {
      if (c.operation)
        c.operation->call(*target, c.arg);
      else
        c.code();
    }
  dueCalls_.clear();
}

void World::startSequence(Component& owner, Sequence sequence) {
  sequence.resume();  // runs at once up to its first wait
  if (sequence.done()) return;
  RunningSequence r{Ref<Component>(&owner), std::move(sequence), 0, time_.frame};
  const Wait& w = r.sequence.wait();
  r.resumeAt = (w.kind == Wait::Kind::RealSeconds ? time_.realTime : time_.time) + w.seconds;
  sequences_.push_back(std::move(r));
}

void World::runSequences() {
  size_t count = sequences_.size();  // sequences started meanwhile wait
  for (size_t i = 0; i < count; ++i) {
    RunningSequence& r = sequences_[i];
    if (!r.owner || r.sequence.done()) continue;
    const Wait& w = r.sequence.wait();
    bool due = w.kind == Wait::Kind::Frame         ? time_.frame > r.frameAfter
               : w.kind == Wait::Kind::GameSeconds ? time_.time + kTimeEpsilon >= r.resumeAt
                                                   : time_.realTime + kTimeEpsilon >= r.resumeAt;
    if (!due) continue;
    r.sequence.resume();
    RunningSequence& again = sequences_[i];  // resume may have started others
    if (again.sequence.done()) continue;
    const Wait& next = again.sequence.wait();
    again.frameAfter = time_.frame;
    again.resumeAt = (next.kind == Wait::Kind::RealSeconds ? time_.realTime : time_.time) + next.seconds;
  }
  std::erase_if(sequences_, [](RunningSequence& r) { return !r.owner || r.sequence.done(); });
}

void World::followCameraRig() {
  Component* rig = cameraRig_.get();
  if (!rig) return;
  Vec3 at = rig->object().position();
  camera_.position.x = at.x;
  camera_.position.y = at.y;
}

// --- destruction ---

void World::flushDestroyed() {
  // Most frames destroy nothing: then there is nothing to look through.
  if (!destroyPending_) return;
  ++objectsVersion_;  // what was destroyed is freed now
  // Teardown hooks may destroy more; repeat until nothing new is marked.
  bool anyComponent = false;
  const std::vector<Component*>& all = components_.all();
  while (destroyPending_) {
    destroyPending_ = false;
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i]->destroyed() && all[i]->tearDown()) anyComponent = true;
  }
  if (anyComponent) components_.sweep(objects_);
  bool anyObject = std::any_of(objects_.begin(), objects_.end(), [](Object* o) { return o->destroyed(); });
  if (!anyObject) return;
  for (Object* o : objects_) {
    if (!o->destroyed()) continue;
    if (o->parent_ && !o->parent_->destroyed()) std::erase(o->parent_->children_, o);
    keepChildList(o->children_);
    unindex(*o, o->name_);
    byId_.remove(o->id_);
  }
  std::erase_if(objects_, [](Object* o) { return o->destroyed(); });
  std::erase_if(owned_, [](const std::unique_ptr<Object>& o) { return o->destroyed(); });
}

void World::lendChildList(std::vector<Object*>& into) {
  if (spareChildLists_.empty()) return;
  into = std::move(spareChildLists_.back());
  spareChildLists_.pop_back();
}

void World::keepChildList(std::vector<Object*>& from) {
  if (from.capacity() == 0) return;
  from.clear();
  spareChildLists_.push_back(std::move(from));
}

// --- scenes ---

void World::loadScene(int buildIndex) {
  auto name = scenes_.nameOf(buildIndex);
  if (!name) {
    log_.error("loadScene: no scene at build index " + std::to_string(buildIndex));
    return;
  }
  pendingScene_ = *name;
  loadPending_ = true;
}

void World::loadScene(std::string_view name) {
  if (!scenes_.indexOf(name)) {
    log_.error("loadScene: no scene named \"" + std::string(name) + "\" in the scene list");
    return;
  }
  pendingScene_ = std::string(name);
  loadPending_ = true;
}

void World::applyPendingLoad() {
  if (!loadPending_ || !platform_->sceneReady(pendingScene_)) return;
  loadPending_ = false;
  switchScene(pendingScene_);
}

bool World::loadSceneNow(std::string_view name) { return switchScene(std::string(name)); }

bool World::switchScene(const std::string& name) {
  if (!sceneSource_) {
    log_.error("loadScene: no scene source is set up");
    return false;
  }
  SceneBuild build = sceneSource_(*this, name);
  if (!build) return false;  // the source said why; the current scene goes on
  for (Object* o : objects_)
    if (!o->parent_ && !o->keepOnLoad_) o->destroy();
  flushDestroyed();
  // A scene without a rig sees the world from its origin, wherever the last one panned to.
  camera_.position.x = camera_.position.y = 0;
  pressLooks_.clear();  // its buttons are gone
  sceneName_ = name;
  // The tables by id start the new scene's ids, with room for as many as the
  // last scene made from its build to its end, so that a level played again
  // does not grow them in play.
  components_.startScene();
  byId_.startScene(nextObjectId_, nextObjectId_ - sceneFirstObjectId_);
  sceneFirstObjectId_ = nextObjectId_;
  build(*this);
  // Room on every object for the components that play adds to it (a drag
  // handed over, an effect replaced while the old one waits to be freed), so
  // that adding one in play does not grow its list.
  constexpr size_t kComponentsAddedInPlay = 2;
  for (Object* o : objects_) o->components_.reserve(o->components_.size() + kComponentsAddedInPlay);
  followCameraRig();
  return true;
}

}  // namespace eng
