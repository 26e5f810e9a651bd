#include "game/framework/FPSCounter.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(FPSCounter);

void FPSCounter::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("updateTime", updateTime);
}

std::string FPSCounter::Format(float frameSeconds) {
  // A paused game clock has no rate to show.
  if (!(frameSeconds > 0.0f)) return "FPS: --";
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  long rate = std::lrint(std::nearbyint(1.0 / static_cast<double>(frameSeconds)));
  return "FPS: " + std::to_string(rate);
}

void FPSCounter::Start() {
  label_.Reset(GetComponent<engine::Text>());
  StartCoroutine(Run());
}

engine::Routine FPSCounter::Run() {
  while (true) {
    if (label_) label_->SetText(Format(engine::Time::deltaTime));
    co_await engine::WaitForSeconds{updateTime};
  }
}
