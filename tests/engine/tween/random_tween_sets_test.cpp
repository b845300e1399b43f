// Random sets of tweens, run twice over: by a tweener as the game has it,
// whose steps take a quick way for tweens that are simply playing on, and by
// one that asks playheadAt() on every step and so takes the plain way for
// every tween. Both sides get the same calls, from completions too: loops of
// every kind, delays, speeds, pauses and stops, completions that make and
// stop tweens on their own target and on others, and objects that go away in
// the middle of their tweens. After every step the two worlds must hold the
// same values, written as often, the same completions must have run in the
// same order, and the same tweens must still be running.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/tween/tweener.hpp"
#include "tests/engine/dice.hpp"
#include "tests/engine/tween/fake_world.hpp"

namespace eng::tween {
namespace {

using testing::FakeWorld;

constexpr uint32_t kFirstSeed = 1;
constexpr uint32_t kSeeds = 200;
constexpr int kSteps = 240;
constexpr size_t kMostTweens = 400;  // made in one run, so that chains of completions stay bounded
constexpr uint32_t kStartingObjects = 8;
constexpr uint32_t kMostObjects = 20;

constexpr std::array kProperties = {Property::Position, Property::LocalPosition, Property::Scale,
                                    Property::Rotation, Property::LocalRotation, Property::Alpha};

using test_support::Dice;

// Seconds that add up exactly in binary, so that steps land on the very end
// of plays and delays, and seconds that do not.
float someSeconds(Dice& dice, float most) {
  constexpr std::array<float, 5> kExact = {0.0625f, 0.125f, 0.25f, 0.5f, 1};
  if (dice.chance(50)) return std::min(dice.pick(kExact), most);
  return dice.between(0.01f, most);
}

// One side of the comparison: its world, its tweener, and what it saw.
struct Side {
  Side(Tweener::Playheads playheads, uint32_t seed) : tweener(world, playheads), dice(seed) {
    while (objects < kStartingObjects) spawn();
  }

  void spawn() {
    world.add(++objects);
    for (Property property : kProperties)
      if (dice.chance(50)) world.set(objects, property, randomVec());
  }
  uint32_t anyObject() { return 1 + dice.below(objects); }  // gone ones too
  Vec3 randomVec() { return {dice.between(-20, 20), dice.between(-20, 20), dice.between(-5, 5)}; }

  FakeWorld world;
  Tweener tweener;
  Dice dice;
  uint32_t objects = 0;  // ids 1..objects, some of them gone
  std::vector<TweenId> made;
  std::vector<size_t> completed;  // tweens, by their place in `made`, as their completions ran
};

void makeTween(Side& side, uint32_t target);

// What a completion does, drawn when it runs.
void react(Side& side, size_t tween, uint32_t target) {
  side.completed.push_back(tween);
  Dice& dice = side.dice;
  if (dice.chance(40)) {
    for (uint32_t n = 1 + dice.below(2); n > 0; --n) makeTween(side, target);
  }
  if (dice.chance(25)) makeTween(side, side.anyObject());
  if (dice.chance(15) && side.world.has(target)) {
    // Sets off again from where the tween left its object, as a hop does.
    const float x = side.world.get(target, Property::Position).x;
    side.made.push_back(side.tweener.moveX(target, x + 1, 0.25f).id());
  }
  if (dice.chance(15)) side.tweener.stop(side.made[dice.below(uint32_t(side.made.size()))]);
  if (dice.chance(8)) side.tweener.stopAll(side.anyObject());
  if (dice.chance(8)) side.tweener.pauseAll(side.anyObject());
  if (dice.chance(8)) side.tweener.resumeAll(side.anyObject());
  if (dice.chance(8)) side.world.remove(target);
  if (dice.chance(4)) side.world.remove(side.anyObject());
}

// Half of them drive every axis: those are the tweens a step can take the
// quick way.
Tweener::Builder makeKind(Side& side, uint32_t target, float length) {
  Tweener& tweener = side.tweener;
  Dice& dice = side.dice;
  const bool local = dice.chance(50);
  const Vec3 to = side.randomVec();
  switch (dice.below(12)) {
    case 0:
    case 1:
    case 2: return tweener.move(target, to, length, local);
    case 3:
    case 4: return tweener.scale(target, to, length);
    case 5: return tweener.jump(target, to, dice.between(0, 3), int(dice.below(4)), length, local);
    case 6: return tweener.moveX(target, to.x, length, local);
    case 7: return tweener.moveY(target, to.y, length, local);
    case 8: return tweener.scaleX(target, to.x, length);
    case 9: return tweener.scaleY(target, to.y, length);
    case 10: return tweener.rotate(target, dice.between(-720, 720), length, local);
    default: return tweener.fade(target, dice.between(0, 1), length);
  }
}

void makeTween(Side& side, uint32_t target) {
  if (side.made.size() >= kMostTweens) return;
  Dice& dice = side.dice;
  const bool speedBased = dice.chance(15);
  // A speed of 0, as a duration of 0, lands at once.
  const float length = dice.chance(10) ? 0 : speedBased ? dice.between(0.5f, 40) : someSeconds(dice, 1.5f);
  Tweener::Builder tween = makeKind(side, target, length);
  if (speedBased) tween.speedBased();
  if (dice.chance(80)) tween.via(Ease(dice.below(uint32_t(Ease::InOutFlash) + 1)));
  if (dice.chance(30)) tween.flashes(1 + int(dice.below(5)));
  if (dice.chance(50)) {
    // A hair's delay puts the end of every play a hair after some step, the
    // two of them the same but for the margin within which a play counts as
    // over (kTimeEpsilon): either side of it.
    constexpr std::array<float, 3> kHairs = {0x1p-31f, 0x1p-30f, 0x1p-29f};
    tween.delay(dice.chance(40) ? dice.pick(kHairs) : someSeconds(dice, 1));
  }
  if (dice.chance(60)) {
    constexpr std::array<int, 7> kPlays = {1, 2, 3, 4, 7, 8, kEndless};
    tween.loops(dice.pick(kPlays), dice.chance(50) ? Loop::PingPong : Loop::Restart);
  }
  const size_t index = side.made.size();
  side.made.push_back(tween.id());
  if (dice.chance(70)) tween.onComplete([&side, index, target] { react(side, index, target); });
}

// What the game does between two steps.
void play(Side& side) {
  Dice& dice = side.dice;
  if (dice.chance(50)) side.tweener.beginFrame();
  for (uint32_t n = dice.below(4) / 2; n > 0; --n) makeTween(side, side.anyObject());
  if (dice.chance(5)) side.tweener.pauseAll(side.anyObject());
  if (dice.chance(5)) side.tweener.resumeAll(side.anyObject());
  if (dice.chance(3)) side.tweener.stopAll(side.anyObject());
  if (dice.chance(5) && !side.made.empty()) side.tweener.stop(side.made[dice.below(uint32_t(side.made.size()))]);
  if (dice.chance(3)) side.world.remove(side.anyObject());
  if (dice.chance(3) && side.objects < kMostObjects) side.spawn();
  if (dice.chance(15)) {  // the player drags something
    const uint32_t id = side.anyObject();
    const Property property = dice.pick(kProperties);
    const Vec3 value = side.randomVec();
    if (side.world.has(id)) side.world.set(id, property, value);
  }
}

// How a run's frames fall: steady at 60 Hz with a hitch now and then, in
// steps that add up exactly in binary (so that they land on the ends of
// plays and delays), or anyhow.
enum class Frames { Steady, Exact, Ragged };

float frameTime(Frames frames, Dice& dice) {
  constexpr std::array<float, 5> kExact = {1.f / 64, 1.f / 32, 0.125f, 0.25f, 0};
  constexpr std::array<float, 6> kRagged = {1.f / 60, 1.f / 30, 0.02f, 1.f / 64, 0.25f, 0};
  switch (frames) {
    case Frames::Steady: return dice.chance(95) ? 1.f / 60 : dice.between(0, 0.3f);
    case Frames::Exact: return dice.pick(kExact);
    case Frames::Ragged: break;
  }
  return dice.chance(70) ? dice.pick(kRagged) : dice.between(0, 0.3f);
}

// The same within rounding: the quick way works out the place in a play by
// a different sum from playheadAt()'s, which may differ in the last bit.
bool near(float a, float b) { return std::abs(a - b) <= 1e-5f * (1 + std::max(std::abs(a), std::abs(b))); }

std::string text(const std::vector<size_t>& tweens) {
  std::ostringstream out;
  for (size_t tween : tweens) out << tween << ' ';
  return out.str();
}

std::string text(Vec3 v) {
  std::ostringstream out;
  out.precision(9);
  out << v.x << ' ' << v.y << ' ' << v.z;
  return out.str();
}

std::string objectText(uint32_t id, Property property) {
  constexpr std::array<const char*, 6> kNames = {"position", "local position", "scale",
                                                 "rotation", "local rotation", "alpha"};
  return "object " + std::to_string(id) + "'s " + kNames[size_t(property)];
}

// Holds the two sides to each other after each step. A tween that has ended
// never runs again, so only those that were running are asked again.
class Comparison {
 public:
  // Empty when the two sides agree; otherwise the first thing that differs.
  std::string differences(const Side& quick, const Side& plain);

 private:
  std::string runningDifference(const Side& quick, const Side& plain);

  std::vector<size_t> running_;  // tweens, by their place in `made`
  size_t known_ = 0;             // how many of `made` are in running_ or ended
};

std::string Comparison::runningDifference(const Side& quick, const Side& plain) {
  for (; known_ < quick.made.size(); ++known_) running_.push_back(known_);
  std::string difference;
  std::erase_if(running_, [&](size_t k) {
    const bool runs = quick.tweener.running(quick.made[k]);
    if (runs != plain.tweener.running(plain.made[k]) && difference.empty())
      difference = "tween " + std::to_string(k) + (runs ? " runs" : " ended") + " only on the quick side";
    return !runs;
  });
  return difference;
}

std::string Comparison::differences(const Side& quick, const Side& plain) {
  if (quick.completed != plain.completed)
    return "completions ran in the order " + text(quick.completed) + "against " + text(plain.completed);
  if (quick.made != plain.made) return "the tweens made differ";
  if (std::string running = runningDifference(quick, plain); !running.empty()) return running;
  if (quick.tweener.size() != plain.tweener.size()) return "the counts of running tweens differ";
  for (uint32_t id = 1; id <= quick.objects; ++id) {
    if (quick.world.has(id) != plain.world.has(id)) return "object " + std::to_string(id) + " is gone on one side";
    if (!quick.world.has(id)) continue;
    if (quick.world.writes(id) != plain.world.writes(id))
      return "object " + std::to_string(id) + " was written " + std::to_string(quick.world.writes(id)) +
             " times against " + std::to_string(plain.world.writes(id));
    for (Property property : kProperties) {
      const Vec3 a = quick.world.get(id, property), b = plain.world.get(id, property);
      if (!near(a.x, b.x) || !near(a.y, b.y) || !near(a.z, b.z))
        return objectText(id, property) + " is " + text(a) + " against " + text(b);
    }
  }
  return "";
}

TEST(RandomTweenSets, TheQuickWayThroughAStepMatchesThePlainWay) {
  for (uint32_t seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) {
    Side quick(Tweener::Playheads::Kept, seed);
    Side plain(Tweener::Playheads::AskedEveryStep, seed);
    for (Side* side : {&quick, &plain})
      for (uint32_t n = 4 + side->dice.below(12); n > 0; --n) makeTween(*side, side->anyObject());
    Comparison comparison;
    Dice frameDice(~seed);  // a stream apart from the sides' own
    const auto frames = Frames(frameDice.below(3));
    for (int step = 0; step < kSteps; ++step) {
      const float dt = frameTime(frames, frameDice);
      for (Side* side : {&quick, &plain}) {
        play(*side);
        side->tweener.step(dt);
      }
      ASSERT_EQ(comparison.differences(quick, plain), "") << "seed " << seed << ", after step " << step;
    }
  }
}

}  // namespace
}  // namespace eng::tween
