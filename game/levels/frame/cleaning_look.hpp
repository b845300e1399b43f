#pragma once
// A picture that shows a step's progress without being part of its state:
// as the layer it follows moves from `from` to `to` (the layer's opacity, the
// state the rules keep), this picture fades out, or shrinks away, and it
// never comes back. It starts to follow once the layer has been at `from`,
// so a layer that first builds up and then is washed off can be followed on
// its way down. With no layer set it follows its own object's opacity.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class CleaningLook : public eng::Component {
 public:
  eng::Ref<eng::Object> layer;
  float from = 1, to = 0;
  bool fades = true;     // its own opacity goes: only for a picture that is no spot
  bool shrinks = false;  // its scale goes

  float progress() const { return progress_; }

  static void describe(eng::TypeBuilder<CleaningLook>& t);

 protected:
  void start() override;
  void update() override;

 private:
  bool following_ = false;
  float progress_ = 0;
  float startAlpha_ = 1;
  eng::Vec3 startScale_{1, 1, 1};
};

}  // namespace game
