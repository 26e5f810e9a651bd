/*
 * Sells a single product and applies its effect. InitPurchases registers the product and listens
 * for results; BuyNoAds only starts a purchase, and the effect comes later through OnPurchase.
 * ApplyNoAds serves both a reported purchase and one already in the save, so it must stay safe to
 * repeat.
 */
#include "game/monetization/InAppManager.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/publisher/MobileInAppPurchaser.h"

namespace Refactoring::InApp {

ENGINE_REGISTER_COMPONENT(InAppManager);

using Kelvora::InApps::MobileInAppPurchaser;

void InAppManager::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_offerWindow", _offerWindow);
  v.Field("_noAdsButton", _noAdsButton);
  v.Field("_restorePurchases", _restorePurchases);
}

void InAppManager::InitPurchases() {
  MobileInAppPurchaser* purchaser = MobileInAppPurchaser::Instance();
  purchaser->Init(kNoAdsProductId, {});
  purchaser->OnPurchaseResult.Add(this, &InAppManager::OnPurchase);
  if (_restorePurchases) _restorePurchases->onClick.Add(purchaser, &MobileInAppPurchaser::RestorePurchases);
  RefreshPrice();
  if (_noAdsButton && _noAdsButton->_openPopupButton)
    _noAdsButton->_openPopupButton->onClick.Add(this, &InAppManager::ShowNoAdsOffer);
  if (SaveLoader::IsNoAdsBought()) ApplyNoAds();
}

// priceText keeps its last value while the purchaser or the product is unavailable. ShowNoAdsOffer
// calls this again to pick up a price that arrived after InitPurchases.
void InAppManager::RefreshPrice() {
  if (!MobileInAppPurchaser::Exists()) return;
  if (const auto* product = MobileInAppPurchaser::Instance()->GetProduct(kNoAdsProductId))
    priceText = product->metadata.localizedPriceString;
}

void InAppManager::ShowNoAdsOffer() {
  RefreshPrice();
  OfferWindow* window = _offerWindow.get();
  if (!window) {
    // The store's own confirmation still names the product and its price: the button works.
    engine::Log::Warning(
        "InAppManager: field \"_offerWindow\" is empty; the no-ads purchase opens without its offer");
    BuyNoAds();
    return;
  }
  // The offer's callback may run after this component is gone, so it holds a reference it can test
  // instead of a bare this.
  engine::Ref<InAppManager> self(this);
  window->ShowOffer(
      _noAdsButton ? _noAdsButton->_sprite.get() : nullptr, "", kOfferText, priceText, true, kOfferDuration,
      [self] {
        if (self) self->BuyNoAds();
      },
      nullptr);
}

void InAppManager::BuyNoAds() {
  MobileInAppPurchaser::Buy(kNoAdsProductId);
}

void InAppManager::OnPurchase(const platform::StoreProduct* product) {
  // A null product or another product's id changes nothing.
  if (product && product->definition.id == kNoAdsProductId) ApplyNoAds();
}

void InAppManager::ApplyNoAds() {
  Adwright::AdsManager::DisableAds(true, true);
  SaveWriter::SetNoAdsBought();
  if (_noAdsButton) _noAdsButton->Hide();
}

}  // namespace Refactoring::InApp
