/*
 * Each Show call makes its own request record, shared with the ad's closing callback, which pays
 * the reward and frees the facade for the next ad.
 */
#include "game/monetization/Reward.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/AdsManager.h"

namespace Refactoring::ads {

ENGINE_REGISTER_COMPONENT(Reward);

bool Reward::Show(int area, const std::string& placement, Action onReward) {
  auto request = std::make_shared<Request>();
  request->action = std::move(onReward);
  request->inShowCall = true;
  const bool started = Adwright::AdsManager::ShowRewardedWithFallback(
      area, gameObject(), [this, request](bool success) { OnRewardedClosed(*request, success); }, placement);
  request->inShowCall = false;
  return started && !request->closed;
}

void Reward::OnRewardedClosed(Request& request, bool success) {
  // A repeated close report stops here, so a request pays at most once.
  if (request.closed) return;
  request.closed = true;
  // However the reward ends, even by throwing, the facade must take requests again.
  struct ClearShowing {
    ~ClearShowing() {
      if (AdManager* facade = AdManager::Instance.get()) facade->ClearAdShowing();
    }
  } clear;
  // This local is declared after the guard, so the reward runs while the facade still counts an ad
  // as showing.
  Action action = std::move(request.action);
  if (success && action) action();
}

}  // namespace Refactoring::ads
