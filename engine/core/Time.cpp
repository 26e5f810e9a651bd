/*
 * Puts the settings and clocks back to their starting values and registers that as a reset hook;
 * the values repeat the initialisers in Time.h, so change both together.
 */
#include "engine/core/Time.h"

#include "engine/core/StaticReset.h"

namespace engine {

void Time::Reset() {
  timeScale = 1.0f;
  maximumDeltaTime = 1.0f / 3.0f;
  fixedDeltaTime = 0.02f;
  targetFrameRate = -1;
  deltaTime = unscaledDeltaTime = time = unscaledTime = fixedTime = realtimeSinceStartup = 0.0f;
  timeAsDouble = unscaledTimeAsDouble = realtimeSinceStartupAsDouble = 0.0;
  frameCount = 0;
  inFixedTimeStep = false;
}

static StaticReset reset([] { Time::Reset(); });

}  // namespace engine
