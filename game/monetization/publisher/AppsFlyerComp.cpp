/*
 * Starts the attribution SDK with the configured key and app id, then passes each ad payment from
 * the mediation layer on to it as US dollars, with the ad unit attached. No revenue is forwarded
 * before Init has run, and OnDestroy drops the subscription again.
 */
#include "game/monetization/publisher/AppsFlyerComp.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "platform/AdMediation.h"
#include "platform/AttributionService.h"

namespace KelvoraAnalytics {

ENGINE_REGISTER_COMPONENT(AppsFlyerComp);

void AppsFlyerComp::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("AppsFlyerDevKey", AppsFlyerDevKey);
  v.Field("AppID_IOs", AppID_IOs);
  v.Field("bIsDebug", bIsDebug);
  v.Field("monetizaionPubKey", monetizaionPubKey);
}

void AppsFlyerComp::Init() {
  auto& sdk = platform::AttributionService::Current();
  sdk.SetDebug(bIsDebug);
  sdk.Init(AppsFlyerDevKey, AppID_IOs);
  // Consent data collection has to be switched on before Start, or the first launch report goes
  // out without it.
  sdk.EnableTcfDataCollection(true);
  sdk.Start();
  sdk.StartAdRevenue(bIsDebug);
  revenueListeners_ = platform::AdMediation::Current().ListenToRevenue(
      [](const std::string& adUnitId, const platform::AdInfo& info) {
        platform::AttributionService::Current().LogAdRevenue(info.networkName, info.revenue, "USD",
                                                             {{"custom_AdUnitIdentifier", adUnitId}});
      });
  initialized_ = true;
}

void AppsFlyerComp::OnDestroy() {
  revenueListeners_.clear();
  initialized_ = false;
}

}  // namespace KelvoraAnalytics
