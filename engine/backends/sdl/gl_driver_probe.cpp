#include "engine/backends/sdl/gl_driver_probe.hpp"

#include <SDL2/SDL.h>

#include <cstdio>

#if defined(__unix__) || defined(__APPLE__)
#define SPOTLESS_PROBE_IN_CHILD 1
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#else
#define SPOTLESS_PROBE_IN_CHILD 0
#endif

namespace eng::sdl {

namespace {

// The name the OpenGL driver of the current context gives itself.
std::string currentGlRenderer() {
  constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
  auto getString = reinterpret_cast<const unsigned char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

// The asking process leaves at once, without running this one's exit
// handlers or flushing its buffers.
GlDriverProbe::GlDriverProbe() {
#if SPOTLESS_PROBE_IN_CHILD
  int ends[2];
  if (pipe(ends) != 0) return;
  // The child's SDL start flushes the standard streams: what this process
  // had buffered would be printed twice.
  std::fflush(nullptr);
  child_ = fork();
  if (child_ == 0) {
    close(ends[0]);
    std::string name;
    if (SDL_Init(SDL_INIT_VIDEO) == 0)
      if (SDL_Window* w = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN))
        if (SDL_GLContext context = SDL_GL_CreateContext(w)) {
          SDL_GL_MakeCurrent(w, context);
          name = currentGlRenderer();
        }
    ssize_t written = write(ends[1], name.data(), name.size());
    _exit(written == ssize_t(name.size()) ? 0 : 1);
  }
  close(ends[1]);
  if (child_ < 0) {
    close(ends[0]);
    return;
  }
  from_ = ends[0];
#endif
}

GlDriverProbe::~GlDriverProbe() { answer(); }

const std::string& GlDriverProbe::answer() {
#if SPOTLESS_PROBE_IN_CHILD
  if (from_ >= 0) {
    char buffer[256];
    pollfd wait{from_, POLLIN, 0};
    bool answered = true;
    while ((answered = poll(&wait, 1, kPatienceMs) > 0))
      if (ssize_t n = read(from_, buffer, sizeof buffer); n > 0)
        name_.append(buffer, size_t(n));
      else
        break;
    if (!answered) {
      kill(child_, SIGKILL);
      name_.clear();
    }
    close(from_);
    from_ = -1;
    waitpid(child_, nullptr, 0);
  }
#endif
  return name_;
}

}  // namespace eng::sdl
