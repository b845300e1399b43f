#pragma once
// Watches a played level, frame by frame, wherever its camera looks: on the
// widest screen the game is made for (20:9), an opaque backdrop must reach
// past each side of the play view as far as the screen does, so that the
// room never ends short of the screen's edge, even where the camera pans.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/sprite.hpp"
#include "engine/core/world.hpp"
#include "engine/backends/common/letterbox.hpp"

namespace game::autoplay {

class BackdropWatch : public eng::Component {
 public:
  std::vector<std::string> scenes;  // the scenes to watch; the others are stand-ins with no art
  std::string fault;                // the first frame that fell short, said in words

 protected:
  void update() override {
    if (!fault.empty() || std::find(scenes.begin(), scenes.end(), world().sceneName()) == scenes.end()) return;
    const eng::Camera& camera = world().camera();
    float play = camera.viewWidth() / 2, reach = camera.viewHeight() * eng::kWidestShown / 2;
    float top = camera.position.y + camera.orthoSize, bottom = camera.position.y - camera.orthoSize;
    for (float side : {-1.0f, 1.0f}) {
      float inner = camera.position.x + side * play, outer = camera.position.x + side * reach;
      if (!covered(std::min(inner, outer), std::max(inner, outer), bottom, top))
        fault = world().sceneName() + " at " + std::to_string(world().time().time) + " s, the camera at x " +
                std::to_string(camera.position.x) + ": no backdrop reaches x " + std::to_string(outer);
    }
  }

 private:
  bool covered(float left, float right, float bottom, float top) const {
    for (const eng::Component* c : world().components()) {
      auto* sprite = dynamic_cast<const eng::Sprite*>(c);
      if (!sprite || !sprite->isActiveAndEnabled() || !sprite->beyondPlayView || sprite->color.a < 1) continue;
      const eng::Object& o = sprite->object();
      eng::Vec3 at = o.position(), scale = o.lossyScale();
      float w = sprite->size.x * std::abs(scale.x), h = sprite->size.y * std::abs(scale.y);
      float x0 = at.x - sprite->pivot.x * w, y0 = at.y - sprite->pivot.y * h;
      if (x0 <= left && x0 + w >= right && y0 <= bottom && y0 + h >= top) return true;
    }
    return false;
  }
};

}  // namespace game::autoplay
