#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/monetization/publisher/AnalyticsManager.h"
#include "platform/AdMediation.h"

// The full-screen consent window. Once armed it waits for the ad SDK to come up and then
// shows itself, unless the player accepted in an earlier run; accepting tells the ad SDK that
// the player consents, remembers it in "IsPrivacyAccept" and fades the window away.
class GDPRWindow : public engine::Behaviour {
 public:
  static constexpr const char* kAcceptedKey = "IsPrivacyAccept";
  static constexpr float kFadeSeconds = 0.5f;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

  void ArmConsentWindow();
  void OnAdSdkInitialized(const platform::AdMediationConfiguration& configuration);
  void AcceptConsent();
  void OpenPrivacyPolicy();

  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Button> _privacyPolicyButton;
  engine::Ref<engine::Button> _termsOfServiceButton;
  engine::Ref<engine::Button> _acceptButton;
  engine::Ref<KelvoraAnalytics::AnalyticsManager> _analyticsManager;
  std::string _privacyPolicyUrl;
  // Scene data decides whether the window takes part: armed when it wakes.
  bool _armOnAwake = false;

  bool shownForConsent = false;

 private:
  platform::AdMediation* listenedTo_ = nullptr;
  bool armed_ = false;
};
