#pragma once
// SDL itself, one resizable high-DPI window and its renderer (vsync on).
// The software renderer serves machines without OpenGL, OpenGL drivers
// that draw on the processor (unless OpenGL is asked for by name), and SDL's
// offscreen video driver.
#include <string>

#include "engine/backends/common/letterbox.hpp"
#include "engine/backends/common/renderer_choice.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace eng::sdl {

class GlDriverProbe;

struct WindowOptions {
  std::string title = "Spotless";
  int width = 1200, height = 800;
  RendererChoice renderer = RendererChoice::Auto;
  GlDriverProbe* driverProbe = nullptr;  // auto: the question asked early, else asked on opening
  bool hidden = false;
};

class SdlWindow {
 public:
  // Throws std::runtime_error with SDL's reason when there is no display.
  explicit SdlWindow(const WindowOptions& options);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // The window's sizes now, for an engine screen of `logical` pixels.
  ViewMapping view(Vec2 logical) const;
  // Seconds per refresh of the window's display (1/60 when unknown).
  double refreshPeriod() const;
  // Has the renderer carry out the frame's drawing now and waits until it
  // is done, so that the present that follows only shows it. A driver that
  // draws on the processor (Mesa's) otherwise draws the whole frame inside
  // the present, which then takes as long as the frame's pixels do, and
  // frames reach the screen as unevenly as they are drawn.
  void finishDrawing();
  // The OpenGL driver that the automatic choice passed over for drawing on
  // the processor; empty when it did not.
  const std::string& passedOver() const { return passedOver_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  void (*glFinish_)() = nullptr;  // with an OpenGL renderer
  std::string passedOver_;
};

}  // namespace eng::sdl
