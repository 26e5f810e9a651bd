#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/AppLovinComp.h"
#include "game/monetization/FacebookInitialize.h"
#include "game/ui/GDPRWindow.h"

// The framework's analytics service on the boot object. It sends no events itself: at
// start-up it arranges for the banner to show once the ad layer has it ready (unless the
// player bought the removal of ads) and starts the social SDK.
class AnalyticsManager : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void Init();
  void ShowBannerIfAllowed();

  // Held for the scene's sake; the service's operations don't use them.
  engine::Ref<Adwright::AdsManager> _adsManager;
  engine::Ref<Adwright::AppLovinComp> _appLovinComp;
  engine::Ref<GDPRWindow> _GDPRWindow;
  engine::Ref<FacebookInitialize> _facebookInitialize;
};
