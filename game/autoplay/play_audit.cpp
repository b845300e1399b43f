#include "game/autoplay/play_audit.hpp"

#include <cstdio>

#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/button.hpp"
#include "game/interaction/attention_effects.hpp"

namespace game::autoplay {

namespace {

bool within(const eng::Object* o, const eng::Object* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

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
  if (phase == kFramesBetweenLooks - 1) notePlaces();
  if (phase != 0) return;
  checkCovers();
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
    fault("press|" + top->name() + "|" + o.name(), quoted(*top) + " covers the middle of " + quoted(o) +
                                                        ": a press aimed at it reaches the one on top");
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
