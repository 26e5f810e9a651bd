#pragma once

#include "app/VideoDriver.h"

// No window: frames of a fixed length as fast as the machine allows, no input and nothing
// drawn, so every run with the same seed, data and input repeats exactly.
class NullVideoDriver : public VideoDriver {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  bool Open(engine::Engine&, std::string&) override { return true; }
  void UseRecordedScreen(int width, int height) override;
  bool BeginFrame(float& realTime) override {
    realTime = kFrameTime;
    return true;
  }
  void EndFrame(bool) override {}
  bool Finish(bool, std::string&) override { return true; }
  bool headless() const override { return true; }
};
