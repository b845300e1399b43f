/*
 * Answers a script's question about the running game with a value or with the reason there is
 * none. ask() first handles the questions about the game as a whole, then looks up the object
 * named by the subject and passes it to askObject. There the value comes from the object itself or
 * from one of its components. The recorder uses ask() too, for the settings and the end state it
 * writes.
 */
#include "app/session/queries.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/prefs/store.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/core/sprite.hpp"
#include "game/shell/game_manager.hpp"

namespace app::session {

namespace {

Answer known(Value v) { return {Answer::Status::Known, std::move(v), {}}; }

// Builds the NoSource answer: for an object called Door without a collider the problem reads:
// object "Door" has no BoxCollider.
Answer lacking(const eng::Object& o, const char* what) {
  return {Answer::Status::NoSource, {}, "object \"" + o.name() + "\" has no " + what};
}

Value vec(eng::Vec3 v) { return Value::vector(v.x, v.y, v.z); }

Answer askObject(eng::Object& o, What what) {
  switch (what) {
    case What::Position: return known(vec(o.position()));
    case What::Local: return known(vec(o.localPosition()));
    case What::Scale: return known(vec(o.localScale()));
    case What::Rotation: return known(Value::number(o.rotation()));
    case What::Active: return known(Value::boolean(o.active()));
    case What::Tag: return known(Value::words(o.tag()));
    // A Sprite is preferred: on an object with both components, the Text's alpha is not reported.
    case What::Alpha:
      if (auto* sprite = o.get<eng::Sprite>()) return known(Value::number(sprite->color.a));
      if (auto* text = o.get<eng::Text>()) return known(Value::number(text->color.a));
      return lacking(o, "Sprite or Text");
    case What::Sorting:
      if (auto* sprite = o.get<eng::Sprite>()) return known(Value::integer(sprite->order));
      return lacking(o, "Sprite");
    case What::Collider:
      if (auto* collider = o.get<eng::BoxCollider>()) return known(Value::onOff(collider->enabled()));
      return lacking(o, "BoxCollider");
    // An AudioSource decides alone when there is one, even if it is silent while a ParticleEffect
    // on the same object plays.
    case What::Playing:
      if (auto* source = o.get<eng::AudioSource>()) return known(Value::boolean(source->isPlaying()));
      if (auto* effect = o.get<eng::ParticleEffect>()) return known(Value::boolean(effect->isPlaying()));
      return lacking(o, "AudioSource or ParticleEffect");
    // Reached for a kind that has no case here; ask() has already answered those about the whole
    // game.
    default: return lacking(o, "such value");
  }
}

}  // namespace

// The order matters when several objects share a name: an active one must win over an inactive
// one.
eng::Object* objectNamed(eng::World& world, const std::string& name) {
  if (eng::Object* o = world.find(name)) return o;
  return world.findAny(name);
}

Answer ask(eng::World& world, const Query& query) {
  switch (query.what) {
    case What::Scene: return known(Value::words(world.sceneName()));
    // The counter comes from the GameManager singleton, not from the world passed in.
    case What::Counter: return known(Value::integer(game::GameManager::Instance().Counter));
    // For a setting the subject is its key, and the value is read as a whole number.
    case What::Pref: return known(Value::integer(world.prefs().getInt(query.subject)));
    case What::Volume: return known(Value::number(world.audio().volume));
    case What::Log: return known(Value::words(world.log().lastLine()));
    case What::Errors: return known(Value::integer(world.log().errorCount()));
    // The remaining kinds concern an object, so they go on to the lookup below.
    default: break;
  }
  eng::Object* o = objectNamed(world, query.subject);
  if (!o) return {Answer::Status::NoObject, {}, {}};
  return askObject(*o, query.what);
}

}  // namespace app::session
