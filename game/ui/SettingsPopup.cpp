/*
 * Connects the settings panel's buttons to opening and hiding the panel, the policy page and the
 * rating window. It also listens for the rating window's Rated event, which removes the rate
 * button from view.
 */
#include "game/ui/SettingsPopup.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "platform/Browser.h"

ENGINE_REGISTER_COMPONENT(SettingsPopup);

void SettingsPopup::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_settingsPopup", _settingsPopup);
  v.Field("_noADS", _noADS);
  v.Field("_rateUs", _rateUs);
  v.Field("_privacyPolicy", _privacyPolicy);
  v.Field("_openButton", _openButton);
  v.Field("_hideButton", _hideButton);
  v.Field("_rateUsWindow", _rateUsWindow);
  v.Field("_privacyPolicyUrl", _privacyPolicyUrl);
}

void SettingsPopup::Awake() {
  if (_privacyPolicy) _privacyPolicy->onClick.Add(this, &SettingsPopup::OpenPolicy);
  if (_rateUs) _rateUs->onClick.Add(this, &SettingsPopup::ShowRateUs);
  if (_openButton) _openButton->onClick.Add(this, &SettingsPopup::Open);
  if (_hideButton) _hideButton->onClick.Add(this, &SettingsPopup::Hide);
  // Added in Awake because the rating window raises Rated from its Start when the player rated in
  // an earlier run; a listener added later could miss it.
  if (_rateUsWindow) _rateUsWindow->AddRatedListener({this, &SettingsPopup::HideRateUsButton});
}

void SettingsPopup::OnDestroy() {
  // The rating window may outlive this object and must not call into it afterwards.
  if (_rateUsWindow) _rateUsWindow->RemoveRatedListener({this, &SettingsPopup::HideRateUsButton});
}

void SettingsPopup::OpenPolicy() {
  platform::Browser::Current().OpenURL(_privacyPolicyUrl);
}

void SettingsPopup::ShowRateUs() {
  // The rating window ignores the request once a rating is stored.
  if (_rateUsWindow) _rateUsWindow->ShowRateUs();
}

void SettingsPopup::Open() {
  if (_settingsPopup) _settingsPopup->SetActive(true);
}

void SettingsPopup::Hide() {
  if (_settingsPopup) _settingsPopup->SetActive(false);
}

void SettingsPopup::HideRateUsButton() {
  if (_rateUs) _rateUs->gameObject()->SetActive(false);
}
