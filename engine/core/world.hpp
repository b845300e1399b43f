#pragma once
// The world: the live scene's objects, the frame loop and the services that
// components reach (time, random, log, input, camera, tweens, audio, stored
// settings, the platform). One thread; nothing here blocks.
//
// Frame order:
//   1 gather input   2 start components added before this frame
//   3 fixed physics steps that are due   4 pointer events   5 update
//   6 delayed calls, sequences, tweens
//   7 deferred destruction and a pending scene load   (8 the backend draws)
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/audio_state.hpp"
#include "engine/core/component_lists.hpp"
#include "engine/core/id_table.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/press_looks.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_list.hpp"
#include "engine/core/time.hpp"
#include "engine/core/input.hpp"
#include "engine/platform/platform.hpp"
#include "engine/core/camera.hpp"
#include "engine/tween/tweener.hpp"

namespace eng {

namespace prefs {
class Store;
}
namespace ads {
class Sdk;
}
class BoxCollider;
class Triggers;
class PointerRouter;
class ObjectAccess;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- objects ---
  Object& create(std::string name, Object* parent = nullptr);
  // An active object with exactly this name, the first in scene order.
  Object* find(std::string_view name) const;
  // As find(), but logs one error naming the object and `operation` when absent.
  Object* need(std::string_view name, std::string_view operation);
  // Any object with this name, active or not (scene wiring, tools, tests).
  Object* findAny(std::string_view name) const;
  // Hears every name that find() and findAny() are asked for: a test's way
  // to hold what the game looks up against what its types declare.
  void watchLookups(std::function<void(std::string_view name)> watch) { lookupWatch_ = std::move(watch); }
  // Null once the object is destroyed. Inline: tweens look up their object
  // on every step.
  Object* byId(uint32_t id) const {
    Object* o = byId_.at(id);
    return o && !o->destroyed() ? o : nullptr;
  }
  // Every live object in scene order.
  const std::vector<Object*>& objects() const { return objects_; }
  // Every live component in the order it was added.
  const std::vector<Component*>& components() const { return components_.all(); }
  // Changes whenever an object or a component is added, destroyed or freed,
  // or an object renamed: what is gathered from the objects (a tool's view
  // of them) needs gathering again only then.
  uint64_t objectsVersion() const { return objectsVersion_; }

  // --- the frame ---
  // Runs one frame of `realSeconds` (game time advances by that times the scale).
  void frame(double realSeconds);
  const Time& time() const { return time_; }
  void setTimeScale(float s) { time_.scale = s; }
  // The platform stops game time while the app is in the background or an
  // ad covers it, without touching the game's own time scale.
  void setSuspended(bool on) { suspended_ = on; }
  bool suspended() const { return suspended_; }
  static constexpr double kFixedStep = 0.02;

  // --- calls by name ---
  bool invoke(Component& target, std::string_view operation, double delay, Arg arg = {});
  // Calls at once; logs an error and returns false when the operation is unknown.
  bool call(Component& target, std::string_view operation, const Arg& arg = {});
  // A delayed call of code rather than of a named operation; dropped, like
  // one by name, if its owner is destroyed first.
  void schedule(Component& owner, double delay, tween::Completion call);
  void startSequence(Component& owner, Sequence sequence);

  // --- scenes ---
  SceneList& scenes() { return scenes_; }
  // Takes effect at the end of the frame, or of the first frame after it in
  // which the platform has the scene's art ready (Platform::sceneReady).
  void loadScene(int buildIndex);
  void loadScene(std::string_view name);
  const std::string& sceneName() const { return sceneName_; }
  // Builds a named scene into the world; returns false (having logged why) on failure.
  // A scene source reads and checks a scene first, and only then returns what
  // builds it, so that a broken scene file leaves the current scene running.
  using SceneBuild = std::function<void(World&)>;
  using SceneSource = std::function<SceneBuild(World&, const std::string& name)>;
  void setSceneSource(SceneSource s) { sceneSource_ = std::move(s); }
  // Loads at once, outside a frame (start-up and tests).
  bool loadSceneNow(std::string_view name);

  // --- services ---
  Log& log() { return log_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  Camera& camera() { return camera_; }
  // The object that carries the camera, if the scene has one (CameraRig).
  void setCameraRig(Component* rig) { cameraRig_ = Ref<Component>(rig); }
  Component* cameraRig() const { return cameraRig_.get(); }
  const Camera& camera() const { return camera_; }
  tween::Tweener& tweens() { return *tweener_; }
  AudioState& audio() { return audio_; }
  const AudioState& audio() const { return audio_; }
  Platform& platform() { return *platform_; }
  void setPlatform(Platform* p);
  prefs::Store& prefs();
  void setPrefs(prefs::Store* store) { prefs_ = store; }
  ads::Sdk* ads() const { return ads_; }
  void setAds(ads::Sdk* sdk) { ads_ = sdk; }
  // Called in the frame's late pass, on the game thread (the ad SDK's events).
  void addFramePump(std::function<void(World&)> pump) { pumps_.push_back(std::move(pump)); }

  // The object currently held by the pointer, if any.
  Object* heldObject() const;
  // Which buttons show pressed, for the drawing backends (PressLooks).
  PressLooks& pressLooks() { return pressLooks_; }
  const PressLooks& pressLooks() const { return pressLooks_; }
  Object* pick(Vec2 worldPoint) const;  // what a press there would reach

  // For the engine's own systems.
  const std::vector<BoxCollider*>& colliders() const { return components_.colliders(); }
  Component* componentById(uint32_t id) const { return components_.byId(id); }
  const ComponentLists& componentLists() const { return components_; }
  // What the tables of objects and components by id hold in memory: as much
  // after the thousandth load of a scene as after the first.
  size_t idTableBytes() const { return byId_.bytes() + components_.idTableBytes(); }
  void dispatchTriggerEnter(Component& c, BoxCollider& other) { c.onTriggerEnter(other); }
  void dispatchTriggerStay(Component& c, BoxCollider& other) { c.onTriggerStay(other); }
  void dispatchPointer(Object& o, PointerEvent::Kind kind, bool releasedOver);

 private:
  friend class Object;
  friend class Component;
  Component& adopt(std::unique_ptr<Component> c, Object& on);
  void onObjectRenamed(Object& o, const std::string& oldName);
  void startPending();
  void updateAll();
  void runDelayedCalls();
  void runSequences();
  void flushDestroyed();
  void applyPendingLoad();
  void followCameraRig();
  bool switchScene(const std::string& name);
  void index(Object& o);
  void unindex(Object& o, const std::string& name);

  struct DelayedCall {
    double due;
    uint64_t order;
    Ref<Component> target;
    const Operation* operation;  // or, when null, `code`
    Arg arg;
    tween::Completion code;
  };
  struct RunningSequence {
    Ref<Component> owner;
    Sequence sequence;
    double resumeAt;  // game or real seconds, by its wait kind
    uint64_t frameAfter;
  };

  Time time_;
  Log log_;
  Random random_;
  Input input_;
  Camera camera_;
  AudioState audio_;
  PressLooks pressLooks_;
  std::unique_ptr<ObjectAccess> access_;
  std::unique_ptr<tween::Tweener> tweener_;
  std::unique_ptr<Triggers> triggers_;
  std::unique_ptr<PointerRouter> pointer_;
  std::unique_ptr<Platform> ownPlatform_;
  Platform* platform_ = nullptr;
  std::unique_ptr<prefs::Store> ownPrefs_;
  prefs::Store* prefs_ = nullptr;
  ads::Sdk* ads_ = nullptr;
  std::vector<std::function<void(World&)>> pumps_;
  std::function<void(std::string_view)> lookupWatch_;

  std::vector<std::unique_ptr<Object>> owned_;
  std::vector<Object*> objects_;
  ComponentLists components_;
  IdTable<Object> byId_{1};  // by object id
  // Looked up by string_view without making a string.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::vector<Object*>, NameHash, std::equal_to<>> byName_;
  bool destroyPending_ = false;
  uint64_t objectsVersion_ = 0;
  uint32_t nextObjectId_ = 1;
  uint32_t sceneFirstObjectId_ = 1;

  // The children lists of freed objects, emptied, kept for the next objects
  // that get children: a thing put into a box, a sheet onto a bed, in a
  // level played again, takes a list that has grown instead of growing one.
  std::vector<std::vector<Object*>> spareChildLists_;
  void lendChildList(std::vector<Object*>& into);
  void keepChildList(std::vector<Object*>& from);

  std::vector<DelayedCall> delayed_, dueCalls_;
  uint64_t nextCallOrder_ = 0;
  std::vector<RunningSequence> sequences_;

  SceneList scenes_;
  SceneSource sceneSource_;
  std::string sceneName_;
  std::string pendingScene_;
  bool loadPending_ = false;
  bool suspended_ = false;
  Ref<Component> cameraRig_;
};

}  // namespace eng
