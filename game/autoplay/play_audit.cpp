#include "game/autoplay/play_audit.hpp"

#include <cmath>
#include <cstdio>

#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/button.hpp"
#include "game/interaction/attention_effects.hpp"

namespace game::autoplay {

namespace {

bool underAWayOut(const eng::Object* o) {
  for (; o; o = o->parent())
    if (Screen::isWayOut(*o)) return true;
  return false;
}

bool colliderOn(const eng::Object& o) {
  const auto* c = o.get<eng::BoxCollider>();
  return c && c->isActiveAndEnabled();
}

bool answersPress(const eng::Object& o) {
  if (!colliderOn(o)) return false;
  for (const auto& c : o.components())
    if (c->isActiveAndEnabled() && c->type().hooks.pointer) return true;
  return false;
}

// A tool cleans through its rules object, a child with a collider; a
// loose item is carried whole.
const eng::Object* rulesObjectOf(const eng::Object& o) {
  for (const eng::Object* child : o.children()) {
    if (child->get<eng::BoxCollider>()) return child;
    if (const eng::Object* deeper = rulesObjectOf(*child)) return deeper;
  }
  return nullptr;
}

bool overlaps(const Rect& a, const Rect& b) {
  return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

std::string quoted(const eng::Object& o) { return "\"" + o.name() + "\""; }

// A picture that moved less than this, in world units, stood still. Its
// edge within the margin of a side of the view lies on it, not across it.
constexpr float kStill = 0.001f, kOnTheSide = 0.05f;

bool same(const Rect& a, const Rect& b) {
  return std::abs(a.minX - b.minX) < kStill && std::abs(a.maxX - b.maxX) < kStill &&
         std::abs(a.minY - b.minY) < kStill && std::abs(a.maxY - b.maxY) < kStill;
}

std::string units(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

}  // namespace

bool PlayAudit::answersPressAt(const eng::Object& o, eng::Vec2 p) {
  const auto* c = o.get<eng::BoxCollider>();
  return c && c->isActiveAndEnabled() && c->contains(p) && answersPress(o);
}

void PlayAudit::fault(const std::string& key, const std::string& text) {
  if (!told_.insert(world_.sceneName() + "|" + key).second) return;
  std::string line = "in " + world_.sceneName() + ", " + text;
  faults_.push_back(line);
  if (onFault) onFault(line);
}

void PlayAudit::press(eng::Vec2 at) {
  const eng::Object* top = world_.pick(at);
  if (!top || !answersPress(*top)) return;
  for (const eng::BoxCollider* c : world_.colliders()) {
    const eng::Object& beneath = c->object();
    if (&beneath == top || !answersPressAt(beneath, at)) continue;
    char where[64];
    std::snprintf(where, sizeof where, "(%.2f, %.2f)", at.x, at.y);
    fault("press|" + top->name() + "|" + beneath.name(),
          "a press at " + std::string(where) + " reaches " + quoted(*top) + ", and " + quoted(beneath) +
              " beneath it answers a press there too: the one on top takes what was meant for the other");
  }
}

// What the finger carries: a thing held that is not a button and still
// answers the finger (a thing that landed where it belongs no longer does,
// though the finger may still be down).
void PlayAudit::notePlaces() {
  ++looks_;
  for (const eng::BoxCollider* c : world_.colliders()) {
    const eng::Object& o = c->object();
    if (!answersPress(o)) continue;
    if (places_.size() <= o.id()) places_.resize(o.id() + 1);
    places_[o.id()] = {o.position(), looks_};
  }
}

bool PlayAudit::standsStill(const eng::Object& o) const {
  return o.id() < places_.size() && places_[o.id()].look == looks_ && places_[o.id()].at == o.position();
}

const eng::Object* PlayAudit::carried() const {
  const eng::Object* held = world_.heldObject();
  return held && !held->get<eng::Button>() && answersPress(*held) ? held : nullptr;
}

void PlayAudit::look() {
  checkWobbles();
  // Looked at every few frames, as what covers what changes only as steps go by.
  uint64_t phase = frames_++ % kFramesBetweenLooks;
  if (phase == kFramesBetweenLooks - 1) {
    notePlaces();
    notePictures();
  }
  if (phase != 0) return;
  checkCovers();
  checkCuts();
  if (const eng::Object* held = carried()) checkHeld(*held);
}

// Whatever answers a press, where a player aims at it: the middle of its
// touch area, reaches it, and not another thing on top. Things on their way
// somewhere (a bar sliding in, under the corner buttons for a moment) are
// judged once they stand still: where they were a frame before.
void PlayAudit::checkCovers() {
  for (const eng::BoxCollider* c : world_.colliders()) {
    const eng::Object& o = c->object();
    if (!answersPress(o) || !screen_.shows(o) || !standsStill(o)) continue;
    eng::Vec2 aim = c->worldBox().center;
    if (!screen_.onScreen(aim)) continue;
    const eng::Object* top = world_.pick(aim);
    if (!top || top == &o) continue;
    if (!answersPress(*top)) {
      fault("press|" + top->name() + "|" + o.name(), quoted(*top) + ", which answers no press, covers the middle of " +
                                                         quoted(o) + ": a press aimed at it goes to nothing");
      continue;
    }
    if (!standsStill(*top)) continue;
    fault("press|" + top->name() + "|" + o.name(),
          quoted(*top) + " covers the middle of " + quoted(o) + ": a press aimed at it reaches the one on top");
  }
}

void PlayAudit::checkHeld(const eng::Object& held) {
  const auto* own = held.get<eng::Sprite>();
  if (!own || !screen_.shows(held)) return;
  const Rect view = screen_.view();
  const Seen* over = nullptr;
  for (const Seen& s : screen_.objects().all()) {
    if (!s.sprite || within(s.object, &held) || underAWayOut(s.object) || !screen_.shows(*s.object)) continue;
    // Drawn later, in order and then in the order the pictures were added.
    bool later = s.sprite->order > own->order || (s.sprite->order == own->order && s.sprite->id() > own->id());
    if (!later) continue;
    std::optional<Rect> r = screen_.picture(*s.object);
    if (!r || !overlaps(*r, view)) continue;
    if (!over || s.sprite->order > over->sprite->order) over = &s;
  }
  if (!over) return;
  fault("held|" + held.name(), "the held " + quoted(held) + " (order " + std::to_string(own->order) +
                                   ") is drawn under " + quoted(*over->object) + " (order " +
                                   std::to_string(over->sprite->order) + "): a carried thing must show over its level");
}

void PlayAudit::notePictures() {
  cameraNoted_ = world_.camera().position;
  for (const Seen& s : screen_.objects().all()) {
    if (!s.sprite || s.sprite->beyondPlayView || !screen_.shows(*s.object)) continue;
    std::optional<Rect> r = screen_.picture(*s.object);
    if (!r) continue;
    if (pictures_.size() <= s.object->id()) pictures_.resize(s.object->id() + 1);
    Drawn& drawn = pictures_[s.object->id()];
    drawn.noted = *r;
    drawn.notedAlpha = s.sprite->color.a;
    drawn.notedAt = looks_;
  }
}

// Only a backdrop (a picture that is `beyondPlayView`) may lie across a
// side. A picture is judged where it and the camera stood still, and it
// kept its opacity, a frame before and a look before: things on their way
// in or out cross the sides (a panel that swings out with an elastic ease
// stops for a moment at each turn; a tool parked at the side fades away).
void PlayAudit::checkCuts() {
  eng::Vec3 camera = world_.camera().position;
  bool cameraStill = camera == cameraNoted_ && camera == cameraLooked_;
  cameraLooked_ = camera;
  const Rect view = screen_.view();
  for (const Seen& s : screen_.objects().all()) {
    const eng::Object& o = *s.object;
    if (!s.sprite || s.sprite->beyondPlayView || !screen_.shows(o) || o.id() >= pictures_.size()) continue;
    std::optional<Rect> r = screen_.picture(o);
    if (!r) continue;
    Drawn& drawn = pictures_[o.id()];
    float alpha = s.sprite->color.a;
    bool still = cameraStill && drawn.notedAt == looks_ && same(*r, drawn.noted) && alpha == drawn.notedAlpha &&
                 drawn.lookedAt + 1 == looks_ && same(*r, drawn.looked) && alpha == drawn.lookedAlpha;
    drawn.looked = *r;
    drawn.lookedAlpha = alpha;
    drawn.lookedAt = looks_;
    if (!still || r->maxY <= view.minY || r->minY >= view.maxY) continue;
    for (float side : {view.minX, view.maxX}) {
      if (r->minX >= side - kOnTheSide || r->maxX <= side + kOnTheSide) continue;
      fault("cut|" + o.name(), quoted(o) + " (x " + units(r->minX) + " to " + units(r->maxX) + ") lies across the " +
                                   (side == view.minX ? "left" : "right") + " side of the play view (x " + units(side) +
                                   ", the camera at x " + units(camera.x) +
                                   "): on a wider screen it is cut there by a line a player cannot see");
      break;
    }
  }
}

// The effects that say "use me": the wobble and the pulses, not the
// motions a scene puts on its decoration.
const std::vector<const AttentionEffect*>& PlayAudit::attentionEffects() {
  if (effectsVersion_ == world_.objectsVersion()) return effects_;
  effectsVersion_ = world_.objectsVersion();
  effects_.clear();
  for (const eng::Component* c : world_.components())
    if (dynamic_cast<const ButtonEffect*>(c) || dynamic_cast<const ScaleBtnEffect*>(c))
      effects_.push_back(static_cast<const AttentionEffect*>(c));
  return effects_;
}

void PlayAudit::checkWobbles() {
  const eng::Object* held = carried();
  for (const AttentionEffect* e : attentionEffects()) {
    if (e->destroyed() || !e->moving()) continue;
    const eng::Object& o = e->object();
    if (!o.active()) continue;
    if (held && within(&o, held)) fault("wobble held|" + o.name(), quoted(o) + " wobbles while it is carried");
    if (const eng::Object* rules = rulesObjectOf(o))
      fault("wobble tool|" + o.name(), "the tool " + quoted(o) + " (it works through " + quoted(*rules) +
                                           ") wobbles: a tool comes in still; only buttons and items to carry wobble");
    const auto* button = o.get<eng::Button>();
    bool buttonOn = button && button->isActiveAndEnabled() && colliderOn(o);
    if (!buttonOn && !answersPress(o)) fault("wobble dead|" + o.name(), quoted(o) + " wobbles, yet answers no press");
  }
}

}  // namespace game::autoplay
