/*
 * Works out the effect's particles for its present moment, then takes each through the effect's
 * scale and turn, the camera and the letterbox to output pixels. The caller owns both vectors, and
 * what they held before is lost.
 */
#include "engine/backends/common/particle_stamps.hpp"

#include <cmath>

#include "engine/core/object.hpp"
#include "engine/backends/common/sprite_placement.hpp"
#include "engine/render/particle_effect.hpp"

namespace eng {

void stampParticles(const ParticleEffect& effect, const Camera& camera, const ViewMapping& view,
                    std::vector<Particle>& scratch, std::vector<ParticleStamp>& out) {
  out.clear();
  const Object& o = effect.object();
  EffectMoment moment{effect.style,  effect.count, effect.duration,    effect.lifetime,
                      effect.radius, effect.loop,  effect.playCount(), effect.elapsed()};
  particlesAt(moment, scratch);
  Vec3 origin = o.position(), scale = o.lossyScale();
  float turn = o.rotation(), k = outputPerUnit(camera, view);
  for (const Particle& p : scratch) {
    float alpha = p.alpha * effect.color.a;
    if (alpha <= 0 || p.size <= 0) continue;
    Vec2 local = rotate({p.offset.x * scale.x, p.offset.y * scale.y}, turn);
    Vec2 at = view.logicalToOutput(camera.worldToScreen(origin + Vec3{local.x, local.y, 0}));
    // The size follows the vertical scale alone, made positive because a mirrored effect has a
    // negative one.
    float h = p.size * std::abs(scale.y) * k;
    Color tint{p.tint.r * effect.color.r, p.tint.g * effect.color.g, p.tint.b * effect.color.b, 1};
    if (p.glow > 0) out.push_back({ParticleShape::Puff, at, {h * 2.4f, h * 2.4f}, 0, tint, alpha * p.glow});
    // Particle angles run counter-clockwise and stamp angles clockwise, hence the minus: 30
    // degrees in an effect turned by 15 gives -45.
    out.push_back({p.shape, at, {h * p.stretch, h}, -(p.angle + turn), tint, alpha});
  }
}

}  // namespace eng
