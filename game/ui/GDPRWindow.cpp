/*
 * Arms a consent window that waits for the ad mediation's initialized event, then turns its canvas
 * on or off by whether the accepted key is stored. Arming connects the buttons and that event;
 * accepting stores the key and starts the fade that ends with the canvas disabled.
 */
#include "game/ui/GDPRWindow.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "platform/Browser.h"
#include "platform/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(GDPRWindow);

void GDPRWindow::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_canvas", _canvas);
  v.Field("_canvasGroup", _canvasGroup);
  v.Field("_privacyPolicyButton", _privacyPolicyButton);
  v.Field("_termsOfServiceButton", _termsOfServiceButton);
  v.Field("_acceptButton", _acceptButton);
  v.Field("_analyticsManager", _analyticsManager);
  v.Field("_privacyPolicyUrl", _privacyPolicyUrl);
  v.Field("_armOnAwake", _armOnAwake);
}

void GDPRWindow::Awake() {
  if (_armOnAwake) ArmConsentWindow();
}

void GDPRWindow::ArmConsentWindow() {
  // A second call, such as one made after Awake has armed the window, would add every listener
  // twice.
  if (armed_) return;
  armed_ = true;
  if (_acceptButton) _acceptButton->onClick.Add(this, &GDPRWindow::AcceptConsent);
  if (_privacyPolicyButton) _privacyPolicyButton->onClick.Add(this, &GDPRWindow::OpenPrivacyPolicy);
  if (_termsOfServiceButton) _termsOfServiceButton->onClick.Add(this, &GDPRWindow::OpenPrivacyPolicy);
  // Remembered so that OnDestroy can tell whether the current mediation is still the one that
  // holds the listener.
  listenedTo_ = &platform::AdMediation::Current();
  listenedTo_->initialized.Add(this, &GDPRWindow::OnAdSdkInitialized);
}

void GDPRWindow::OnDestroy() {
  // A mediation replaced since took the listener with it.
  if (listenedTo_ && listenedTo_ == &platform::AdMediation::Current())
    listenedTo_->initialized.Remove(this, &GDPRWindow::OnAdSdkInitialized);
  listenedTo_ = nullptr;
}

void GDPRWindow::OnAdSdkInitialized(const platform::AdMediationConfiguration&) {
  // The key's presence decides, not its value.
  shownForConsent = !platform::PlayerPrefs::HasKey(kAcceptedKey);
  if (engine::Canvas* c = _canvas.get()) c->SetEnabled(shownForConsent);
}

void GDPRWindow::AcceptConsent() {
  if (shownForConsent) platform::AdMediation::Current().SetHasUserConsent(true);
  platform::PlayerPrefs::SetInt(kAcceptedKey, 1);
  engine::CanvasGroup* group = _canvasGroup.get();
  if (!group) return;
  // Stops an earlier fade from working against the new one, for instance after a second press on
  // accept.
  engine::Tween::KillAll(group);
  // The callback runs after this method has returned, so it holds Refs and tests them instead of
  // keeping raw pointers.
  engine::Ref<engine::Canvas> canvas = _canvas;
  engine::Ref<engine::CanvasGroup> faded(group);
  // A transparent window would still take every touch: once faded out it steps aside.
  engine::TweenShortcuts::Fade(group, 0.0f, kFadeSeconds).OnComplete([canvas, faded] {
    if (faded) faded->SetBlocksRaycasts(false);
    if (canvas) canvas->SetEnabled(false);
  });
}

void GDPRWindow::OpenPrivacyPolicy() {
  platform::Browser::Current().OpenURL(_privacyPolicyUrl);
}
