// What every window test process runs with, however it is started (ctest, by hand, a debugger).
#include <cstdlib>

// The leak checker itself crashes on the dynamic TLS of Mesa's software renderer at exit,
// depending on how the binary happens to be laid out; address checks stay on. ASAN_OPTIONS
// still wins when it is set.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}

namespace {
// Offscreen drawing and silent audio unless the caller asks for a real display or device.
const bool kDriversChosen = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();
}  // namespace
