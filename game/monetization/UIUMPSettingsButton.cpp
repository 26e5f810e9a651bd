/*
 * Visibility follows the ads manager's GDPR answer, applied through a canvas group so that Update
 * keeps running while the button is hidden.
 */
#include "game/monetization/UIUMPSettingsButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/monetization/AdsManager.h"

namespace Brambleknot {

ENGINE_REGISTER_COMPONENT(UIUMPSettingsButton);

void UIUMPSettingsButton::Awake() {
  button.Reset(gameObject()->GetComponent<engine::Button>());
  if (!button) {
    engine::Log::Error("UIUMPSettingsButton: its object has no Button; the privacy settings can't be opened");
    return;
  }
  // Once, here: listening on every enable would open the dialog once per enable on one click.
  button->onClick.Add(this, &UIUMPSettingsButton::OnClick);
  group_.Reset(gameObject()->GetComponent<engine::CanvasGroup>());
  if (!group_) group_.Reset(gameObject()->AddComponent<engine::CanvasGroup>());
}

void UIUMPSettingsButton::OnEnable() {
  Refresh();
}

void UIUMPSettingsButton::Update() {
  // Asks every frame only while hidden; once shown, the answer is read again on the next enable.
  if (!shown_) Refresh();
}

void UIUMPSettingsButton::Refresh() {
  shown_ = Adwright::AdsManager::IsConsentFlowGdpr();
  // Empty when Awake found no button and left early.
  if (engine::CanvasGroup* g = group_.get()) {
    g->SetAlpha(shown_ ? 1.0f : 0.0f);
    // Zero alpha only makes it invisible; these two also stop it from taking clicks.
    g->SetInteractable(shown_);
    g->SetBlocksRaycasts(shown_);
  }
}

void UIUMPSettingsButton::OnClick() {
  if (shown_) Adwright::AdsManager::ShowConsentFlow();
}

}  // namespace Brambleknot
