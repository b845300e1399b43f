#pragma once
// What a player must never meet, watched while the bot plays, in any scene:
//  - two things that answer a press, one over the other where a finger
//    would press the one beneath (the middle of its touch area), or both
//    under a press the bot makes: the top one takes it;
//  - a carried thing drawn under another picture of its level (only the
//    corner buttons may draw over it);
//  - a wobble where none belongs: only a button that is on and a loose
//    item to be carried wobble, and nothing wobbles while it is held. A
//    tool, which works through a rules object (a child with a collider),
//    comes in still;
//  - a picture cut by a side of the play view: on a screen wider than the
//    play view only backdrops show past its sides, so anything else lying
//    across one is sliced by a line a player cannot see. Judged where the
//    camera and the picture stand still; things on their way in or out
//    cross the sides.
// Each fault is told once per scene and thing, as a line that names them.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.hpp"
#include "game/autoplay/screen.hpp"

namespace game {
class AttentionEffect;
}

namespace game::autoplay {

class PlayAudit {
 public:
  explicit PlayAudit(const Screen& screen) : screen_(screen), world_(screen.world()) {}

  // Just before a press at `at` is sent.
  void press(eng::Vec2 at);
  // Once a frame, after the frame's updates.
  void look();

  const std::vector<std::string>& faults() const { return faults_; }
  std::function<void(std::string_view fault)> onFault;

  // Whether `o` takes a press at `p`: its collider is on and holds `p`,
  // and one of its components answers a press.
  static bool answersPressAt(const eng::Object& o, eng::Vec2 p);

 private:
  const eng::Object* carried() const;
  void checkCovers();
  void checkHeld(const eng::Object& held);
  void checkWobbles();
  void checkCuts();
  const std::vector<const AttentionEffect*>& attentionEffects();
  // Notes a fault, unless the same `key` was noted in this scene already.
  void fault(const std::string& key, const std::string& text);

  const Screen& screen_;
  eng::World& world_;
  std::vector<std::string> faults_;
  std::set<std::string, std::less<>> told_;

  // The wobble effects of the scene, gathered again when objects or
  // components come or go.
  std::vector<const AttentionEffect*> effects_;
  uint64_t effectsVersion_ = UINT64_MAX;
  // Where each thing that answers a press stood the frame before a look, by object id.
  struct Place {
    eng::Vec3 at{};
    uint64_t look = 0;
  };
  void notePlaces();
  bool standsStill(const eng::Object& o) const;
  std::vector<Place> places_;
  // Where each picture was drawn and how opaque, and where the camera
  // stood, the frame before a look and at the look before: what stayed the
  // same across both stands still.
  struct Drawn {
    Rect noted{}, looked{};
    float notedAlpha = 0, lookedAlpha = 0;
    uint64_t notedAt = 0, lookedAt = 0;
  };
  void notePictures();
  std::vector<Drawn> pictures_;
  eng::Vec3 cameraNoted_{}, cameraLooked_{};
  static constexpr uint64_t kFramesBetweenLooks = 6;
  uint64_t frames_ = 0, looks_ = 0;
};

}  // namespace game::autoplay
