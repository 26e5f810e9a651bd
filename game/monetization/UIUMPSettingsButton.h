#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Brambleknot {

// The privacy-settings button: re-opens the ad SDK's consent dialog. Only players under the
// GDPR consent rules see it. It hides without switching its object off, so it comes back
// by itself once the ad SDK has learnt where the player is.
class UIUMPSettingsButton : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override { Behaviour::Fields(v); }
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void OnClick();
  bool shown() const { return shown_; }

  engine::Ref<engine::Button> button;

 private:
  void Refresh();

  engine::Ref<engine::CanvasGroup> group_;
  bool shown_ = true;
};

}  // namespace Brambleknot
