#pragma once
// The garage's tool drag: the rubbish points the hint arrow at the basket,
// the garage tools show their spots' arrows, and the car tools point at the
// car, the shower and the spray with their water and sound.
#include "game/interaction/drag.hpp"

namespace game {

class s3_Drag1 : public DragBase {
 public:
  static inline LastStartedDrag S3DragInstance;
  static void describe(eng::TypeBuilder<s3_Drag1>& t);

 protected:
  void rememberAsLatest() override { rememberIn(S3DragInstance); }
  std::span<const Reactions> reactions() const override;
};

}  // namespace game
