/*
 * The button listens for clicks and for its zone's purchase while enabled. A click asks the ad
 * facade for a rewarded ad, and the reward completes the zone. Whether the zone is still for sale
 * is checked on enable, on click and again at the reward, since it can change between them.
 */
#include "game/monetization/ZoneRewardButton.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/monetization/AdManager.h"
#include "game/shop/BuyZoneREF.h"

ENGINE_REGISTER_COMPONENT_AS(Refactoring::ads::ZoneRewardButton, "ZoneRewardButton");

namespace Refactoring::ads {

void ZoneRewardButton::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_buyZone", _buyZone);
}

void ZoneRewardButton::OnEnable() {
  if (!ZoneStillForSale()) {
    Hide();
    return;
  }
  if (auto* button = gameObject()->GetComponent<engine::Button>())
    button->onClick.Add(this, &ZoneRewardButton::OnClick);
  _buyZone->AddBoughtListener({this, &ZoneRewardButton::Hide});
}

void ZoneRewardButton::OnDisable() {
  // Mirrors OnEnable, so switching the object off and on doesn't leave two listeners behind.
  if (auto* button = gameObject()->GetComponent<engine::Button>())
    button->onClick.Remove(this, &ZoneRewardButton::OnClick);
  // The zone may already be gone, in which case there is nothing to leave.
  if (BuyZoneREF* zone = _buyZone.get()) zone->RemoveBoughtListener({this, &ZoneRewardButton::Hide});
}

bool ZoneRewardButton::ZoneStillForSale() const {
  BuyZoneREF* zone = _buyZone.get();
  return zone && !zone->IsBought();
}

void ZoneRewardButton::Hide() {
  gameObject()->SetActive(false);
}

void ZoneRewardButton::OnClick() {
  if (!ZoneStillForSale()) {
    Hide();
    return;
  }
  AdManager* ads = AdManager::Instance.get();
  if (!ads) return;
  // The ad can outlast this button, so the callback holds a Ref and does nothing if the button is
  // gone.
  engine::Ref<ZoneRewardButton> self(this);
  ads->ShowRewarded(_buyZone->_areaNumber, _buyZone->gameObject()->name(), [self] {
    if (ZoneRewardButton* button = self.get()) button->OnReward();
  });
}

void ZoneRewardButton::OnReward() {
  // The ad may end after the zone was completed with money, or the zone be gone altogether.
  if (!ZoneStillForSale()) return;
  _buyZone->CompleteZoneByAd();
}

}  // namespace Refactoring::ads
