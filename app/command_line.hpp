#pragma once
#include <optional>

#include "app/options.hpp"

namespace app {

// Fills `options` from the command line. Returns an exit code when the run
// ends here: 0 after --help, 2 after a usage error (both already printed).
std::optional<int> parseCommandLine(int argc, char** argv, AppOptions& options);

}  // namespace app
