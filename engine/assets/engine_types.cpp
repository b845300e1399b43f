/*
 * Adds the engine's component types to the global registry under the names that scene files give
 * as a component's "type"; a type has to be added before a scene that uses it is read.
 */
#include "engine/assets/engine_types.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/camera_rig.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/corner_pin.hpp"

namespace eng {

void registerEngineTypes() {
  Registry& r = Registry::global();
  r.add<Sprite>("Sprite");
  r.add<Image>("Image");
  r.add<Text>("Text");
  r.add<BoxCollider>("BoxCollider");
  r.add<AudioSource>("AudioSource");
  r.add<ParticleEffect>("ParticleEffect");
  r.add<Animator>("Animator");
  r.add<Button>("Button");
  r.add<CornerPin>("CornerPin");
  // Scene files write "Camera" here, not the class name.
  r.add<CameraRig>("Camera");
}

}  // namespace eng
