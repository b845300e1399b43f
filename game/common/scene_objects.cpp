/*
 * Looks objects up by name through the calling component and acts on one component of the object
 * found. The lookup gets the caller's operation name so that a missing object can be reported
 * against it. An object that exists but lacks the wanted component is passed over without a
 * report, except in callOn(), which logs it. The overloads taking an object skip the lookup and
 * hold the actual work.
 */
#include "game/common/scene_objects.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/world.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/button.hpp"

namespace game {

void playSound(const eng::Component& caller, std::string_view name, std::string_view operation) {
  if (eng::Object* o = caller.need(name, operation))
    if (auto* source = o->get<eng::AudioSource>()) source->play();
}

void stopSound(const eng::Component& caller, std::string_view name, std::string_view operation) {
  if (eng::Object* o = caller.need(name, operation))
    if (auto* source = o->get<eng::AudioSource>()) source->stop();
}

void keepSoundPlaying(const eng::Component& caller, std::string_view name, std::string_view operation) {
  // Meant to be safe to call repeatedly: calling play() on a source already playing is avoided,
  // unlike in playSound().
  if (eng::Object* o = caller.need(name, operation))
    if (auto* source = o->get<eng::AudioSource>(); source && !source->isPlaying()) source->play();
}

void playEffect(const eng::Component& caller, std::string_view name, std::string_view operation) {
  if (eng::Object* o = caller.need(name, operation))
    if (auto* effect = o->get<eng::ParticleEffect>()) effect->play();
}

void stopEffect(const eng::Component& caller, std::string_view name, std::string_view operation) {
  if (eng::Object* o = caller.need(name, operation))
    if (auto* effect = o->get<eng::ParticleEffect>()) effect->stop();
}

void showSprite(const eng::Component& caller, std::string_view name, float alpha, std::string_view operation) {
  if (eng::Object* o = caller.need(name, operation)) showSprite(*o, alpha);
}

void showSprite(eng::Object& object, float alpha) {
  // Replaces the whole colour, not just its opacity, so a tint set in the scene is lost.
  if (auto* sprite = object.get<eng::Sprite>()) sprite->color = eng::Color::white(alpha);
}

bool callOn(const eng::Component& caller, std::string_view name, std::string_view operation) {
  eng::Object* o = caller.need(name, operation);
  if (!o) return false;
  // Destroyed components may still be in the list and are skipped. The first live one with the
  // operation takes the call, and its result is returned; later ones with the same operation are
  // not tried.
  for (const auto& c : o->components())
    if (!c->destroyed() && c->type().operation(operation)) return o->world().call(*c, operation);
  o->world().log().error(caller.type().name + ": \"" + std::string(name) + "\" has no component with an operation \"" +
                         std::string(operation) + "\"");
  return false;
}

float opacityOf(const eng::Object& spot) {
  auto* sprite = spot.get<eng::Sprite>();
  return sprite ? sprite->color.a : 0.0f;
}

void setOpacity(eng::Object& spot, float alpha) { showSprite(spot, alpha); }

void switchButton(const eng::Component& caller, std::string_view name, bool on, std::string_view operation) {
  if (eng::Object* o = caller.need(name, operation)) switchButton(*o, on);
}

void switchButton(eng::Object& button, bool on) {
  // Either part may be absent: an object with only a collider still stops or starts taking
  // presses.
  if (auto* b = button.get<eng::Button>()) b->setEnabled(on);
  switchCollider(button, on);
}

void switchCollider(eng::Object& object, bool on) {
  if (auto* c = object.get<eng::BoxCollider>()) c->setEnabled(on);
}

}  // namespace game
