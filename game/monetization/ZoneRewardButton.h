#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class BuyZoneREF;

namespace Refactoring::ads {

// A button elsewhere in the scene that buys one buy zone by a rewarded ad. It sits on the
// button it serves and hides once its zone is bought, however it was bought.
class ZoneRewardButton : public engine::Behaviour {
 public:
  engine::Ref<BuyZoneREF> _buyZone;

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  void OnClick();
  void OnReward();

 private:
  void Hide();
  bool ZoneStillForSale() const;
};

}  // namespace Refactoring::ads
