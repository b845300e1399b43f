#pragma once
// The loading screen every level change passes through: it shows the banner,
// fills its bar in five seconds, hides the banner near the end and then opens
// the scene named by GameManager.SceneToLoad.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class loading : public eng::Component {
 public:
  eng::Ref<eng::Object> fillBar;  // carries the Image whose fill amount draws the bar
  bool oneTime = false;           // the target scene was requested
  bool adBool = false;            // the banner was hidden

  static constexpr float kFillPerSecond = 0.2f;
  static constexpr float kHideBannerAt = 0.9f;

  static void describe(eng::TypeBuilder<loading>& t);

 protected:
  void start() override;
  void update() override;
};

}  // namespace game
