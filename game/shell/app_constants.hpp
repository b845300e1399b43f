#pragma once
// The stored-settings keys the game reads and writes, in one place.
#include "engine/core/component.hpp"

namespace game {

// Keys of the level locks, as a scene-placeable component with no behaviour.
class AppConstants : public eng::Component {
 public:
  static constexpr const char* Level1Lock = "Level1Lock";
  static constexpr const char* Level2Lock = "Level2Lock";
  static constexpr const char* Level3Lock = "Level3Lock";
  static constexpr const char* Level4Lock = "Level4Lock";
  static constexpr const char* Level5Lock = "Level5Lock";
  static constexpr const char* Level6Lock = "Level6Lock";
  static constexpr const char* Level7Lock = "Level7Lock";
  static constexpr const char* Level8Lock = "Level8Lock";
};

// The other stored keys: 0 on, 5 off for the two audio switches; 5 when an
// interstitial is due, 1 when done for "showADs"; a running total for "coins".
namespace keys {
constexpr const char* soundBtn = "soundBtn";
constexpr const char* volumeBtn = "volumeBtn";
constexpr const char* showADs = "showADs";
constexpr const char* coins = "coins";
// 1 once the level of that selection entry has been finished (its mark).
constexpr const char* Level1Done = "Level1Done";
constexpr const char* Level2Done = "Level2Done";
constexpr const char* Level3Done = "Level3Done";
constexpr const char* Level4Done = "Level4Done";
}  // namespace keys

}  // namespace game
