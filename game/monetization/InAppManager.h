#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/monetization/NoAdsButton.h"
#include "game/ui/OfferWindow.h"
#include "platform/StoreProduct.h"

namespace Refactoring::InApp {

// The game's one product: interstitials and the banner switched off for good. It registers
// the product with the purchaser, offers it from the no-ads button, applies it when the store
// reports it bought or restored, and again on every start once it is stored.
class InAppManager : public engine::Behaviour {
 public:
  static constexpr const char* kNoAdsProductId = "net.ferrowen.stallgame_no.ads";
  static constexpr const char* kOfferText = "Turn off ads";
  static constexpr const char* kOfferDuration = "FOREVER!";

  void Fields(engine::FieldVisitor& v) override;

  // Run once by the shop's root order after every root has loaded.
  void InitPurchases();
  void RefreshPrice();
  void ShowNoAdsOffer();
  void BuyNoAds();
  void OnPurchase(const platform::StoreProduct* product);
  void ApplyNoAds();

  engine::Ref<OfferWindow> _offerWindow;
  engine::Ref<NoAdsButton> _noAdsButton;
  engine::Ref<engine::Button> _restorePurchases;
  std::string priceText;
};

}  // namespace Refactoring::InApp
