#pragma once
// The same job as eng::physics::ContactTracker done with Box2D 2.4 sensors,
// as the peer in the benchmark.
//
// Box2D only reports sensor contacts when a body is dynamic, so every box is
// a dynamic body without gravity holding one sensor fixture. Each step moves
// the bodies with SetTransform, steps the world by no time (contacts are
// found and updated, nothing is integrated or solved), and reads the touching
// contacts from its contact list, in the list's order; a contact began when
// Box2D called BeginContact for it in that step. Nothing is sorted or
// compared with the step before: the leanest wrapper that gives the same
// pairs, each marked new or lasting.
#include <box2d/box2d.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/box.hpp"
#include "engine/physics/contact_tracker.hpp"

namespace bench {

class Box2dSensorContacts : b2ContactListener {
 public:
  using Contact = eng::physics::ContactTracker::Contact;

  // The boxes of every later step must be these, in the same order.
  explicit Box2dSensorContacts(std::span<const eng::physics::Box> boxes);

  const std::vector<Contact>& step(std::span<const eng::physics::Box> boxes);

 private:
  void BeginContact(b2Contact* contact) override { began_.push_back(contact); }
  void collectTouchingPairs();

  b2World world_{b2Vec2(0, 0)};
  std::vector<b2Body*> bodies_;
  std::vector<b2Contact*> began_;  // this step's, in the order Box2D began them
  std::vector<Contact> contacts_;
};

}  // namespace bench
