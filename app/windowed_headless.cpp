/*
 * Fills the window's interface without opening one: preparation does nothing, and running only
 * prints advice to stderr and returns 1.
 */
#include <cstdio>

#include "app/windowed.hpp"

namespace app {

void prepareWindow(const AppOptions&) {}

int runWindowed(eng::World&, const AppOptions&, std::shared_ptr<const eng::audio::RecipeBook>) {
  std::fprintf(stderr,
               "spotless: this build has no window (it was built without the SDL module); "
               "use --headless --script FILE, or --lint\n");
  return 1;
}

}  // namespace app
