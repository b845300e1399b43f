#pragma once
// Where each particle of a playing effect lands on the output: its style's
// particles at this moment, carried through the effect's pose, the camera
// and the letterbox. A glowing particle gets a soft halo stamped first.
#include <vector>

#include "engine/core/camera.hpp"
#include "engine/backends/common/letterbox.hpp"
#include "engine/backends/common/particle_styles.hpp"

namespace eng {

class ParticleEffect;

struct ParticleStamp {
  ParticleShape shape;
  Vec2 at;      // the centre, in output pixels
  Vec2 size;    // output pixels, before turning
  float angle;  // degrees clockwise on screen
  Color tint;   // opaque; `alpha` is the opacity
  float alpha;
};

// Replaces `out` with the effect's stamps, back to front; `scratch` keeps its
// capacity from frame to frame.
void stampParticles(const ParticleEffect& effect, const Camera& camera, const ViewMapping& view,
                    std::vector<Particle>& scratch, std::vector<ParticleStamp>& out);

}  // namespace eng
