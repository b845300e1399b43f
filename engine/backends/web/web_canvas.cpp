/*
 * Turns the engine's drawing calls into calls of the page's script and keeps no state of its own.
 * Strings cross as UTF-8 pointers, colours and larger records as flat float arrays, and answers
 * come back as an integer or through an array the page fills. Those arrays are locals, so the page
 * must be done with them before its call returns.
 */
#include "engine/backends/web/web_canvas.hpp"

#include <emscripten.h>

namespace eng::web {

namespace {

// clang-format off
EM_JS(void, js_fit_canvas, (float* out), { SpotlessPage.fitCanvas(out); });
EM_JS(void, js_begin_frame, (float x, float y, float w, float h), { SpotlessPage.beginFrame(x, y, w, h); });
EM_JS(void, js_clip_to, (float x, float y, float w, float h), { SpotlessPage.clipTo(x, y, w, h); });
EM_JS(void, js_end_frame, (), { SpotlessPage.endFrame(); });
EM_JS(int, js_art_size, (const char* file, float* out), { return SpotlessPage.artSize(UTF8ToString(file), out); });
EM_JS(int, js_art_settled, (const char* file), { return SpotlessPage.artSettled(UTF8ToString(file)); });
EM_JS(int, js_draw_art, (const char* file, const float* d), { return SpotlessPage.drawArt(UTF8ToString(file), d); });
EM_JS(void, js_draw_text, (const char* text, float x, float y, float letters, float angle, const float* rgba), {
  SpotlessPage.drawText(UTF8ToString(text), x, y, letters, angle, rgba);
});
EM_JS(void, js_stamp, (const float* s), { SpotlessPage.stamp(s); });
EM_JS(void, js_fill, (float x, float y, float w, float h, const float* rgba), {
  SpotlessPage.fill(x, y, w, h, rgba);
});
EM_JS(void, js_label, (const char* text, float x, float y, float height, float widest, const float* rgba), {
  SpotlessPage.label(UTF8ToString(text), x, y, height, widest, rgba);
});
// clang-format on

}  // namespace

ViewMapping fitCanvas(Vec2 logical) {
  // Sizes start at 1 and insets at 0, so that no size is zero if the page writes nothing.
  float out[8] = {1, 1, 1, 1, 0, 0, 0, 0};
  js_fit_canvas(out);
  // The middle two insets change places on the way into ViewMapping: 10, 20, 30, 40 from the page
  // become 10, 30, 20, 40.
  return {{out[0], out[1]}, {out[2], out[3]}, logical, kWidestShown, {out[4], out[6], out[5], out[7]}};
}

void beginFrame(const Rect& v) { js_begin_frame(v.x, v.y, v.w, v.h); }
void clipTo(const Rect& a) { js_clip_to(a.x, a.y, a.w, a.h); }
void endFrame() { js_end_frame(); }

// The page answers below zero for missing, 0 for loading and above zero for ready. `pixels` is
// overwritten in each case, with zeros when the page gives no size, so check the state before
// using it.
ArtState artSize(const std::string& file, Vec2& pixels) {
  float out[2] = {0, 0};
  int state = js_art_size(file.c_str(), out);
  pixels = {out[0], out[1]};
  return state < 0 ? ArtState::Missing : state == 0 ? ArtState::Loading : ArtState::Ready;
}

bool artSettled(const std::string& file) { return js_art_settled(file.c_str()) != 0; }

// One flat record, read by the glue in this order.
bool drawArt(const std::string& file, const ArtDraw& a) {
  const Placement& p = a.placement;
  // Eighteen floats told apart by position alone: the colour starts at index 10, the tile at 14,
  // the offset at 16. A field put in the middle shifts all that follow.
  const float d[] = {p.target.x, p.target.y,       p.target.w,       p.target.h,    p.centre.x, p.centre.y,
                     p.angle,    float(p.mirrorX), float(p.mirrorY), p.sourceWidth, a.color.r,  a.color.g,
                     a.color.b,  a.color.a,        a.tile.x,         a.tile.y,      a.offset.x, a.offset.y};
  return js_draw_art(file.c_str(), d) != 0;
}

void drawText(const std::string& text, Vec2 at, float letters, float angle, Color c) {
  const float rgba[] = {c.r, c.g, c.b, c.a};
  js_draw_text(text.c_str(), at.x, at.y, letters, angle, rgba);
}

void drawParticle(const ParticleStamp& s) {
  // Ten floats, by position too. The shape crosses as its number, so renumbering the shapes
  // changes what the page is asked to stamp.
  const float d[] = {float(s.shape), s.at.x,   s.at.y,   s.size.x, s.size.y,
                     s.angle,        s.tint.r, s.tint.g, s.tint.b, s.alpha};
  js_stamp(d);
}

void WebFlatCanvas::fill(const Rect& r, Color c) {
  const float rgba[] = {c.r, c.g, c.b, c.a};
  js_fill(r.x, r.y, r.w, r.h, rgba);
}

void WebFlatCanvas::label(const std::string& text, Vec2 centre, float height, float widest, Color c) {
  const float rgba[] = {c.r, c.g, c.b, c.a};
  js_label(text.c_str(), centre.x, centre.y, height, widest, rgba);
}

}  // namespace eng::web
