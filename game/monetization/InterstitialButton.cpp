/*
 * A click becomes one interstitial request. The button goes dead first and is revived either by
 * the callback handed to the ads manager or, for any result but OK, at the end of OnClick.
 */
#include "game/monetization/InterstitialButton.h"

#include <cmath>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/PublisherButton.h"

namespace Adwright {

ENGINE_REGISTER_COMPONENT(InterstitialButton);

void InterstitialButton::Start() {
  TakeButton(this);
}

void InterstitialButton::OnClick() {
  if (!button) return;
  // Disabled ahead of the request, so that a callback arriving inside ShowInter isn't undone by a
  // later disable.
  button->SetInteractable(false);
  const AdShowResult result = AdsManager::ShowInter(-1, gameObject(), Reenable(button), kPlacement);
  switch (result) {
    case AdShowResult::OK:
      engine::Log::Info("[Kelvora] Inter was shown");
      return;
    case AdShowResult::NOT_LOADED:
      engine::Log::Info("[Kelvora] Ad has not been loaded yet");
      break;
    case AdShowResult::ADS_FREE:
      engine::Log::Info("[Kelvora] User bought adsfree and has no inters");
      break;
    case AdShowResult::ON_COOLDOWN: {
      const AdsManager* m = AdsManager::Existing();
      // Rounded up, so 4.2 seconds left reads as 5 and a running cooldown never reads as 0.
      const int left = m ? static_cast<int>(std::ceil(m->CooldownLeft())) : 0;
      engine::Log::Info("[Kelvora] Cooldown for ad has not finished! Can show inter in " +
                        std::to_string(left) + " seconds");
      break;
    }
    case AdShowResult::ERROR:
      break;
  }
  button->SetInteractable(true);
}

}  // namespace Adwright
