#pragma once
// The manual page, spotless(6), written in roff from the command line's own
// table (app/option_table): the modes, every option that --help lists, the
// files, the environment variables and the exit codes.
#include <string>
#include <string_view>

namespace app {

// The page for this version; `date` is the release's date, as the page's
// header shows it.
std::string manualPage(std::string_view date);

}  // namespace app
