/*
 * Turns trigger contacts into cleaning, layering and collecting. A contact is looked up in the
 * level's table by match(), then onContact or onTouching changes the other object's opacity or
 * hands it to a basket. Finished spots and collected items are counted in the one GameManager
 * counter, and when it reaches the row's count the level is told to move on. Rubs inside large
 * layers are measured as distance and fed back through onContact, so they follow the same path as
 * a contact that begins.
 */
#include "game/levels/frame/contact_rules.hpp"

#include <algorithm>
#include <cmath>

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

namespace {

eng::AudioSource* soapSound(eng::World& world) {
  eng::Object* o = world.need("soapsound", "cleaning contact");
  // Null when the object or its audio source is missing; cleaning then goes on in silence.
  return o ? o->get<eng::AudioSource>() : nullptr;
}

SpotState fadeBy(eng::World& world, eng::Object& spot, float amount) {
  float a = opacityOf(spot);
  eng::AudioSource* soap = soapSound(world);
  // Done is reported one contact after the spot has vanished: from 1 with an amount of 0.25, four
  // contacts bring it to 0 and the fifth finds nothing left.
  if (a > 0) {
    if (soap && !soap->isPlaying()) soap->play();
    setOpacity(spot, a - amount);
    return SpotState::Cleaning;
  }
  // With the collider off the spot gives no more contacts, which keeps it from being counted
  // twice.
  if (auto* collider = spot.get<eng::BoxCollider>()) collider->setEnabled(false);
  if (soap) soap->stop();
  return SpotState::Done;
}

}  // namespace

SpotState fadeOnContact(eng::World& world, eng::Object& spot, float step) { return fadeBy(world, spot, step); }

SpotState fadeWhileTouching(eng::World& world, eng::Object& spot, float perSecond) {
  // The physics step as the float the rules multiply by.
  constexpr float kStep = float(eng::World::kFixedStep);
  // Scaled to one physics step, so the total over a second is `perSecond` however often frames are
  // drawn.
  return fadeBy(world, spot, perSecond * kStep);
}

SpotState buildUpOnContact(eng::Object& layer, float step) {
  float a = opacityOf(layer);
  // The collider is left on here, so each later contact with a full layer gives Done again, and
  // onLayerDone has to bear being called more than once.
  if (a >= 1) return SpotState::Done;
  setOpacity(layer, a + step);
  return SpotState::Cleaning;
}

SpotState scrubUpOnContact(eng::World& world, eng::Object& layer, float step) {
  eng::AudioSource* soap = soapSound(world);
  if (opacityOf(layer) < 1) {
    if (soap && !soap->isPlaying()) soap->play();
    // Its result can be dropped: the layer was below 1 just now, so this contact counts as
    // Cleaning even if it fills the layer.
    buildUpOnContact(layer, step);
    return SpotState::Cleaning;
  }
  if (auto* collider = layer.get<eng::BoxCollider>()) collider->setEnabled(false);
  if (soap) soap->stop();
  return SpotState::Done;
}

void completeCountedStep(LevelController& level, eng::Object& rulesObject, std::string_view nextOperation) {
  // Cleared before the next operation runs, so that a following counted step starts from 0.
  GameManager::Instance().Counter = 0;
  if (eng::Object* tool = rulesObject.parent()) {
    tool->remove<DragBase>();
    switchCollider(*tool, false);
  }
  level.SoundParticles1();
  level.world().call(level, nextOperation);
}

namespace {

// An item whose drop takes it deeper than the bottom of the basket it
// drops into (a bin whose rule drops it 3 below its middle) would show
// below the basket: it fades as it sinks, gone when it reaches the bottom.
// Heights are in the basket's parent's space, as the drop's are.
void sinkOutOfSight(const eng::Object& basket, eng::Object& item, float fromY, float toY) {
  const auto* picture = basket.get<eng::Sprite>();
  const auto* own = item.get<eng::Sprite>();
  if (!picture || !own || toY >= fromY) return;
  // The pivot is a share of the height from the bottom: a basket at y 0, 2 high at scale 1 with
  // pivot 0.5, has its bottom at -1.
  float bottom = basket.localPosition().y - picture->size.y * basket.localScale().y * picture->pivot.y;
  // It spins as it drops: its lowest point may be a corner.
  float half = std::hypot(own->size.x * item.localScale().x, own->size.y * item.localScale().y) / 2;
  if (toY - half >= bottom) return;
  // The time at which the item's lowest point meets the bottom. With bottom -1, half 0.5 and a
  // drop from 1 to -3 it is -1.5 / -4 = 0.375. The lower limit keeps the fade's length above zero
  // for an item that starts at the bottom already.
  float reachesBottom = std::clamp((bottom + half - fromY) / (toY - fromY), 0.05f, 1.0f);  // of the 1 s drop
  item.world().tweens().fade(item.id(), 0, reachesBottom).via(Ease::Linear);
}

}  // namespace

void collectIntoBasket(eng::Component& rules, eng::Object& basket, eng::Object& item, const BasketRule& rule,
                       LevelController& level) {
  eng::World& world = rules.world();
  eng::Random& random = world.random();
  if (!rule.log.empty()) world.log().write(rule.log);
  // Taken off first, so a row that matches by tag no longer finds this item and it cannot be
  // collected again.
  item.setTag("Untagged");
  item.remove<DragBase>();
  switchCollider(item, false);
  if (rule.stepFeedback)
    level.SoundParticles1();
  else
    level.SoundParticles2();
  holdStill(item);
  if (rule.resetScale) item.setLocalScale({1, 1, 1});
  if (auto* sprite = item.get<eng::Sprite>()) sprite->order = rule.sortOf->sort;
  // The place the item lands on: the collider's own spot, or its origin
  // for an item that becomes its child.
  eng::Vec3 at{};
  // As a child the item is placed in the basket's own space, where the basket's place is zero;
  // otherwise it uses the basket's local position, which fits when both have the same parent.
  if (rule.intoBasket) {
    item.setParent(&basket);
    item.setLocalScale({1, 1, 1});
  } else {
    at = basket.localPosition();
  }
  showSprite(rules, "Arrow", 0, "basket collect");
  item.setLocalPosition({at.x, at.y + rule.raise, 0});
  // Six full turns in 1.5 s, so the item is still spinning for half a second after the 1 s drop
  // ends.
  world.tweens().rotate(item.id(), 2160, 1.5f, true).via(Ease::Linear);
  // A range whose ends are equal, such as the default dropY, gives its first value and draws no
  // random number.
  auto spread = [&random](eng::Vec2 range) { return range.x < range.y ? random.range(range.x, range.y) : range.x; };
  float dropX = at.x + spread(rule.dropX);
  // The offset is added, so a drop downwards needs a negative one: with the basket at -2, raise 1
  // and offset -3, the item starts at -1 and ends at -5.
  float dropY = at.y + rule.dropOffsetY + spread(rule.dropY);
  world.tweens().move(item.id(), {dropX, dropY, 0}, 1, true).via(Ease::Linear);
  sinkOutOfSight(basket, item, at.y + rule.raise, dropY);
  int& counter = GameManager::Instance().Counter;
  counter += 1;
  // The count must be met exactly: with a count of 8, the first seven items stop here and the
  // eighth sends the basket out.
  if (counter != rule.count) return;
  counter = 0;
  if (rule.outDelay > 0)
    level.invoke(rule.outOperation, rule.outDelay);
  else
    world.call(level, rule.outOperation);
  level.SoundParticles1();
}

// The rows hold string views, so both tables must outlive the vector that is returned.
std::vector<ContactPair> withSteps(std::span<const ContactPair> pairs, std::span<const LevelStep> steps) {
  std::vector<ContactPair> out(pairs.begin(), pairs.end());
  for (ContactPair& p : out)
    for (const LevelStep& s : steps) {
      // The first step worked by this rules object supplies the values, and a row without such a
      // step keeps its own. With the bedroom's steps, a basket row for "ToysBasketCollider" gets
      // count 8, ToysBasketOut and a delay of 1.
      if (s.rules != p.own) continue;
      if (p.form == ContactPair::Form::Count) {
        p.count = s.done.count;
        p.next = s.then;
      }
      if (p.form == ContactPair::Form::Basket) {
        p.basket.count = s.done.count;
        p.basket.outOperation = s.then;
        p.basket.outDelay = s.after;
      }
      break;
    }
  return out;
}

std::vector<eng::SceneNeed> pairNeeds(std::span<const ContactPair> pairs, std::span<const LevelStep> steps) {
  using Need = eng::SceneNeed;
  std::vector<Need> out;
  // The rows are completed from the steps first, so the item count asked of the scene is the one
  // play will use.
  for (const ContactPair& p : withSteps(pairs, steps)) {
    std::string in = "contact of \"" + std::string(p.own) + "\"";
    for (const LevelStep& s : steps)
      if (s.rules == p.own) in = stepLabel(s);
    out.push_back({.kind = Need::Kind::Object, .text = std::string(p.own), .usedIn = in});
    if (!p.otherTag.empty()) out.push_back({.kind = Need::Kind::Tag, .text = std::string(p.otherTag), .usedIn = in});
    if (!p.otherName.empty())
      out.push_back({.kind = Need::Kind::Object, .text = std::string(p.otherName), .usedIn = in});
    if (p.form == ContactPair::Form::Basket && p.basket.count > 0)
      out.push_back(
          {.kind = Need::Kind::TagCount, .text = std::string(p.basket.itemTag), .count = p.basket.count, .usedIn = in});
  }
  return out;
}

LevelController* levelNamed(eng::World& world, std::string_view name, std::string_view caller) {
  eng::Object* o = world.need(name, caller);
  if (!o) return nullptr;
  // A present object without a controller is reported here; an absent one has already ended the
  // call above.
  auto* level = o->get<LevelController>();
  if (!level) world.log().error(std::string(caller) + ": \"" + std::string(name) + "\" has no level controller");
  return level;
}

void reportOtherLevel(eng::World& world, std::string_view name, std::string_view caller) {
  world.log().error(std::string(caller) + ": the controller on \"" + std::string(name) + "\" is another level's");
}

// --- the table-driven component ---

void ContactRules::stepOver() {
  LevelController* l = level();
  if (!l) return;
  // The step is found by this object's own name, so the object must be named as the step's `rules`
  // says.
  if (const LevelStep* s = l->stepWorkedBy(object().name())) l->goOn(*s);
}

const ContactPair* ContactRules::match(const eng::Object& other, bool lasting) const {
  const std::string& own = object().name();
  for (const ContactPair& p : pairs()) {
    if (p.own != own) continue;
    bool hit = p.otherTag.empty() ? other.name() == p.otherName : other.tag() == p.otherTag;
    if (!hit) continue;
    // The first row that fits decides, even against a result: a lasting contact on a row without
    // perSecond ends the search, and later rows are not tried. Row order therefore matters.
    if (lasting && p.perSecond == 0) return nullptr;
    return &p;
  }
  return nullptr;
}

void ContactRules::onTriggerEnter(eng::BoxCollider& otherCollider) {
  // The rub is set up before the contact is handled, because the contact may retag or move the
  // other object, as a basket does, and the row would no longer match.
  if (rubs(otherCollider.object())) startRub(otherCollider.object());
  onContact(otherCollider);
}

void ContactRules::onTriggerStay(eng::BoxCollider& otherCollider) {
  onTouching(otherCollider);
  // onTouching may just have finished the spot and switched its collider off; a rub must not count
  // on it after that.
  if (otherCollider.isActiveAndEnabled() && rubs(otherCollider.object())) followRub(otherCollider);
}

bool ContactRules::rubs(const eng::Object& other) const {
  const ContactPair* pair = match(other, false);
  return pair && pair->rubbed;
}

eng::Vec2 ContactRules::seenFrom(const eng::Object& other) const {
  eng::Vec3 tool = object().position(), layer = other.position();
  // Measured relative to the layer, so a layer that moves along with the tool adds no rubbing
  // distance.
  return {tool.x - layer.x, tool.y - layer.y};
}

ContactRules::Rub& ContactRules::rubWith(const eng::Object& other) {
  for (Rub& r : rubs_)
    if (r.other == other.id()) return r;
  // With no entry for this layer, the four slots are reused in turn. A layer that loses its slot
  // merely starts its distance again from 0.
  Rub& fresh = rubs_[nextRub_];
  nextRub_ = (nextRub_ + 1) % rubs_.size();
  fresh = {.other = other.id(), .last = seenFrom(other)};
  return fresh;
}

void ContactRules::startRub(const eng::Object& other) {
  Rub& r = rubWith(other);
  // An entry can remain from an earlier contact. Without this reset, the way from where the tool
  // left to where it came back would count as rubbing.
  r.last = seenFrom(other);
  r.travelled = 0;
}

void ContactRules::followRub(eng::BoxCollider& otherCollider) {
  eng::Object& other = otherCollider.object();
  eng::physics::Box box = otherCollider.worldBox();
  float stretch = 2 * std::min(box.halfSize.x, box.halfSize.y);
  // Written as a negation so that a NaN size is turned away as well as zero.
  if (!(stretch > 0)) return;
  Rub& r = rubWith(other);
  eng::Vec2 now = seenFrom(other);
  r.travelled += std::hypot(now.x - r.last.x, now.y - r.last.y);
  r.last = now;
  if (r.travelled < stretch) return;
  // The remainder is carried over: on a layer 4 by 1.5, moves of 0.4 count at the fourth step,
  // 1.6, and leave 0.1. One step gives at most one contact, however far the tool went.
  r.travelled -= stretch;
  onContact(otherCollider);
}

void ContactRules::onContact(eng::BoxCollider& otherCollider) {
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
    SpotState state = pair->scrubs ? scrubUpOnContact(world(), other, pair->step) : buildUpOnContact(other, pair->step);
    if (state == SpotState::Done)
      onLayerDone(*pair, other);
    else
      onCleaned(*pair, other);
    return;
  }
  // Fade and Count rows share this path and part in countDone. A row with perSecond also loses
  // `step` here when the contact begins.
  if (fadeOnContact(world(), other, pair->step) == SpotState::Done)
    countDone(*pair, other);
  else
    onCleaned(*pair, other);
}

void ContactRules::onTouching(eng::BoxCollider& otherCollider) {
  eng::Object& other = otherCollider.object();
  const ContactPair* pair = match(other, true);
  if (!pair) return;
  // Partial cleaning by the second does not call onCleaned, which is told of counted contacts
  // alone.
  if (fadeWhileTouching(world(), other, pair->perSecond) == SpotState::Done) countDone(*pair, other);
}

void ContactRules::countDone(const ContactPair& pair, eng::Object& spot) {
  // Called for plain Fade rows too, and ahead of the counting, so a level's own changes to the
  // spot are made before the step can end.
  onSpotDone(pair, spot);
  if (pair.form != ContactPair::Form::Count) return;
  // Baskets add to this same counter, so two counting steps must not run at the same time.
  int& counter = GameManager::Instance().Counter;
  counter += 1;
  if (counter != pair.count) return;
  if (LevelController* l = level()) completeCountedStep(*l, object(), pair.next);
}

}  // namespace game
