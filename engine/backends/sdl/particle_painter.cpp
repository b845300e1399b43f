/*
 * Paints each particle shape once with cairo as a small texture, then stamps these textures,
 * tinted, scaled and turned, for the particles of an effect. The constructor fills shapes_ in enum
 * order, draw has stampParticles fill stamps_, and stamp looks up the texture by shape and copies
 * it to the renderer. A shape whose texture could not be created is skipped when drawn.
 */
#include "engine/backends/sdl/particle_painter.hpp"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL_render.h>
#include <cairo.h>

#include "engine/backends/sdl/svg_raster.hpp"

namespace eng::sdl {

namespace {

constexpr int kShapePixels = 64;
constexpr double kPi = 3.14159265358979;

// Solid white reaches from the centre to hardness times the radius, then fades to clear at the
// edge: a hardness of 0.55 with a radius of 32 keeps 17.6 pixels solid. A hardness of 0 starts
// fading at the very centre.
void softDisc(cairo_t* cr, double hardness) {
  double c = kShapePixels / 2.0;
  cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, c);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(glow, hardness, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
}

// White inside a soft grey rim: tinted, the rim darkens with the tint, so
// a star reads on a pale wall as well as on a dark one, in the art's
// outlined style.
void fillWithRim(cairo_t* cr) {
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  // The path is kept for the stroke below, which is centred on it, so half of the 4-pixel rim lies
  // outside the outline.
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0.4, 0.4, 0.45, 1);
  cairo_set_line_width(cr, 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Ten corners, 36 degrees apart, alternate between an outer radius of 28.8 and an inner one of
// 13.44. Cairo's y axis runs downwards, so the starting angle of -90 degrees puts the first corner
// at the top.
void star(cairo_t* cr) {
  double c = kShapePixels / 2.0;
  for (int i = 0; i < 10; ++i) {
    double r = i % 2 ? c * 0.42 : c * 0.9;
    double a = -kPi / 2 + i * kPi / 5;
    cairo_line_to(cr, c + r * std::cos(a), c + r * std::sin(a));
  }
  cairo_close_path(cr);
  fillWithRim(cr);
}

void roundedBox(cairo_t* cr, double inset, double radius) {
  double a = inset, b = kShapePixels - inset;
  // Starting a new sub-path keeps cairo from drawing a line from an earlier point to the first
  // arc. The later arcs do get such joining lines, and these form the straight sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, b - radius, a + radius, radius, -kPi / 2, 0);
  cairo_arc(cr, b - radius, b - radius, radius, 0, kPi / 2);
  cairo_arc(cr, a + radius, b - radius, radius, kPi / 2, kPi);
  cairo_arc(cr, a + radius, a + radius, radius, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);
}

// A droplet lying along +x: round at the back, pointed at the front.
void drop(cairo_t* cr) {
  double c = kShapePixels / 2.0, r = kShapePixels * 0.3;
  // The arc runs from the bottom round the left side to the top; the two curves then mirror each
  // other and meet at the tip, x 60 and y 32.
  cairo_arc(cr, c - r * 0.6, c, r, kPi / 2, 3 * kPi / 2);
  cairo_curve_to(cr, c + r * 0.6, c - r, kShapePixels - 4, c - r * 0.2, kShapePixels - 4, c);
  cairo_curve_to(cr, kShapePixels - 4, c + r * 0.2, c + r * 0.6, c + r, c - r * 0.6, c + r);
  cairo_close_path(cr);
  fillWithRim(cr);
}

void paintShape(cairo_t* cr, ParticleShape shape) {
  switch (shape) {
    case ParticleShape::Dot: softDisc(cr, 0.55); break;
    case ParticleShape::Star: star(cr); break;
    case ParticleShape::Confetti: roundedBox(cr, 4, 8); break;
    case ParticleShape::Drop: drop(cr); break;
    case ParticleShape::Streak: softDisc(cr, 0.35); break;
    case ParticleShape::Puff: softDisc(cr, 0.0); break;
  }
}

SDL_Texture* makeShape(SDL_Renderer* renderer, ParticleShape shape) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kShapePixels, kShapePixels);
  cairo_t* cr = cairo_create(surface);
  paintShape(cr, shape);
  cairo_destroy(cr);
  // Cairo's ARGB32 holds colours already multiplied by alpha, while SDL_BLENDMODE_BLEND multiplies
  // by alpha itself; without a conversion in between, soft edges would come out too dark.
  Raster raster = straightAlphaCopy(surface);
  cairo_surface_destroy(surface);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kShapePixels, kShapePixels);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, raster.pixels.data(), kShapePixels * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

Uint8 byte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

ParticlePainter::ParticlePainter(SDL_Renderer* renderer) : renderer_(renderer) {
  // This relies on the shape values running from 0 without gaps, one for each slot of shapes_, as
  // stamp casts the shape back to an index.
  for (size_t i = 0; i < shapes_.size(); ++i) shapes_[i] = makeShape(renderer, ParticleShape(i));
}

ParticlePainter::~ParticlePainter() {
  for (SDL_Texture* t : shapes_)
    if (t) SDL_DestroyTexture(t);
}

void ParticlePainter::draw(const ParticleEffect& effect, const Camera& camera, const ViewMapping& view) {
  stampParticles(effect, camera, view, particles_, stamps_);
  for (const ParticleStamp& s : stamps_) stamp(s.shape, s.at, s.size, s.angle, s.tint, s.alpha);
}

void ParticlePainter::stamp(ParticleShape shape, Vec2 at, Vec2 size, float angle, Color tint, float alpha) {
  SDL_Texture* texture = shapes_[size_t(shape)];
  if (!texture) return;
  SDL_FRect target{at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
  SDL_SetTextureColorMod(texture, byte(tint.r), byte(tint.g), byte(tint.b));
  SDL_SetTextureAlphaMod(texture, byte(alpha));
  // With a null centre the stamp turns about the middle of target; SDL takes the angle in degrees,
  // clockwise.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &target, angle, nullptr, SDL_FLIP_NONE);
}

}  // namespace eng::sdl
