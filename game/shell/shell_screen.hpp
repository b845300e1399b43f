#pragma once
// What the shell screens have in common: the windowed 3:2 screen they ask
// for, the build indices they load by number, and their fill bars.
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/core/sprite.hpp"
#include "game/common/scene_objects.hpp"

namespace game {

constexpr int kSplashIndex = 0, kMainMenuIndex = 1, kLoadingIndex = 2;
constexpr float kShellAspect = 1.5f;

// Full-screen mode off and the main camera at the 3:2 aspect.
void useWindowedScreen(eng::World& world);

// The Image on the object that a screen's `fillBar` field names; reported
// as a fault of `caller` when there is none.
eng::Image* fillBarImage(const eng::Component& caller, const eng::Ref<eng::Object>& fillBar);

}  // namespace game
