/*
 * Runs a rewarded-ad button: Start takes the button and builds onFinished, and a click disables
 * the button and passes onFinished to AdsManager as the closing callback. Only a result other than
 * OK is undone here.
 */
#include "game/monetization/AdButton.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/PublisherButton.h"

namespace Adwright {

ENGINE_REGISTER_COMPONENT(AdButton);

void AdButton::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("Placement", Placement);
}

void AdButton::Start() {
  if (TakeButton(this)) onFinished = Reenable(button);
}

void AdButton::OnClick() {
  if (!button) return;
  button->SetInteractable(false);
  if (AdsManager::ShowRewarded(-1, gameObject(), onFinished, Placement) == AdShowResult::OK) return;
  engine::Log::Info("[Kelvora] Ad has not been loaded yet");
  button->SetInteractable(true);
}

}  // namespace Adwright
