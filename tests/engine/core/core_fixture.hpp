#pragma once
// A world with the engine's types and the probe registered, an empty
// journal, and helpers to run headless frames and to capture errors.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/engine_types.hpp"
#include "engine/core/world.hpp"
#include "tests/engine/core/probe.hpp"

namespace core_test {

constexpr double kFrame = 1.0 / 60.0;

class CoreTest : public ::testing::Test {
 protected:
  CoreTest() {
    eng::registerEngineTypes();
    eng::Registry::global().add<Probe>("Probe");
    journal().clear();
    world.log().addErrorSink([this](std::string_view line) { errors.emplace_back(line); });
  }

  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) world.frame(kFrame);
  }
  // Journal lines written since the last call.
  std::vector<std::string> take() {
    std::vector<std::string> lines;
    lines.swap(journal());
    return lines;
  }
  Probe* probeOn(const std::string& name, eng::Object* parent = nullptr) {
    return world.create(name, parent).add<Probe>();
  }

  eng::World world;
  std::vector<std::string> errors;  // "error: ..." and "warning: ..." lines, in order
};

using Lines = std::vector<std::string>;

// A test name for a table row: its description with every run of other
// characters than letters and digits turned into one underscore.
std::string caseName(std::string_view description);

}  // namespace core_test
