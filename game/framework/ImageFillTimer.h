#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

// Builds a routine that fills an image from empty to full over a time on the game clock, then
// empties it and runs an action. The caller runs it on one of its own components.
class ImageFillTimer {
 public:
  engine::Routine FillOverTime(engine::Image* filledImage, float filledTime,
                               std::function<void()> actionOnEnd);
};
