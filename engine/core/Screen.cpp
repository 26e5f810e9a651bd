/*
 * Restores the headless reference size and registers that for StaticReset::ResetAll.
 */
#include "engine/core/Screen.h"

#include "engine/core/StaticReset.h"

namespace engine {

void Screen::Reset() {
  width = 1080;
  height = 1920;
  dpi = 160.0f;
}

static StaticReset reset([] { Screen::Reset(); });

}  // namespace engine
