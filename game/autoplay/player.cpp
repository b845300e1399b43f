#include "game/autoplay/player.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"

namespace game::autoplay {

namespace {

constexpr int kLookAroundFrames = 10;
constexpr int kTapSettleFrames = 20;  // let the game answer a tap before looking again
constexpr int kChoiceSettleFrames = 30;
constexpr int kIdleFramesBeforeLettingGo = 12;
constexpr int kIdleFrames = 3;  // between looks for something to do, when there was nothing
constexpr float kCarryUnitsPerFrame = 0.35f;
constexpr float kReachUnitsPerFrame = 0.7f;
constexpr int kStrokeFrames = 3;
constexpr int kStrokesPerTry = 3;
constexpr float kFadeSeen = 0.05f;         // less than this is no visible change
constexpr float kStrokeBeyondTool = 1.6f;  // a stroke clears the dirt by this much
constexpr float kPastTheTip = 0.4f;        // what an arrow points at lies this far past its tip
constexpr float kProbeStep = 0.1f, kProbeReach = 2.5f;
constexpr float kGripInside = 0.3f;  // how far past the edge a tool is taken
constexpr double kUnreachableSeconds = 10;
constexpr int kStrokesAfterArrowGoes = 2;  // a player scrubs on a moment after the dirt vanishes
// Parts of a tool tried on the dirt, as fractions along its length.
constexpr float kGripFractions[] = {0.5f, 0.85f, 0.15f, 0.7f, 0.3f};

bool readsBefore(eng::Vec2 a, eng::Vec2 b) {
  if (std::abs(a.y - b.y) > 0.3f) return a.y > b.y;  // top to bottom, then left to right
  return a.x < b.x;
}

float distance(eng::Vec2 a, eng::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

eng::Vec2 xy(eng::Vec3 v) { return {v.x, v.y}; }

}  // namespace

Player::Player(eng::World& world) : world_(world), screen_(world), audit_(screen_) {
  audit_.onFault = [this](std::string_view fault) {
    if (onFault) onFault(fault);
  };
}

void Player::look() {
  // Motion matters only to a decision, made when the finger has nothing
  // left to do; the looks of the frames just before it are enough.
  bool lookedForMotion = finger_.queued() <= MotionWatch::kFramesRemembered;
  if (lookedForMotion) motion_.look(screen_.objects(), world_.time().frame);
  progress_.look(world_, screen_.objects());
  audit_.look();
  if (!seenScene_ || world_.sceneName() != scene_) enterScene();
  noteWork(lookedForMotion);
  if (!finger_.busy()) decide();
  if (std::optional<eng::Vec2> at = finger_.pressingNow()) audit_.press(*at);
  finger_.step(world_);
}

void Player::enterScene() {
  if (nextPressed_) {  // a level is complete when its Next button leads out of it
    nextPressed_ = false;
    ++levelsCompleted_;
    if (onLevelCompleted) onLevelCompleted(scene_, world_.time().time - sceneStartedAt_);
  }
  seenScene_ = true;
  scene_ = world_.sceneName();
  here_ = &memories_[scene_];
  sceneStartedAt_ = world_.time().time;
  lastAtWork_ = sceneStartedAt_;
  bool down = finger_.down();
  finger_.clear();
  if (down) finger_.release();
  finger_.wait(kLookAroundFrames);  // what moves shows only over a few frames
  holding_ = Holding::Nothing;
  held_ = {};
}

void Player::decide() {
  if (holding_ == Holding::Item) return carryItem();
  if (holding_ == Holding::Tool) return scrubWithTool();
  if (useSomethingThatMoves() || pickUpThePointedTool() || tapAPointedButton() || makeAChoice()) return;
  finger_.wait(kIdleFrames);  // nothing to do yet: a player looks again in a moment
}

// --- what to touch ---

bool Player::useSomethingThatMoves() {
  // A Next button comes last: a player who may still wash the rest of the
  // plates does so before moving on.
  eng::Object* best = nullptr;
  eng::Vec2 bestAt{};
  bool bestIsNext = false;
  for (eng::Object* o : motion_.movingNow()) {
    if (!screen_.shows(*o) || Screen::isWayOut(*o)) continue;
    std::optional<eng::Vec2> at = screen_.touchPoint(*o);
    if (!at || !screen_.onScreen(*at) || screen_.under(*at) != o) continue;
    bool next = Screen::isNextButton(*o);
    if (!best || (bestIsNext && !next) || (next == bestIsNext && readsBefore(*at, bestAt))) {
      best = o;
      bestAt = *at;
      bestIsNext = next;
    }
  }
  if (!best || (bestIsNext && !readyToLeave())) return false;
  if (screen_.isLiveButton(*best))
    tap(*best, bestAt);
  else
    hold(*best, bestAt, Holding::Item);
  return true;
}

bool Player::readyToLeave() const { return world_.time().time - lastAtWork_ >= kSecondsBeforeLeaving; }

// At work: something other than a Next button (or a way out) moves to be
// used, or the finger carries something. What moves is known only in a
// frame that looked (the list is of that frame's objects).
void Player::noteWork(bool lookedForMotion) {
  if (holding_ != Holding::Nothing) {
    lastAtWork_ = world_.time().time;
    return;
  }
  if (!lookedForMotion) return;
  for (const eng::Object* o : motion_.movingNow())
    if (!Screen::isNextButton(*o) && !Screen::isWayOut(*o) && screen_.shows(*o)) {
      lastAtWork_ = world_.time().time;
      return;
    }
}

bool Player::pickUpThePointedTool() {
  std::optional<Pointing> arrow = screen_.arrow(kToolArrow);
  if (!arrow) return false;
  for (float d = kProbeStep; d <= kProbeReach; d += kProbeStep) {
    eng::Vec2 p = arrow->at(d);
    eng::Object* o = screen_.under(p);
    if (o && screen_.shows(*o) && !screen_.isLiveButton(*o) && !here_->stayPut.contains(o->name())) {
      // Not on its very edge, where a finger may just miss it: a little way in.
      for (float in = kGripInside; in > 0; in -= kProbeStep)
        if (screen_.under(arrow->at(d + in)) == o) {
          p = arrow->at(d + in);
          break;
        }
      hold(*o, p, Holding::Tool);
      return true;
    }
  }
  return false;
}

bool Player::tapAPointedButton() {
  for (const eng::Object* arrow : screen_.numberedArrows(kToolArrow)) {
    std::optional<Pointing> pointing = screen_.pointing(*arrow);
    for (float d = kProbeStep; d <= kProbeReach; d += kProbeStep) {
      eng::Object* o = screen_.under(pointing->at(d));
      if (o && screen_.isLiveButton(*o) && !Screen::isWayOut(*o)) {
        tap(*o, *screen_.touchPoint(*o));
        return true;
      }
    }
  }
  return false;
}

bool Player::makeAChoice() {
  eng::Object* best = nullptr;
  double bestPressed = 0;
  eng::Vec2 bestAt{};
  for (eng::Object* o : screen_.liveButtons()) {
    if (Screen::isWayOut(*o) || (Screen::isNextButton(*o) && !readyToLeave())) continue;
    auto it = here_->pressedAt.find(o->name());
    double pressed = it == here_->pressedAt.end() ? -std::numeric_limits<double>::infinity() : it->second;
    eng::Vec2 at = *screen_.touchPoint(*o);
    if (!best || pressed < bestPressed || (pressed == bestPressed && readsBefore(at, bestAt))) {
      best = o;
      bestPressed = pressed;
      bestAt = at;
    }
  }
  if (!best) return false;
  tap(*best, bestAt);
  finger_.wait(kChoiceSettleFrames - kTapSettleFrames);
  return true;
}

void Player::tap(eng::Object& button, eng::Vec2 at) {
  finger_.tap(at);
  here_->pressedAt[button.name()] = world_.time().time;
  if (Screen::isNextButton(button)) nextPressed_ = true;
  finger_.wait(kTapSettleFrames);
}

void Player::hold(eng::Object& o, eng::Vec2 at, Holding what) {
  finger_.press(at);
  finger_.wait(2);
  holding_ = what;
  held_ = &o;
  heldFrom_ = xy(o.position());
  cameAlong_ = false;
  eng::Vec3 p = o.position();
  grabOffset_ = {p.x - at.x, p.y - at.y, 0};
  idleFrames_ = 0;
  if (what == Holding::Tool) startScrubbing(o, at);
}

void Player::startScrubbing(eng::Object& o, eng::Vec2 at) {
  holding_ = Holding::Tool;
  idleFrames_ = 0;
  // Parts of the tool to try on the dirt, along its longer side.
  spotArrow_.clear();
  strokes_ = 0;
  finishingStrokes_ = 0;
  grips_.clear();
  Rect box = *screen_.picture(o);
  if (const auto* c = o.get<eng::BoxCollider>()) {
    eng::physics::Box b = c->worldBox();
    box = {b.center.x - b.halfSize.x, b.center.y - b.halfSize.y, b.center.x + b.halfSize.x, b.center.y + b.halfSize.y};
  }
  bool tall = box.height() >= box.width();
  for (float f : kGripFractions) {
    eng::Vec2 q = tall ? eng::Vec2{box.center().x, box.minY + f * box.height()}
                       : eng::Vec2{box.minX + f * box.width(), box.center().y};
    grips_.push_back({q.x - at.x, q.y - at.y});
  }
  auto known = workingGrip_.find(o.name());
  grip_ = known == workingGrip_.end() ? 0 : known->second;
}

void Player::letGo() {
  finger_.release();
  finger_.wait(2);
  holding_ = Holding::Nothing;
  held_ = {};
}

// --- carrying and scrubbing ---

void Player::carryItem() {
  if (!toolFollowsFinger()) return letGo();  // it was taken from the hand: it is where it belongs
  std::optional<Pointing> hint = screen_.arrow(kHintArrow);
  if (hint) {
    // The item was taken by the middle of its touch area, which stays under the finger.
    eng::Vec2 target = hint->at(kPastTheTip);
    if (distance(finger_.where(), target) > 0.05f) {
      finger_.slideAt(target, kCarryUnitsPerFrame);
      return finger_.wait(3);
    }
    // Still in hand where it was wanted: it is for working there.
    return startScrubbing(*held_.get(), finger_.where());
  }
  if (const eng::Object* ghost = ghostOf(*held_.get())) {
    eng::Vec3 p = ghost->position();
    finger_.slideAt({p.x - grabOffset_.x, p.y - grabOffset_.y}, kCarryUnitsPerFrame);
    return finger_.wait(3);
  }
  // Taken up, it showed where the dirt is: it is a tool.
  if (!screen_.numberedArrows(kToolArrow).empty()) return startScrubbing(*held_.get(), finger_.where());
  if (++idleFrames_ > kIdleFramesBeforeLettingGo) return letGo();
  finger_.wait(1);
}

const eng::Object* Player::ghostOf(const eng::Object& held) const {
  const auto* own = held.get<eng::Sprite>();
  if (!own) return nullptr;
  for (const eng::Object* o : world_.objects()) {
    if (o == &held || !screen_.shows(*o)) continue;
    const auto* sprite = o->get<eng::Sprite>();
    if (sprite && sprite->resource == own->resource && sprite->color.a < 0.9f) return o;
  }
  return nullptr;
}

bool Player::toolFollowsFinger() const {
  const eng::Object* tool = held_.get();
  if (!tool) return false;
  eng::Vec2 expected{finger_.where().x + grabOffset_.x, finger_.where().y + grabOffset_.y};
  return distance(xy(tool->position()), expected) < 0.05f;
}

void Player::scrubWithTool() {
  if (const eng::Object* o = held_.get(); o && distance(xy(o->position()), heldFrom_) > 0.1f) cameAlong_ = true;
  if (!toolFollowsFinger()) {
    if (!cameAlong_)
      if (const eng::Object* o = held_.get()) here_->stayPut.insert(o->name());
    return letGo();
  }
  if (finishingStrokes_ == 0 && chooseSpot()) {
    idleFrames_ = 0;
    return planStroke();
  }
  if (finishingStrokes_ > 0) {
    --finishingStrokes_;
    idleFrames_ = 0;
    return stroke(lastDirt_);
  }
  if (++idleFrames_ <= kIdleFramesBeforeLettingGo) return finger_.wait(1);
  // Pressed, it pointed at nothing and was never moved: not a tool.
  bool pointsAtSomething = screen_.arrow(kHintArrow) || !screen_.numberedArrows(kToolArrow).empty();
  if (!cameAlong_ && !pointsAtSomething)
    if (const eng::Object* o = held_.get()) here_->stayPut.insert(o->name());
  letGo();
}

bool Player::chooseSpot() {
  double now = world_.time().time;
  const eng::Object* nearest = nullptr;
  float nearestDistance = 0;
  for (const eng::Object* arrow : screen_.numberedArrows(kToolArrow)) {
    auto unreachable = unreachableUntil_.find(arrow->name());
    if (unreachable != unreachableUntil_.end() && unreachable->second > now) continue;
    if (arrow->name() == spotArrow_) return true;
  }
  if (!spotArrow_.empty() && spotArrow_ != kHintArrow) {
    // The arrow of the spot in work went out: its dirt has just gone.
    spotArrow_.clear();
    finishingStrokes_ = kStrokesAfterArrowGoes;
    return false;
  }
  for (const eng::Object* arrow : screen_.numberedArrows(kToolArrow)) {
    auto unreachable = unreachableUntil_.find(arrow->name());
    if (unreachable != unreachableUntil_.end() && unreachable->second > now) continue;
    float d = distance(screen_.pointing(*arrow)->tip, finger_.where());
    if (!nearest || d < nearestDistance) {
      nearest = arrow;
      nearestDistance = d;
    }
  }
  if (!nearest) {
    // No spot is marked: work where the hint arrow points, if it does.
    if (!screen_.arrow(kHintArrow)) return false;
    auto unreachable = unreachableUntil_.find(kHintArrow);
    if (unreachable != unreachableUntil_.end() && unreachable->second > now) return false;
    if (spotArrow_ != kHintArrow) strokes_ = 0;
    spotArrow_ = kHintArrow;
    return true;
  }
  spotArrow_ = nearest->name();
  strokes_ = 0;
  return true;
}

void Player::planStroke() {
  eng::Object* tool = held_.get();
  std::optional<Pointing> arrow = screen_.arrow(spotArrow_);
  eng::Vec2 dirt = arrow->at(kPastTheTip);
  float seen = screen_.opacityAt(dirt, tool);
  if (strokes_ == kStrokesPerTry) {
    // A try of this part of the tool is over: keep it if what is there changed
    // (dirt fades, foam and shine build up).
    if (std::abs(seen - dirtAtTry_) > kFadeSeen) {
      workingGrip_[tool->name()] = grip_;
    } else if (++grip_ >= grips_.size()) {
      unreachableUntil_[spotArrow_] = world_.time().time + kUnreachableSeconds;
      spotArrow_.clear();
      grip_ = 0;
      return finger_.wait(1);
    }
    strokes_ = 0;
  }
  if (strokes_ == 0) dirtAtTry_ = seen;
  lastDirt_ = dirt;
  stroke(dirt);
  ++strokes_;
}

void Player::stroke(eng::Vec2 dirt) {
  eng::Object* tool = held_.get();
  eng::Vec2 g = grips_[grip_];
  eng::Vec2 on{dirt.x - g.x, dirt.y - g.y};
  float side = dirt.x > screen_.view().center().x ? -1.0f : 1.0f;
  float reach = screen_.picture(*tool)->width() + kStrokeBeyondTool;
  finger_.slideAt(on, kReachUnitsPerFrame);
  finger_.wait(1);
  finger_.slide({on.x + side * reach, on.y}, kStrokeFrames);
  finger_.wait(1);
}

}  // namespace game::autoplay
