#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace Refactoring::InApp {

// The on-screen button that offers the no-ads purchase: it pops in once the tutorial is over
// and shrinks away once the product is owned.
class NoAdsButton : public engine::Behaviour {
 public:
  static constexpr float kTweenSeconds = 0.5f;

  void Fields(engine::FieldVisitor& v) override;

  void Show();
  void Hide();

  engine::Ref<engine::Button> _openPopupButton;
  // The picture the offer shows.
  engine::Ref<engine::Sprite> _sprite;
};

}  // namespace Refactoring::InApp
