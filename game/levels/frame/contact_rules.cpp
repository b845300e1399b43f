#include "game/levels/frame/contact_rules.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/core/sprite.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/drag.hpp"
#include "game/levels/frame/level_controller.hpp"
#include "game/shell/game_manager.hpp"

namespace game {

using eng::tween::Ease;

float opacityOf(const eng::Object& spot) {
  auto* sprite = spot.get<eng::Sprite>();
  return sprite ? sprite->color.a : 0.0f;
}

void setOpacity(eng::Object& spot, float alpha) {
  if (auto* sprite = spot.get<eng::Sprite>()) sprite->color = eng::Color::white(alpha);
}

namespace {

eng::AudioSource* soapSound(eng::World& world) {
  eng::Object* o = world.need("soapsound", "cleaning contact");
  return o ? o->get<eng::AudioSource>() : nullptr;
}

SpotState fadeBy(eng::World& world, eng::Object& spot, float amount) {
  float a = opacityOf(spot);
  eng::AudioSource* soap = soapSound(world);
  if (a > 0) {
    if (soap && !soap->isPlaying()) soap->play();
    setOpacity(spot, a - amount);
    return SpotState::Cleaning;
  }
  if (auto* collider = spot.get<eng::BoxCollider>()) collider->setEnabled(false);
  if (soap) soap->stop();
  return SpotState::Done;
}

}  // namespace

SpotState fadeOnContact(eng::World& world, eng::Object& spot, float step) { return fadeBy(world, spot, step); }

SpotState fadeWhileTouching(eng::World& world, eng::Object& spot, float perSecond) {
  // The physics step as the float the rules multiply by.
  constexpr float kStep = float(eng::World::kFixedStep);
  return fadeBy(world, spot, perSecond * kStep);
}

SpotState buildUpOnContact(eng::Object& layer, float step) {
  float a = opacityOf(layer);
  if (a >= 1) return SpotState::Done;
  setOpacity(layer, a + step);
  return SpotState::Cleaning;
}

void completeCountedStep(LevelController& level, eng::Object& rulesObject, std::string_view nextOperation) {
  GameManager::Instance().Counter = 0;
  if (eng::Object* tool = rulesObject.parent()) {
    tool->remove<DragBase>();
    switchCollider(*tool, false);
  }
  level.SoundParticles1();
  level.world().call(level, nextOperation);
}

void collectIntoBasket(eng::Component& rules, eng::Object& basket, eng::Object& item, const BasketRule& rule,
                       LevelController& level) {
  eng::World& world = rules.world();
  if (!rule.log.empty()) world.log().write(rule.log);
  item.setTag("Untagged");
  item.remove<Drag>();
  switchCollider(item, false);
  level.SoundParticles2();
  item.remove<ButtonEffect>();
  world.tweens().pauseAll(item.id());
  if (auto* sprite = item.get<eng::Sprite>()) sprite->order = Drag::DragInstance.sort;
  showSprite(rules, "Arrow", 0, "basket collect");
  eng::Vec3 at = basket.localPosition();
  item.setLocalPosition({at.x, at.y + 1, 0});
  world.tweens().rotate(item.id(), 2160, 1.5f, true).via(Ease::Linear);
  float dropX = at.x + world.random().range(-0.15f, 0.15f);
  world.tweens().move(item.id(), {dropX, at.y + rule.dropOffsetY, 0}, 1, true).via(Ease::Linear);
  int& counter = GameManager::Instance().Counter;
  counter += 1;
  if (counter == rule.count) {
    counter = 0;
    rules.invoke(rule.outOperation, 1);
    level.SoundParticles1();
  }
}

LevelController* levelNamed(eng::World& world, std::string_view name, std::string_view caller) {
  eng::Object* o = world.need(name, caller);
  if (!o) return nullptr;
  auto* level = o->get<LevelController>();
  if (!level) world.log().error(std::string(caller) + ": \"" + std::string(name) + "\" has no level controller");
  return level;
}

// --- the table-driven component ---

const ContactPair* ContactRules::match(const eng::Object& other, bool lasting) const {
  const std::string& own = object().name();
  for (const ContactPair& p : pairs()) {
    if (p.own != own) continue;
    bool hit = p.otherTag.empty() ? other.name() == p.otherName : other.tag() == p.otherTag;
    if (!hit) continue;
    if (lasting && p.perSecond == 0) return nullptr;
    return &p;
  }
  return nullptr;
}

void ContactRules::onTriggerEnter(eng::BoxCollider& otherCollider) {
  eng::Object& other = otherCollider.object();
  const ContactPair* pair = match(other, false);
  if (!pair) return;
  using Form = ContactPair::Form;
  if (pair->form == Form::Basket) {
    if (LevelController* l = level()) collectIntoBasket(*this, object(), other, pair->basket, *l);
    return;
  }
  if (!pair->log.empty()) world().log().write(pair->log);
  if (pair->form == Form::BuildUp) {
    if (buildUpOnContact(other, pair->step) == SpotState::Done) onLayerDone(*pair, other);
    return;
  }
  if (fadeOnContact(world(), other, pair->step) == SpotState::Done) countDone(*pair, other);
}

void ContactRules::onTriggerStay(eng::BoxCollider& otherCollider) {
  eng::Object& other = otherCollider.object();
  const ContactPair* pair = match(other, true);
  if (!pair) return;
  if (fadeWhileTouching(world(), other, pair->perSecond) == SpotState::Done) countDone(*pair, other);
}

void ContactRules::countDone(const ContactPair& pair, eng::Object& spot) {
  onSpotDone(pair, spot);
  if (pair.form != ContactPair::Form::Count) return;
  int& counter = GameManager::Instance().Counter;
  counter += 1;
  if (counter != pair.count) return;
  if (LevelController* l = level()) completeCountedStep(*l, object(), pair.next);
}

}  // namespace game
