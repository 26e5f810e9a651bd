#include "app/NullVideoDriver.h"

#include "engine/core/Screen.h"

void NullVideoDriver::UseRecordedScreen(int width, int height) {
  // Taps land where they landed when recorded.
  engine::Screen::width = width;
  engine::Screen::height = height;
}
