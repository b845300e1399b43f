#pragma once
// The background music holder: the first one made keeps playing for the
// whole run, across scene loads; a copy that comes with its scene being
// loaded again removes itself before it makes a sound.
#include "engine/core/component.hpp"

namespace game {

class BgSoundController : public eng::Component {
 public:
  static eng::Ref<BgSoundController> instance;  // the live holder, or none

 protected:
  void awake() override;
};

}  // namespace game
