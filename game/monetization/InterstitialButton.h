#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Adwright {

// A button that shows an interstitial and says in the log why none came. It stays disabled
// while its ad is open.
class InterstitialButton : public engine::Behaviour {
 public:
  static constexpr const char* kPlacement = "inter_placement";

  void Fields(engine::FieldVisitor& v) override { Behaviour::Fields(v); }
  void Start() override;
  void OnClick();

  engine::Ref<engine::Button> button;
};

}  // namespace Adwright
