#pragma once
// A simulated network with an event log attached and a clock the test moves.
#include <utility>

#include "engine/ads/simulated_network.hpp"
#include "tests/engine/ads/event_log.hpp"

namespace eng::ads::testing {

struct Session {
  explicit Session(SimulatedNetwork::Config config = {}) : network(std::move(config)) { log.attach(network); }

  void pumpAt(double seconds) {
    now = seconds;
    network.pump(now);
  }
  void pumpAfter(double seconds) { pumpAt(now + seconds); }

  // Initialised, with the initialized line already taken from the log.
  void start() {
    network.initialize();
    pumpAfter(0);
    log.take();
  }

  SimulatedNetwork network;
  EventLog log;
  double now = 0;
};

}  // namespace eng::ads::testing
