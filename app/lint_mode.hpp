#pragma once
#include "app/options.hpp"

namespace app {

// `spotless --lint [SCENE]`: one line per fault (and per warning) on
// standard output; 1 when there was a fault, 0 when clean, 2 when the named
// scene has no file.
int runLint(const AppOptions& options);

}  // namespace app
