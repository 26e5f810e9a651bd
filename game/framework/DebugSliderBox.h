#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// Shows a debug slider's value beside it.
class DebugSliderBox : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  // The shortest text that reads back as the same float ("0.5", "1", "0.33333334").
  static std::string FormatValue(float value);

  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> valueText;

 private:
  void Show(float value);
};
