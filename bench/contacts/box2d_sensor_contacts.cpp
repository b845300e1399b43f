#include "bench/contacts/box2d_sensor_contacts.hpp"

#include <algorithm>

namespace bench {
namespace {

// The least work that finds the same contacts: a step of no time finds new
// pairs and updates touching ones, and skips integration and the solver
// that sensors have no use for.
constexpr float kStep = 0;
constexpr int kVelocityIterations = 0, kPositionIterations = 0;

uint32_t boxId(b2Fixture* fixture) { return uint32_t(fixture->GetUserData().pointer); }

}  // namespace

Box2dSensorContacts::Box2dSensorContacts(std::span<const eng::physics::Box> boxes) {
  world_.SetContactListener(this);
  for (const eng::physics::Box& box : boxes) {
    b2BodyDef bodyDef;
    bodyDef.type = b2_dynamicBody;
    bodyDef.allowSleep = false;  // a sleeping pair's contact is never updated
    bodyDef.position.Set(box.center.x, box.center.y);
    bodyDef.angle = box.angleDegrees * eng::kDegToRad;
    b2Body* body = world_.CreateBody(&bodyDef);

    b2PolygonShape shape;
    shape.SetAsBox(box.halfSize.x, box.halfSize.y);
    b2FixtureDef fixtureDef;
    fixtureDef.shape = &shape;
    fixtureDef.isSensor = true;
    fixtureDef.userData.pointer = box.id;
    body->CreateFixture(&fixtureDef);
    bodies_.push_back(body);
  }
}

const std::vector<Box2dSensorContacts::Contact>& Box2dSensorContacts::step(std::span<const eng::physics::Box> boxes) {
  for (size_t i = 0; i < boxes.size(); ++i) {
    const eng::physics::Box& box = boxes[i];
    bodies_[i]->SetTransform({box.center.x, box.center.y}, box.angleDegrees * eng::kDegToRad);
  }
  began_.clear();
  world_.Step(kStep, kVelocityIterations, kPositionIterations);
  collectTouchingPairs();
  return contacts_;
}

// A step begins few contacts: looking each up in the sorted few costs less
// than sorting every touching pair.
void Box2dSensorContacts::collectTouchingPairs() {
  std::sort(began_.begin(), began_.end());
  contacts_.clear();
  for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    uint32_t a = boxId(c->GetFixtureA()), b = boxId(c->GetFixtureB());
    contacts_.push_back({std::min(a, b), std::max(a, b), std::binary_search(began_.begin(), began_.end(), c)});
  }
}

}  // namespace bench
