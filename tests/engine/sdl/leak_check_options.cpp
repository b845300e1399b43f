// Under the sanitizers, leak checking is off for the drawing tests only: the
// X11, Mesa, D-Bus and fontconfig libraries that SDL loads keep allocations
// until exit, in modules the leak checker cannot name to suppress. Address
// and undefined-behaviour checks stay on. (Read by the sanitizer runtime at
// start-up; an ordinary build never calls it.)
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
