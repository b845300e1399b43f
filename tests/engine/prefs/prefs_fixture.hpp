/*
 * Gives each prefs test a settings path with no file behind it yet, so every test starts from a
 * first run. A test passes collect() to its store, drives the store, then looks at `warnings` and
 * at the raw file text. The paths are set in SetUp, so a constructor is too early to use them.
 */
#pragma once
// A fresh directory per test, and the warnings a store reported.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/store.hpp"

namespace eng::prefs::testing {

inline std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void writeText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

inline bool mentions(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "eng_prefs_tests-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and `pattern` holds the
    // real directory name afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    file = dir / "settings.json";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // The callback holds a pointer to this fixture, and all stores given it add to one list.
  Store::Warn collect() {
    return [this](const std::string& message) { warnings.push_back(message); };
  }

  std::filesystem::path dir;
  std::filesystem::path file;
  std::vector<std::string> warnings;
};

}  // namespace eng::prefs::testing
