#pragma once
// The name of the machine's OpenGL driver (GL_RENDERER), asked before the
// window opens, so that the automatic renderer can pass over a driver that
// rasterises on the processor. An OpenGL driver once loaded stays mapped,
// and Mesa's llvmpipe is a large one (bench/README.md), so the question
// goes to a process of its own: it opens a hidden window with an OpenGL
// context, writes the driver's name down a pipe and ends. Its answer takes
// about as long as loading the driver does, so it is best asked at
// start-up, while the game loads. Where there is no
// such process, or it does not answer within a few seconds, the name is
// not known (empty).
#include <string>

namespace eng::sdl {

class GlDriverProbe {
 public:
  // Asks; call before SDL starts in this process.
  GlDriverProbe();
  // Waits for the answer if it is still to come.
  ~GlDriverProbe();
  GlDriverProbe(const GlDriverProbe&) = delete;
  GlDriverProbe& operator=(const GlDriverProbe&) = delete;

  // The driver's name, waiting for it the first time.
  const std::string& answer();

 private:
  static constexpr int kPatienceMs = 5000;
  int from_ = -1;   // the pipe's end the answer comes down
  int child_ = -1;  // the asking process
  std::string name_;
};

}  // namespace eng::sdl
