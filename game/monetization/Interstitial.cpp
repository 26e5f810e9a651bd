#include "game/monetization/Interstitial.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/AdsManager.h"

namespace Refactoring::ads {

ENGINE_REGISTER_COMPONENT(Interstitial);

bool Interstitial::Show(int area, const std::string& placement) {
  if (!closed_) closed_ = [this](bool result) { OnInterstitialClosed(result); };
  inShowCall_ = true;
  closedInShowCall_ = false;
  const bool started = Adwright::AdsManager::ShowInterWithFallback(area, gameObject(), closed_, placement);
  inShowCall_ = false;
  // An ad that closed inside the call has nothing left on screen to wait for.
  return started && !closedInShowCall_;
}

void Interstitial::OnInterstitialClosed(bool) {
  if (inShowCall_) closedInShowCall_ = true;
  if (AdManager* facade = AdManager::Instance.get()) facade->ClearAdShowing();
}

}  // namespace Refactoring::ads
