#pragma once
// The cleaning contact rule and its forms, written once. A spot's whole
// cleaning state is its sprite's opacity, a 32-bit float that is never
// clamped: fading spots are done at 0 or below, build-up layers at 1 or above.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/box_collider.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/drag.hpp"
#include "game/levels/frame/level_steps.hpp"

namespace game {

class LevelController;

enum class SpotState { Cleaning, Done };

// One contact with a fading spot: while a > 0, "soapsound" plays and a drops
// by `step`; at a <= 0 the spot's collider goes off and "soapsound" stops.
SpotState fadeOnContact(eng::World& world, eng::Object& spot, float step);
// The same test every physics step of a lasting contact, at `perSecond`.
SpotState fadeWhileTouching(eng::World& world, eng::Object& spot, float perSecond);
// A layer the tool lays down: below 1 each contact raises it by `step`.
SpotState buildUpOnContact(eng::Object& layer, float step);
// The same, scrubbed in: "soapsound" plays while it builds; once it is at 1
// or above its collider goes off and "soapsound" stops.
SpotState scrubUpOnContact(eng::World& world, eng::Object& layer, float step);

// A counted step is complete: the counter goes back to 0, the tool (the
// rules object's parent) loses its drag component and its collider, the
// step-finished feedback plays and the level moves the tool out.
void completeCountedStep(LevelController& level, eng::Object& rulesObject, std::string_view nextOperation);

// Carrying an item into a basket. One rule for every basket of the game;
// the options say where each one differs.
struct BasketRule {
  std::string_view itemTag{};
  float dropOffsetY = 0;            // the drop ends this far below the basket's place
  int count = 0;                    // items that end the step
  std::string_view outOperation{};  // of the rules component, `outDelay` after the last item
  std::string_view log{};
  double outDelay = 1;             // 0: at once
  float raise = 1;                 // the item is first put this far above the basket's place
  bool intoBasket = false;         // the item becomes the collider's child, placed and dropped in its space
  bool resetScale = false;         // the item's local scale back to 1 as it lands
  eng::Vec2 dropX{-0.15f, 0.15f};  // the drop's random spread about the place
  eng::Vec2 dropY{0, 0};
  bool stepFeedback = false;                            // each item plays the step's feedback, not the item's
  const LastStartedDrag* sortOf = &Drag::DragInstance;  // whose `sort` the landed item takes
};
void collectIntoBasket(eng::Component& rules, eng::Object& basketCollider, eng::Object& item, const BasketRule& rule,
                       LevelController& level);

// The controller component on the object named `name`, or null after logging.
LevelController* levelNamed(eng::World& world, std::string_view name, std::string_view caller);
// The same, when it must be one level's controller.
void reportOtherLevel(eng::World& world, std::string_view name, std::string_view caller);
template <class Level>
Level* levelNamed(eng::World& world, std::string_view name, std::string_view caller) {
  LevelController* found = levelNamed(world, name, caller);
  auto* level = dynamic_cast<Level*>(found);
  if (found && !level) reportOtherLevel(world, name, caller);
  return level;
}

// A level's contact rules component: a table of what its objects do to what
// they touch. Each row names the rules object it applies to, what the other
// collider must be (a tag, or a name), and the rule.
struct ContactPair {
  enum class Form { Fade, Count, BuildUp, Basket };
  std::string_view own{};
  std::string_view otherTag{};  // empty: match by name instead
  std::string_view otherName{};
  Form form;
  float step = 0;
  float perSecond = 0;      // fade while touching; 0 for none
  std::string_view log{};   // written first at each contact; empty for none
  int count = 0;            // Count: finished spots that complete the step
  std::string_view next{};  // Count, BuildUp: the controller's operation that moves on
  BasketRule basket{};
  bool scrubs = false;  // BuildUp: with the scrubbing sound, and the layer's collider off when done
  bool rubbed = false;  // a layer too large to rub out of: a rub inside it counts (ContactRules)
};

// A level's contact table as its rules use it: each pair that ends a step
// (a counted one, a basket) takes from the level's steps how many the step
// counts and the operation that follows, so the table says only what a
// touch does.
std::vector<ContactPair> withSteps(std::span<const ContactPair> pairs, std::span<const LevelStep> steps);

// What a level's contact table looks up in its scene: each rules object,
// the tags and names its pairs touch, and the exact number of items a
// basket takes (its step's), each for the step its rules object works in.
std::vector<eng::SceneNeed> pairNeeds(std::span<const ContactPair> pairs, std::span<const LevelStep> steps);
template <class T>
void describePairs(eng::TypeBuilder<T>& t, std::span<const ContactPair> pairs, std::span<const LevelStep> steps) {
  for (eng::SceneNeed& need : pairNeeds(pairs, steps)) t.need(std::move(need));
}

//
// A rub inside a layer that covers a whole stove, basin, plate or car never
// leaves it, so no contact would begin. For the pairs marked `rubbed`, while
// the tool stays in contact and moves, each stretch of its path as long as
// the layer's smaller side counts as one more contact, with the same fade,
// sound and log line. A contact that begins, and holding still, count as
// they always do.
class ContactRules : public eng::Component {
 protected:
  void onTriggerEnter(eng::BoxCollider& other) final;
  void onTriggerStay(eng::BoxCollider& other) final;
  // A contact begins, or a rub inside a layer counts as one.
  virtual void onContact(eng::BoxCollider& other);
  // Every physics step while a contact lasts: the pairs that fade by the second.
  virtual void onTouching(eng::BoxCollider& other);
  // Whether rubbing inside `other` counts: by default, where its pair says so.
  virtual bool rubs(const eng::Object& other) const;

  virtual std::span<const ContactPair> pairs() const = 0;
  virtual LevelController* level() = 0;
  // A level may add to a finished spot before it is counted (tags, flags).
  virtual void onSpotDone(const ContactPair& pair, eng::Object& spot) {}
  // A build-up layer reached 1.
  virtual void onLayerDone(const ContactPair& pair, eng::Object& layer) {}
  // A contact cleaned a little (the spot or layer is not done yet).
  virtual void onCleaned(const ContactPair& pair, eng::Object& other) {}
  // The step this rules object works in is over: the operation its row
  // names next follows.
  void stepOver();

 private:
  const ContactPair* match(const eng::Object& other, bool lasting) const;
  void countDone(const ContactPair& pair, eng::Object& spot);

  // The path of a rub inside one layer since its last counted stretch.
  struct Rub {
    uint32_t other = 0;  // the layer's object id; 0 for a free entry
    eng::Vec2 last{};    // where the tool stood, seen from the layer, at the last physics step
    float travelled = 0;
  };
  Rub& rubWith(const eng::Object& other);
  void startRub(const eng::Object& other);
  void followRub(eng::BoxCollider& other);
  eng::Vec2 seenFrom(const eng::Object& other) const;
  std::array<Rub, 4> rubs_{};  // a tool touches one or two layers at a time
  size_t nextRub_ = 0;
};

}  // namespace game
