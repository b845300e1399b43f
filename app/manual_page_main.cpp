// spotless_manual DATE FILE: writes the manual page, spotless(6), made from
// the command line's table, to FILE; the build runs it (app/CMakeLists.txt).
#include <cstdio>
#include <fstream>

#include "app/manual_page.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: spotless_manual DATE FILE\n");
    return 2;
  }
  std::string page = app::manualPage(argv[1]);
  std::ofstream out(argv[2], std::ios::binary);
  out << page;
  out.close();
  if (!out) {
    std::fprintf(stderr, "spotless_manual: could not write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
