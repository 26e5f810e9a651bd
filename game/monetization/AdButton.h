#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Adwright {

// A button that shows a rewarded ad for its placement. It stays disabled while its ad is
// open.
class AdButton : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnClick();

  std::string Placement;
  engine::Ref<engine::Button> button;
  std::function<void(bool)> onFinished;
};

}  // namespace Adwright
