#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Writes "FPS: <rate>" into the label on its object every updateTime seconds of game time. The
// rate is that of the single frame before each update, not an average.
class FPSCounter : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  // The label text for a frame of `frameSeconds` of game time.
  static std::string Format(float frameSeconds);

  float updateTime = 1.0f;

 private:
  engine::Routine Run();
  engine::Ref<engine::Text> label_;
};
