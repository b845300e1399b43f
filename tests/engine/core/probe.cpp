/*
 * Records what happens to probes as lines in one journal shared by all of them, so the order of
 * events across objects can be compared. A hook updates its counters and its line first and runs
 * the test's action last, so the action sees them up to date.
 */
#include "tests/engine/core/probe.hpp"

namespace core_test {

std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}

void note(std::string line) { journal().push_back(std::move(line)); }

void Probe::describe(eng::TypeBuilder<Probe>& t) {
  t.field("buddy", &Probe::buddy)
      .field("crowd", &Probe::crowd)
      .field("speed", &Probe::speed)
      .op("Ping", &Probe::Ping)
      .op("Take", &Probe::Take)
      .op("Chain", &Probe::Chain);
}

void Probe::start() {
  write("start");
  if (whenStarted) whenStarted(*this);
}

void Probe::update() {
  ++updates;
  write("update");
  if (whenUpdated) whenUpdated(*this);
}

void Probe::onTriggerEnter(eng::BoxCollider& other) {
  ++enters;
  touched.push_back(other.object().name());
  write("enter " + other.object().name());
  if (whenEntered) whenEntered(*this);
}

// Stays are counted and listed in touched, but write no journal line.
void Probe::onTriggerStay(eng::BoxCollider& other) {
  ++stays;
  touched.push_back(other.object().name());
  if (whenStaying) whenStaying(*this);
}

void Probe::onPointerDown() {
  write("down");
  if (whenPressed) whenPressed(*this);
}

void Probe::onPointerUp() {
  write("up");
  if (whenReleased) whenReleased(*this);
}

}  // namespace core_test
