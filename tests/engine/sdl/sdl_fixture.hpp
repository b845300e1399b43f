#pragma once
// What the backend's tests share: a scratch folder, a small window that
// needs no display (SDL's offscreen driver and software renderer, or a real
// X server when SPOTLESS_TEST_VIDEO=x11), reading back a drawn frame and
// looking at its pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/world.hpp"
#include "engine/backends/sdl/frame_painter.hpp"
#include "engine/backends/sdl/sdl_window.hpp"
#include "engine/backends/sdl/svg_raster.hpp"

namespace sdl_test {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& relative, std::string_view text) const;

 private:
  std::filesystem::path path_;
};

// Chooses the video driver before SDL starts: offscreen unless the test
// run asks for another.
eng::sdl::WindowOptions testWindow(int width, int height);

// A flat-coloured rectangle the size of `w` x `h` pixels of art.
std::string rectSvg(int w, int h, std::string_view fill);
// Left half one colour, right half another: shows mirroring and cropping.
std::string halvesSvg(int w, int h, std::string_view left, std::string_view right);

// Draws the world once and reads the whole output back.
eng::sdl::Raster drawFrame(eng::World& world, eng::sdl::FramePainter& painter, const eng::sdl::SdlWindow& window);

struct Rgb {
  int r, g, b;
  friend bool operator==(Rgb, Rgb) = default;
};
std::ostream& operator<<(std::ostream& out, Rgb c);
Rgb rgbOf(uint32_t pixel);
// Within a few steps per channel, for the rounding of filtering and blending.
bool near(Rgb a, Rgb b, int tolerance = 6);
Rgb pixelAt(const eng::sdl::Raster& frame, eng::Vec2 outputPixel);
// The output pixel under a world point in this window.
eng::Vec2 outputPixelOf(const eng::World& world, const eng::sdl::SdlWindow& window, eng::Vec3 worldPoint);
size_t distinctColours(const eng::sdl::Raster& frame);

// Runs `step` in every update with the frame's number, from 1: a test's
// own hands inside a running loop.
class Script : public eng::Component {
 public:
  std::function<void(eng::World&, int)> step;

 protected:
  void update() override { step(world(), ++frame_); }

 private:
  int frame_ = 0;
};

// A world with the engine's types registered and the camera's defaults.
class WorldTest : public ::testing::Test {
 protected:
  WorldTest();
  eng::Object& spriteObject(const std::string& name, const std::string& resource, eng::Vec3 at, int order = 0,
                            eng::Vec2 size = {1, 1});
  eng::World world;
};

}  // namespace sdl_test
