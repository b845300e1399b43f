// Every name a level looks up while the bot plays it through is one that the
// component types of its scene declare: the steps of its controller, its
// contact tables and the rest, which the linter holds against the scene.
// A name the code looks up and no table names would pass the linter and
// stop a player at that step; this finds it first.
#include <set>
#include <string>

#include "game/interaction/numbered.hpp"
#include "tests/game/autoplay/level_autoplay.hpp"

namespace game::autoplay {
namespace {

using Need = eng::SceneNeed;

bool declares(const Need& need, std::string_view name) {
  switch (need.kind) {
    case Need::Kind::Object: return need.text == name;
    case Need::Kind::Family:
    case Need::Kind::OptionalFamily:
    case Need::Kind::VisibleFamily: return numberedIn(name, need.text, need.from, need.to);
    default: return false;
  }
}

// The level scene N, played on seed N.
class LevelLookups : public LevelAutoplay {
 protected:
  LevelLookups() : LevelAutoplay("scene" + std::to_string(GetParam())) {}
};

TEST_P(LevelLookups, EveryNameTheLevelLooksUpIsOneItsTypesDeclare) {
  std::set<std::string, std::less<>> looked;
  world.watchLookups([this, &looked](std::string_view name) {
    if (world.sceneName() == scene_) looked.emplace(name);
  });
  // Every type that takes part, those the level adds as it goes included.
  std::set<const eng::TypeInfo*> types;
  auto gather = [&types](eng::World& w) {
    for (const eng::Component* c : w.components()) types.insert(&c->type());
  };
  gather(world);
  world.addFramePump(gather);

  Outcome out = play();
  world.watchLookups(nullptr);
  ASSERT_TRUE(out.reachedGoal) << state({});

  std::string undeclared;
  for (const std::string& name : looked) {
    bool declared = false;
    for (const eng::TypeInfo* type : types)
      for (const Need& need : type->needs) declared = declared || declares(need, name);
    if (!declared) undeclared += " \"" + name + "\"";
  }
  EXPECT_EQ(undeclared, "") << scene_ << " looks up names that no type of its scene declares";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelLookups, ::testing::Values(1, 2, 3, 4, 5, 6),
                         [](const auto& info) { return "scene" + std::to_string(info.param); });

}  // namespace
}  // namespace game::autoplay
