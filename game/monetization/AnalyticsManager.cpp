/*
 * Wires the ad and social components together at start-up: Init only subscribes and starts them,
 * and the banner is switched on later, from the event that AppLovinComp raises once it has created
 * it.
 */
#include "game/monetization/AnalyticsManager.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/SaveLoader.h"

ENGINE_REGISTER_COMPONENT(AnalyticsManager);

void AnalyticsManager::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_adsManager", _adsManager);
  v.Field("_appLovinComp", _appLovinComp);
  v.Field("_GDPRWindow", _GDPRWindow);
  v.Field("_facebookInitialize", _facebookInitialize);
}

void AnalyticsManager::Init() {
  if (_appLovinComp)
    _appLovinComp->OnBannerInitialized.Add(this, &AnalyticsManager::ShowBannerIfAllowed);
  else
    engine::Log::Warning("AnalyticsManager: field \"_appLovinComp\" is empty; the banner is never shown");
  if (_facebookInitialize)
    _facebookInitialize->Initialize();
  else
    engine::Log::Warning(
        "AnalyticsManager: field \"_facebookInitialize\" is empty; the social SDK is not started");
}

void AnalyticsManager::ShowBannerIfAllowed() {
  // Read when the event fires, not in Init, so a purchase saved in between still keeps the banner
  // off.
  if (SaveLoader::IsNoAdsBought()) return;
  Adwright::AdsManager::ToggleBanner(true, platform::BannerPosition::BottomCenter);
}
