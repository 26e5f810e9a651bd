#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

// The overlay that covers the boot while the shop scene loads: a progress bar, then a fade.
// Whether it shows at start is the scene data's choice; once hidden it stays hidden.
class FakeLoadScreen : public engine::Behaviour {
 public:
  static constexpr float kFadeDuration = 0.5f;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  void SetProgress(float progress);
  // Fades the group out over half a second, then deactivates the overlay.
  void Hide();

  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Slider> _loadingSlider;
  // A fill duration setting kept with the overlay; the loading sequence shows real progress.
  float _loadingTime = 2.0f;
};
