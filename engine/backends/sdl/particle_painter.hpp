#pragma once
// Draws particle effects from their styles, with small white shape
// textures (made with cairo once) tinted per particle.
#include <array>
#include <vector>

#include "engine/backends/common/particle_stamps.hpp"
#include "engine/backends/common/sprite_placement.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {
class ParticleEffect;
}

namespace eng::sdl {

class ParticlePainter {
 public:
  explicit ParticlePainter(SDL_Renderer* renderer);
  ~ParticlePainter();
  ParticlePainter(const ParticlePainter&) = delete;
  ParticlePainter& operator=(const ParticlePainter&) = delete;

  void draw(const ParticleEffect& effect, const Camera& camera, const ViewMapping& view);

 private:
  void stamp(ParticleShape shape, Vec2 at, Vec2 size, float angle, Color tint, float alpha);

  SDL_Renderer* renderer_;
  std::array<SDL_Texture*, 6> shapes_{};
  std::vector<Particle> particles_;
  std::vector<ParticleStamp> stamps_;
};

}  // namespace eng::sdl
