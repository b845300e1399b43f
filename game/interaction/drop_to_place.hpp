#pragma once
// Putting a thing into its place: a rinsed plate onto its rack spot, a tyre
// onto the car, a piece into the welded frame. The place is the object named
// after the thing with "a" appended ("Tyre1" goes to "Tyre1a").
//
// Held, the thing drags as a tool does, drawn above everything else, its
// attention effect paused, and a ghost of its place shows where it belongs.
// The first move that finds it inside the open square of half-width 0.4
// around its place (x and y only) snaps it, without waiting for the finger
// to lift: the component goes, the thing vanishes where it is, its place
// shows in full and grows to scale 1, and the level hears of it. Let go
// anywhere else, it goes home and its attention effect carries on.
#include <string_view>

#include "game/interaction/drag.hpp"

namespace game {

class DropToPlace : public DragBase {
 public:
  static constexpr int kPlacingOrder = 400;
  static constexpr float kSnapHalfWidth = 0.4f;
  static constexpr float kGhostOpacity = 0.5f;
  static constexpr float kGrowSeconds = 0.9f;

  // Whether a thing at `thing` is close enough to drop onto `place`.
  static bool insideSnapBox(eng::Vec3 thing, eng::Vec3 place);

 protected:
  void start() override;
  Handling handling() const override { return {kPlacingOrder, false}; }
  void reactToPress() override;
  void reactToMove() override;
  void reactToRelease() override;

  // What a level adds: to the press, to the release, and after a snap.
  virtual void pressed() {}
  virtual void released() {}
  virtual void placed(eng::Object& place) = 0;

 private:
  // The snap test against the place, and the snap.
  void place_sprites();

  // Found once, at start; reads empty if the place is destroyed.
  eng::Ref<eng::Object> place_;
};

// Common describe() rows of every drop-to-place component.
template <class T>
void describeDropToPlace(eng::TypeBuilder<T>& t) {
  t.field("Pos", &T::Pos).field("sort", &T::sort).needs({"ClickSound"});
}

// The kitchen's plates: each racked plate sparkles and the kitchen offers
// the next one.
class s2_Drag2 : public DropToPlace {
 public:
  static constexpr const char* kLevel = "scene2";
  static void describe(eng::TypeBuilder<s2_Drag2>& t);

 protected:
  void placed(eng::Object& place) override;
};

// Two things to place, each with a random task sound and a burst over its
// place; the second one tells the level, with GameManager.Counter back at 0.
class PlacingPair : public DropToPlace {
 public:
  static constexpr int kPieces = 2;

 protected:
  PlacingPair(std::string_view level, std::string_view operation) : level_(level), operation_(operation) {}
  void placed(eng::Object& place) override;

 private:
  std::string_view level_, operation_;
};

// Common describe() rows of the two placing pairs.
template <class T>
void describePlacingPair(eng::TypeBuilder<T>& t, const char* level) {
  describeDropToPlace(t);
  t.needs({level}).needsFamily("TaskSound", 1, 13).needsFamily("Hit", 1, 4);
}

// The garage's tyres, held at twice their size; the second one brings the
// Next button.
class scene3_DF : public PlacingPair {
 public:
  static constexpr const char* kLevel = "scene3";
  scene3_DF() : PlacingPair(kLevel, "NextCome") {}
  static void describe(eng::TypeBuilder<scene3_DF>& t) { describePlacingPair(t, kLevel); }

  static constexpr float kHeldScale = 2;

 protected:
  void pressed() override;
  void released() override;
};

// The workshop's two pieces; the second one closes the welding mini-game.
class scene4_DF : public PlacingPair {
 public:
  static constexpr const char* kLevel = "scene4";
  scene4_DF() : PlacingPair(kLevel, "MiniGame_False") {}
  static void describe(eng::TypeBuilder<scene4_DF>& t) { describePlacingPair(t, kLevel); }
};

}  // namespace game
