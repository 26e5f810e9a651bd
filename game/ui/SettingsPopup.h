#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/RateUsWindow.h"

// The small settings panel: an open and a hide button, and inside it the rate-us button
// (hidden once the player has rated) and the privacy-policy link.
class SettingsPopup : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

  engine::Ref<engine::GameObject> _settingsPopup;
  engine::Ref<engine::Button> _noADS;
  engine::Ref<engine::Button> _rateUs;
  engine::Ref<engine::Button> _privacyPolicy;
  engine::Ref<engine::Button> _openButton;
  engine::Ref<engine::Button> _hideButton;
  engine::Ref<RateUsWindow> _rateUsWindow;
  std::string _privacyPolicyUrl;

 private:
  void OpenPolicy();
  void ShowRateUs();
  void Open();
  void Hide();
  void HideRateUsButton();
};
