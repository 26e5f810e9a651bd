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

void InAppManager::RefreshPrice() {
  if (!MobileInAppPurchaser::Exists()) return;
  if (const auto* product = MobileInAppPurchaser::Instance()->GetProduct(kNoAdsProductId))
    priceText = product->metadata.localizedPriceString;
}

void InAppManager::ShowNoAdsOffer() {
  RefreshPrice();
  // The store's own confirmation, which names the product and its price, stands for the
  // offer until the game has its offer window.
  BuyNoAds();
}

void InAppManager::BuyNoAds() {
  MobileInAppPurchaser::Buy(kNoAdsProductId);
}

void InAppManager::OnPurchase(const platform::StoreProduct* product) {
  if (product && product->definition.id == kNoAdsProductId) ApplyNoAds();
}

void InAppManager::ApplyNoAds() {
  Adwright::AdsManager::DisableAds(true, true);
  SaveWriter::SetNoAdsBought();
  if (_noAdsButton) _noAdsButton->Hide();
}

}  // namespace Refactoring::InApp
