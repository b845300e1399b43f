/*
 * Prepares what a drawing test needs and reads back what was drawn. A test writes SVG text into a
 * scratch folder, opens a window with the options given here, places sprites in the world and
 * draws a frame into a raster, whose pixels the colour helpers then compare. Drawing also updates
 * the camera's screen, which the mapping from world points to output pixels reads, so a test draws
 * first and asks for pixel positions afterwards.
 */
#include "tests/engine/sdl/sdl_fixture.hpp"

#include <cstdlib>
#include <fstream>
#include <set>
#include <stdexcept>

#include "engine/assets/engine_types.hpp"
#include "engine/backends/sdl/screenshot.hpp"
#include "engine/core/sprite.hpp"

namespace sdl_test {

// Made new, never shared: other runs of the suite may be going at once.
ScratchFolder::ScratchFolder() {
  // mkdtemp writes the chosen name over the X's, so it needs a string of its own to change.
  std::string pattern = (std::filesystem::temp_directory_path() / "spotless-sdl-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder in " + pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  // The overload with an error code does not throw, as an exception leaving a destructor would end
  // the whole test run.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void ScratchFolder::write(const std::string& relative, std::string_view text) const {
  std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the text is on file before the
  // caller loads it.
  std::ofstream(file) << text;
}

eng::sdl::WindowOptions testWindow(int width, int height) {
  const char* video = std::getenv("SPOTLESS_TEST_VIDEO");
  // An unset variable and an empty one both mean offscreen.
  std::string driver = video && *video ? video : "offscreen";
  setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
  eng::sdl::WindowOptions options;
  options.width = width;
  options.height = height;
  options.renderer = driver == "offscreen" ? eng::RendererChoice::Software : eng::RendererChoice::OpenGl;
  return options;
}

std::string rectSvg(int w, int h, std::string_view fill) {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" + std::to_string(h) +
         "'><rect width='" + std::to_string(w) + "' height='" + std::to_string(h) + "' fill='" + std::string(fill) +
         "'/></svg>";
}

std::string halvesSvg(int w, int h, std::string_view left, std::string_view right) {
  // Integer division: an even width is filled completely, while a width of 5 gives two halves of 2
  // and leaves the last column transparent.
  std::string half = std::to_string(w / 2), height = std::to_string(h);
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" + height +
         "'><rect width='" + half + "' height='" + height + "' fill='" + std::string(left) + "'/><rect x='" + half +
         "' width='" + half + "' height='" + height + "' fill='" + std::string(right) + "'/></svg>";
}

eng::sdl::Raster drawFrame(eng::World& world, eng::sdl::FramePainter& painter, const eng::sdl::SdlWindow& window) {
  eng::Camera& camera = world.camera();
  // The height is kept and the width follows the aspect. This comes before the view is made, since
  // the view is built from the screen's size.
  camera.screen = eng::logicalSizeFor(camera.aspect, camera.screen.y);
  eng::ViewMapping view = window.view(camera.screen);
  painter.draw(world, view);
  return eng::sdl::readPixels(window.renderer(), {0, 0, view.output.x, view.output.y});
}

std::ostream& operator<<(std::ostream& out, Rgb c) { return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")"; }

Rgb rgbOf(uint32_t p) { return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)}; }

bool near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

Rgb pixelAt(const eng::sdl::Raster& frame, eng::Vec2 p) {
  // Clamping lets a point on the far edge be read: in a frame 480 wide, x = 480 gives column 479.
  // The frame must not be empty.
  int x = std::clamp(int(p.x), 0, frame.width - 1), y = std::clamp(int(p.y), 0, frame.height - 1);
  return rgbOf(frame.at(x, y));
}

eng::Vec2 outputPixelOf(const eng::World& world, const eng::sdl::SdlWindow& window, eng::Vec3 worldPoint) {
  eng::ViewMapping view = window.view(world.camera().screen);
  return view.logicalToOutput(world.camera().worldToScreen(worldPoint));
}

size_t distinctColours(const eng::sdl::Raster& frame) {
  // Whole 32-bit values are compared, so pixels that differ in alpha alone count as two colours.
  std::set<uint32_t> colours(frame.pixels.begin(), frame.pixels.end());
  return colours.size();
}

WorldTest::WorldTest() { eng::registerEngineTypes(); }

eng::Object& WorldTest::spriteObject(const std::string& name, const std::string& resource, eng::Vec3 at, int order,
                                     eng::Vec2 size) {
  eng::Object& o = world.create(name);
  o.setPosition(at);
  auto* sprite = o.add<eng::Sprite>();
  sprite->resource = resource;
  sprite->order = order;
  sprite->size = size;
  return o;
}

}  // namespace sdl_test
