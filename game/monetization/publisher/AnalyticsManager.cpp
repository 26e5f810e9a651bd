/*
 * Collects what the game earns, from ads and from purchases, and passes it to the metrics and
 * attribution services. Ad events arrive through the listeners added in Start and go out through
 * SendAdEvent or OnAdDisplayError; both need ReadyMetrica to find an initialised metrics
 * component. InitAnalytics finds and starts the two service components on this object, so it has
 * to run before events or payments can be reported. Payments come in through the static OnPayment,
 * which works on the registered instance.
 */
#include "game/monetization/publisher/AnalyticsManager.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/SaveKeys.h"
#include "game/monetization/AdsManager.h"
#include "platform/AttributionService.h"
#include "platform/MetricsService.h"
#include "platform/PlayerPrefs.h"
#include "platform/StoreReceipt.h"

namespace KelvoraAnalytics {

// The framework has an analytics manager of its own; scene data tells the two apart.
ENGINE_REGISTER_COMPONENT_AS(AnalyticsManager, "KelvoraAnalytics.AnalyticsManager");

namespace {
engine::Ref<AnalyticsManager> g_instance;
engine::StaticReset reset([] { g_instance.Reset(); });

// Prices go to the attribution service as text with a point, whatever the machine's locale.
std::string InvariantPrice(double price) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", price);
  return buf;
}
}  // namespace

// Logs an error when it has to create the object. The new component registers itself in Awake,
// which is why the result is read back from g_instance.
AnalyticsManager* AnalyticsManager::Instance() {
  if (!g_instance) {
    engine::Log::Error("AnalyticsManager wasn't created yet!");
    engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
  }
  return g_instance.get();
}

// Lets callers ask without the creation and the error that Instance brings.
bool AnalyticsManager::Exists() {
  return static_cast<bool>(g_instance);
}

void AnalyticsManager::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("bUseAutoInit", bUseAutoInit);
  v.Field("bSubscribeOnStart", bSubscribeOnStart);
}

void AnalyticsManager::Awake() {
  // A second instance destroys its whole object and returns before registering, so the first one
  // stays in place.
  if (g_instance && g_instance.get() != this) {
    engine::Log::Error("Already have Analytics on scene!");
    engine::Object::Destroy(gameObject());
    return;
  }
  g_instance.Reset(this);
  if (auto* engine = engine::Engine::Current()) engine->DontDestroyOnLoad(gameObject());
}

void AnalyticsManager::Start() {
  if (bSubscribeOnStart && Adwright::AdsManager::Existing()) ListenToAds(true);
}

void AnalyticsManager::OnDestroy() {
  ListenToAds(false);
}

void AnalyticsManager::ListenToAds(bool on) {
  if (on) {
    Adwright::AdsManager* ads = Adwright::AdsManager::Existing();
    // A manager already listened to makes a repeated call do nothing; otherwise each ad event
    // would be sent twice.
    if (!ads || listenedAds_) return;
    // Remembered so that the listeners are later removed from this same manager, whatever Existing
    // returns by then.
    listenedAds_.Reset(ads);
    ads->OnAdAvailable.Add(this, &AnalyticsManager::OnAdAvailable);
    ads->OnAdStarted.Add(this, &AnalyticsManager::OnAdStarted);
    ads->OnAdShown.Add(this, &AnalyticsManager::OnAdShown);
    ads->OnAdDisplayError.Add(this, &AnalyticsManager::OnAdDisplayError);
    return;
  }
  if (Adwright::AdsManager* ads = listenedAds_.get()) {
    ads->OnAdAvailable.Remove(this, &AnalyticsManager::OnAdAvailable);
    ads->OnAdStarted.Remove(this, &AnalyticsManager::OnAdStarted);
    ads->OnAdShown.Remove(this, &AnalyticsManager::OnAdShown);
    ads->OnAdDisplayError.Remove(this, &AnalyticsManager::OnAdDisplayError);
  }
  // Emptied even if the manager is already gone, so that listening can be switched on again.
  listenedAds_.Reset();
}

AppMetricaComp* AnalyticsManager::ReadyMetrica() const {
  if (!g_instance) {
    engine::Log::Error("[Kelvora] Analytics Manager doesn't exist!");
    return nullptr;
  }
  AppMetricaComp* metrica = appMetricaComp.get();
  // Initialised doesn't mean that a metrics client exists: without one the component still passes
  // here, and its SendEvent drops the event with an error.
  if (!metrica || !metrica->initialized()) {
    engine::Log::Error("[Kelvora] AppMetrica was not initialized!");
    return nullptr;
  }
  return metrica;
}

void AnalyticsManager::SendAdEvent(const char* name, const Adwright::AdEventInfo& info) {
  AppMetricaComp* metrica = ReadyMetrica();
  if (!metrica) return;
  // Anything that is neither rewarded nor a banner is reported as an interstitial.
  const char* type = info.adType == Adwright::AdType::REWARDED ? "rewarded"
                     : info.adType == Adwright::AdType::BANNER ? "banner"
                                                               : "interstitial";
  metrica->SendEvent(name,
                     {{"ad_type", type},
                      {"placement", info.placement},
                      {"connection", info.hasConnection ? 1 : 0},
                      {"result", info.result}},
                     false);
}

void AnalyticsManager::OnAdAvailable(const Adwright::AdEventInfo& info) {
  SendAdEvent("video_ads_available", info);
}

void AnalyticsManager::OnAdStarted(const Adwright::AdEventInfo& info) {
  SendAdEvent("video_ads_started", info);
}

void AnalyticsManager::OnAdShown(const Adwright::AdEventInfo& info) {
  SendAdEvent("video_ads_watch", info);
}

void AnalyticsManager::OnAdDisplayError(const platform::AdInfo& ad, const platform::AdError& error,
                                        const Adwright::AdEventInfo& info) {
  AppMetricaComp* metrica = ReadyMetrica();
  if (!metrica) return;
  // Empty texts are sent as the word "NULL", so the parameter still has a visible value; an empty
  // network name becomes "unknown" instead.
  auto orNull = [](const std::string& s) { return s.empty() ? std::string("NULL") : s; };
  metrica->SendEvent("ad_display_error",
                     {{"network", ad.networkName.empty() ? std::string("unknown") : ad.networkName},
                      {"error_message", orNull(error.message)},
                      {"error_code", error.CodeName()},
                      {"ad_load_failure_info", orNull(error.adLoadFailureInfo)},
                      {"placement", info.placement}},
                     false);
}

void AnalyticsManager::InitAnalytics() {
  // Set once and not cleared here, so a later call is refused even if a component was missing the
  // first time.
  if (analyticsInitialized_) {
    engine::Log::Error(
        "[Kelvora] Analytics is trying to initialize for the second time. Check if there is a logic error!");
    return;
  }
  appMetricaComp.Reset(GetComponent<AppMetricaComp>());
  appsFlyerComp.Reset(GetComponent<AppsFlyerComp>());
  // The two services start independently: a missing component is logged and the other is still
  // initialised.
  if (appMetricaComp) {
    appMetricaComp->Init();
    engine::Log::Info("[Kelvora] AppMetrica is INITIALIZED!");
  } else {
    engine::Log::Error("[Kelvora] AppMetrica is NOT INITIALIZED!");
  }
  if (appsFlyerComp) {
    appsFlyerComp->Init();
    engine::Log::Info("[Kelvora] AppsFlyer is INITIALIZED!");
  } else {
    engine::Log::Error("[Kelvora] AppsFlyer is NOT INITIALIZED!");
  }
  analyticsInitialized_ = true;
}

// Reports one purchase in a fixed order: the metrics event, its revenue, the first-purchase event,
// then the validation. The last needs a readable receipt, the first-purchase event goes out once,
// and the revenue needs a metrics client.
void AnalyticsManager::OnPayment(const platform::StoreProduct& product) {
  AnalyticsManager* self = g_instance.get();
  if (!self) {
    engine::Log::Error("[Kelvora] Analytics Manager doesn't exist!");
    return;
  }
  AppMetricaComp* metrica = self->appMetricaComp.get();
  AppsFlyerComp* flyer = self->appsFlyerComp.get();
  // Both components are required, so with either one missing nothing of the payment is reported,
  // not even the metrics event.
  if (!metrica || !flyer) {
    engine::Log::Error("[Kelvora] AppMetrica/AppsFlyer was not initialized!");
    return;
  }
  // A receipt that can't be split still leaves a payment to count; only the parts that need
  // the receipt (revenue proof, validation) go without it.
  std::string why;
  auto receipt = platform::StoreReceipt::Parse(product.receipt, &why);
  if (!receipt)
    engine::Log::Error("[Kelvora] The receipt of '" + product.definition.id + "' can't be read (" + why +
                       "); the payment is reported without it");
  // Without a receipt both texts stay empty; the revenue report below still goes out with them.
  const std::string data = receipt ? receipt->purchaseData : std::string();
  const std::string signature = receipt ? receipt->signature : std::string();
  const auto& meta = product.metadata;

  // The event carries the store's own product id, while the revenue report below uses the game's
  // id for the same product.
  metrica->SendEvent("payment_succeed",
                     {{"inapp_id", product.definition.storeSpecificId},
                      {"currency", meta.isoCurrencyCode},
                      {"price", meta.localizedPrice}},
                     false);
  // This call goes straight to the service, past the client check inside SendEvent, so it needs
  // its own.
  if (metrica->hasClient())
    platform::MetricsService::Current().ReportRevenue(meta.localizedPrice, meta.isoCurrencyCode, 1,
                                                      product.definition.id, data, signature);

  // The flag is kept in the player prefs, so the event isn't repeated on later purchases or in
  // later runs while those prefs last.
  if (platform::PlayerPrefs::GetInt(SaveKeys::FirstPurchaseWas, 0) == 0) {
    platform::AttributionService::Current().SendEvent("Unique_PU", {});
    platform::PlayerPrefs::SetInt(SaveKeys::FirstPurchaseWas, 1);
  }
  // Validation works on the purchase data and signature, which only a parsed receipt supplies.
  if (receipt)
    platform::AttributionService::Current().ValidateAndSendInAppPurchase(
        flyer->monetizaionPubKey, signature, data, InvariantPrice(meta.localizedPrice), meta.isoCurrencyCode);
}

}  // namespace KelvoraAnalytics
