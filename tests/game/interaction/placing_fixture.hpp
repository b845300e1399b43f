#pragma once
// A small scene for putting things into their places: a kitchen plate, the
// garage's two tyres and the workshop's two pieces, each with its place (its
// name plus "a", hidden and at scale 0.6), one thing without a place, the
// feedback sounds and bursts, and stand-ins for the three levels that record
// every call they get.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "tests/game/support/played_world.hpp"

namespace game::testing {

class PlacingLevel : public eng::Component {
 public:
  struct Call {
    std::string operation;
    int counter;  // GameManager.Counter when the call came
    bool operator==(const Call&) const = default;
    friend void PrintTo(const Call& c, std::ostream* os) { *os << c.operation << " at Counter " << c.counter; }
  };
  std::vector<Call> calls;

  void SoundParticles2() { record("SoundParticles2"); }
  void PickPlate() { record("PickPlate"); }
  void NextCome() { record("NextCome"); }
  void MiniGame_False() { record("MiniGame_False"); }
  static void describe(eng::TypeBuilder<PlacingLevel>& t);

 private:
  void record(std::string operation);
};

class PlacingFixture : public PlayedWorld {
 protected:
  PlacingFixture();

  void reload();
  // Adds the component of that registered type, as a level does, and lets it start.
  void makePlaceable(std::string_view thing, std::string_view type);
  // Presses the thing where it is, then one move that puts it at `to`.
  void pressAndMove(std::string_view thing, eng::Vec3 to);
  // Carries the thing onto its place and lets go.
  void carryOntoPlace(std::string_view thing);

  std::vector<PlacingLevel::Call>& callsTo(std::string_view level);
  bool placeable(std::string_view thing);  // still carries a drop-to-place component
  int order(std::string_view name);
  // Plays of the members of a numbered family of sounds or effects.
  std::vector<unsigned> playsOf(std::string_view family, int from, int to);
};

}  // namespace game::testing
