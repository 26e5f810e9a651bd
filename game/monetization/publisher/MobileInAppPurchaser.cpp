/*
 * Takes the product ids through one store start-up and then handles what the store calls back
 * with. Awake claims the single instance and starts the online services; Init, called from Start
 * or from outside, launches a coroutine that waits for those services before handing the products
 * to the store. Until OnInitialized arrives, Buy, RestorePurchases and GetProduct refuse. A
 * purchase ends either in ProcessPurchase, which tells listeners, analytics and the ads manager in
 * that order, or in OnPurchaseFailed.
 */
#include "game/monetization/publisher/MobileInAppPurchaser.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/publisher/AnalyticsManager.h"
#include "platform/StoreReceipt.h"

namespace Kelvora::InApps {

ENGINE_REGISTER_COMPONENT(MobileInAppPurchaser);

namespace {
engine::Ref<MobileInAppPurchaser> g_instance;
engine::StaticReset reset([] { g_instance.Reset(); });

platform::StoreService& Store() {
  return platform::StoreService::Current();
}

// What the log may say about a receipt: which purchase it is and how long it is, never the
// token or signature inside.
std::string ReceiptSummary(const platform::StoreProduct& product) {
  if (!product.hasReceipt || product.receipt.empty()) return "none";
  // A receipt that can't be parsed falls back to the product's own transaction id.
  auto parsed = platform::StoreReceipt::Parse(product.receipt);
  return "transaction " + (parsed ? parsed->transactionId : product.transactionID) + ", " +
         std::to_string(product.receipt.size()) + " characters";
}
}  // namespace

MobileInAppPurchaser* MobileInAppPurchaser::Instance() {
  if (!g_instance) {
    engine::Log::Error("MobileInAppPurchaser wasn't created yet!");
    // Only Awake fills g_instance, so the return below counts on AddComponent having run it by
    // then.
    engine::GameObject::Create("MobileInAppPurchaser")->AddComponent<MobileInAppPurchaser>();
  }
  return g_instance.get();
}

bool MobileInAppPurchaser::Exists() {
  return static_cast<bool>(g_instance);
}

void MobileInAppPurchaser::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("bInitOnStart", bInitOnStart);
  v.Field("bDebugLogging", bDebugLogging);
  v.Field("adsFreeSKU", adsFreeSKU);
  v.Field("otherNonConsumablesSKUs", otherNonConsumablesSKUs);
  v.Field("consumablesSKUs", consumablesSKUs);
  v.Field("subscriptionsSKUs", subscriptionsSKUs);
  v.Field("GamingServices", gamingServices);
}

void MobileInAppPurchaser::Awake() {
  // A second copy removes its whole object and leaves before touching the online services, so the
  // first instance keeps its place.
  if (g_instance && g_instance.get() != this) {
    engine::Object::Destroy(gameObject());
    engine::Log::Error("Already have MobileInAppPurchaser on scene!");
    return;
  }
  g_instance.Reset(this);
  if (auto* engine = engine::Engine::Current()) engine->DontDestroyOnLoad(gameObject());
  // A reference set in the scene wins; otherwise a GamingServices on the same object is used. Its
  // start-up begins here rather than in Init, so busy() already covers it when InitRoutine checks.
  if (!gamingServices) gamingServices.Reset(GetComponent<GamingServices>());
  if (gamingServices)
    gamingServices->Initialize();
  else
    engine::Log::Warning(
        "[MobileInAppPurchaser] No GamingServices on its object; the store starts without waiting");
}

void MobileInAppPurchaser::Start() {
  if (!bInitOnStart) return;
  if (!adsFreeSKU.empty() || !otherNonConsumablesSKUs.empty() || !consumablesSKUs.empty() ||
      !subscriptionsSKUs.empty())
    Init(adsFreeSKU, otherNonConsumablesSKUs, consumablesSKUs, subscriptionsSKUs);
  else
    engine::Log::Warning("Cant init InApps with null Data!");
}

void MobileInAppPurchaser::Init(const std::string& adsFreeId, std::vector<std::string> otherNonConsumables,
                                std::vector<std::string> consumables,
                                std::vector<std::string> subscriptions) {
  // The purchaser outlives the shop scene, whose start-up asks again after every restart; the
  // store is initialised once per run.
  if (initStarted_) return;
  // The ads-free id is registered as a non-consumable and joins that list unless it is already
  // there: "no_ads" with {"skin"} gives {"skin", "no_ads"}, while {"no_ads"} stays as it is. An
  // empty id leaves adsFreeSKU as configured.
  if (!adsFreeId.empty()) {
    if (std::find(otherNonConsumables.begin(), otherNonConsumables.end(), adsFreeId) ==
        otherNonConsumables.end())
      otherNonConsumables.push_back(adsFreeId);
    adsFreeSKU = adsFreeId;
  }
  // Set before the coroutine starts, so a second Init made during the wait for the services is
  // turned away too. A failed store start-up doesn't clear it.
  initStarted_ = true;
  StartCoroutine(
      InitRoutine(std::move(otherNonConsumables), std::move(consumables), std::move(subscriptions)));
}

// The lists are taken by value because the coroutine can outlive the Init call that supplied them.
engine::Routine MobileInAppPurchaser::InitRoutine(std::vector<std::string> nonConsumables,
                                                  std::vector<std::string> consumables,
                                                  std::vector<std::string> subscriptions) {
  std::vector<platform::StoreProductDefinition> products;
  auto add = [&](const std::vector<std::string>& ids, platform::StoreProductType type) {
    for (const auto& id : ids) products.push_back({id, id, type});
  };
  add(nonConsumables, platform::StoreProductType::NonConsumable);
  add(consumables, platform::StoreProductType::Consumable);
  add(subscriptions, platform::StoreProductType::Subscription);
  if (bDebugLogging)
    for (const auto& p : products)
      engine::Log::Info("Added product: " + p.id + ", type; " + platform::ToString(p.type));
  // Waits for an answer, not for success: busy() also turns false when the services fail, and a
  // missing GamingServices doesn't hold the store back.
  co_await engine::WaitUntil{[this] { return !gamingServices || !gamingServices->busy(); }};
  Store().Initialize(engine::Ref<platform::IStoreListener>(this), std::move(products));
}

void MobileInAppPurchaser::OnInitialized() {
  storeInitialized_ = true;
}

// storeInitialized_ stays false on this path, so purchases and restores keep being refused.
void MobileInAppPurchaser::OnInitializeFailed(platform::InitializationFailureReason reason,
                                              const std::string& message) {
  engine::Log::Warning(std::string("[MobileInAppPurchaser] INIT FAILED! Reason: ") +
                       platform::ToString(reason) + (message.empty() ? "" : " More: " + message));
}

// With no instance around, Instance() makes one, whose store isn't initialised yet, so the call
// returns false. True only means the request went out; the outcome comes through ProcessPurchase
// or OnPurchaseFailed.
bool MobileInAppPurchaser::Buy(const std::string& productId) {
  MobileInAppPurchaser* self = Instance();
  if (!self->storeInitialized_) {
    engine::Log::Error("[MobileInAppPurchaser] BuyProductID FAIL. Not initialized.");
    return false;
  }
  const platform::StoreProduct* product = self->GetProduct(productId);
  if (product && product->availableToPurchase) {
    if (self->bDebugLogging)
      engine::Log::Warning("[MobileInAppPurchaser] Purchasing product asynchronously: " + productId);
    Store().InitiatePurchase(productId);
    return true;
  }
  engine::Log::Error(
      "[MobileInAppPurchaser] BuyProductID: FAIL. Not purchasing product, either is not found or is not "
      "available for purchase");
  return false;
}

void MobileInAppPurchaser::RestorePurchases() {
  if (!storeInitialized_) {
    engine::Log::Warning("[MobileInAppPurchaser] RestorePurchases FAIL. Not initialized.");
    return;
  }
  if (!Store().CanRestore()) return;
  if (bDebugLogging) engine::Log::Warning("[MobileInAppPurchaser] RestorePurchases started ...");
  // The restore may answer after this object is gone. A failure is logged regardless, while the
  // success line needs the object for its debug flag.
  engine::Ref<MobileInAppPurchaser> self(this);
  Store().RestoreTransactions([self](bool ok, const std::string& message) {
    if (!ok) {
      engine::Log::Error("[MobileInAppPurchaser] RestorePurchases Restoration failed.");
      return;
    }
    if (self && self->bDebugLogging)
      engine::Log::Warning("[MobileInAppPurchaser] RestorePurchases continuing: " + message +
                           ". If no further messages, no purchases available to restore.");
  });
}

const platform::StoreProduct* MobileInAppPurchaser::GetProduct(const std::string& productId) const {
  if (productId.empty() || !storeInitialized_) return nullptr;
  return Store().GetProduct(productId);
}

platform::PurchaseProcessingResult MobileInAppPurchaser::ProcessPurchase(
    const platform::StoreProduct& product) {
  const std::string& id = product.definition.id;
  if (bDebugLogging)
    engine::Log::Warning("[MobileInAppPurchaser] ProcessPurchase: PASS. Product: '" + id +
                         "' Receipt: " + ReceiptSummary(product));
  // Listeners run before analytics and ads, and for replayed purchases too, so restored items
  // reach them. They get a pointer to the caller's product, not a copy.
  OnPurchaseResult.Invoke(&product);
  // A restore replays purchases whose payment was counted when they were made; counting them
  // again would report money that was never paid.
  const bool counted = product.previouslyCompleted || reported_.count(product.transactionID) != 0;
  if (!counted) {
    // Storing an empty id would make the next purchase without an id look already reported.
    if (!product.transactionID.empty()) reported_.insert(product.transactionID);
    KelvoraAnalytics::AnalyticsManager::OnPayment(product);
  }
  // Outside the counted check, so the ads manager hears of restored purchases as well.
  if (Adwright::AdsManager* ads = Adwright::AdsManager::Existing()) ads->OnPurchase();
  return platform::PurchaseProcessingResult::Complete;
}

// Only logs: OnPurchaseResult is not raised, so its listeners get no word of a failure from here.
void MobileInAppPurchaser::OnPurchaseFailed(const platform::StoreProduct& product,
                                            platform::PurchaseFailureReason reason,
                                            const std::string& details) {
  std::string line = "[MobileInAppPurchaser] OnPurchaseFailed: FAIL. Product: '" + product.definition.id +
                     "' Receipt: " + ReceiptSummary(product) +
                     " Purchase failure reason: " + platform::ToString(reason) + ",";
  if (!details.empty()) line += " Purchase failure details: " + details;
  engine::Log::Warning(line);
}

}  // namespace Kelvora::InApps
