#pragma once

namespace engine {

// Size of the game's view in pixels; screen points have their origin at the bottom left.
// Headless runs keep the portrait reference size; the window writes its real size here.
struct Screen {
  static inline int width = 1080;
  static inline int height = 1920;
  static inline float dpi = 160.0f;
  static void Reset();
};

}  // namespace engine
