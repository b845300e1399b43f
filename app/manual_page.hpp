#pragma once
// The manual page, spotless(6), written in roff from the command line's own
// table (app/option_table): the modes, every option that --help lists, the
// files, the environment variables and the exit codes.
#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace app {

// `cli` described by describeCommandLine; `date` is the release's date, as
// the page's header shows it.
std::string manualPage(const CLI::App& cli, std::string_view version, std::string_view date);

}  // namespace app
