/*
 * Shows a rating prompt when a listed zone is bought, as long as no rating is stored in
 * PlayerPrefs. Start adds the zone listeners and OnDestroy removes them. Every button leads to
 * CloseRateUs; the excellent button also opens the store page and marks the player as rated. The
 * Rated event tells others of it, both at the moment of rating and at Start in later runs.
 */
#include "game/ui/RateUsWindow.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/monetization/AdManager.h"
#include "platform/Browser.h"
#include "platform/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(RateUsWindow);

namespace {
// Only the key's presence counts, whatever value it holds.
bool AlreadyRated() {
  return platform::PlayerPrefs::HasKey(RateUsWindow::kRatedKey);
}
}  // namespace

void RateUsWindow::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_darkBG", _darkBG);
  v.Field("_rateUsPopUp", _rateUsPopUp);
  v.Field("_exit", _exit);
  v.Field("_notVery", _notVery);
  v.Field("_excellent", _excellent);
  v.Field("_zonesToShowPopup", _zonesToShowPopup);
  v.Field("_storePageUrl", _storePageUrl);
}

void RateUsWindow::Awake() {
  WireButtons();
}

void RateUsWindow::WireButtons() {
  if (_exit) _exit->onClick.Add(this, &RateUsWindow::CloseRateUs);
  if (_notVery) _notVery->onClick.Add(this, &RateUsWindow::CloseRateUs);
  if (_excellent) _excellent->onClick.Add(this, &RateUsWindow::OnExcellent);
}

void RateUsWindow::Start() {
  // After every object has woken, so the settings panel hears it and hides its button.
  if (AlreadyRated()) Rated.Invoke();
  // Only now: the shop's load has replayed the zones bought in earlier runs while the scene
  // woke, and those are no reason to ask again. Purchases in play are.
  for (const auto& zone : _zonesToShowPopup)
    if (BuyZoneREF* z = zone.get()) z->AddBoughtListener({this, &RateUsWindow::ShowRateUs});
}

void RateUsWindow::OnDestroy() {
  // The handler must name the same object and method as the one added in Start. Zones that are
  // already gone are skipped.
  for (const auto& zone : _zonesToShowPopup)
    if (BuyZoneREF* z = zone.get()) z->RemoveBoughtListener({this, &RateUsWindow::ShowRateUs});
}

void RateUsWindow::ShowRateUs() {
  // The zone listeners stay attached after a rating, so this check is what keeps later purchases
  // from showing the prompt.
  if (AlreadyRated()) return;
  if (engine::Image* dark = _darkBG.get()) {
    dark->gameObject()->SetActive(true);
    engine::Tween::KillAll(dark);
    engine::Color c = dark->color();
    // Only alpha is reset, so the fade starts from transparent and keeps the background's own
    // tint.
    c.a = 0.0f;
    dark->SetColor(c);
    engine::TweenShortcuts::Fade(dark, kDarkAlpha, kAnimationSeconds);
  }
  if (engine::Image* popup = _rateUsPopUp.get()) {
    engine::Transform* t = popup->transform();
    t->SetLocalScale({0.0f, 0.0f, 0.0f});
    // Stops a closing animation that would go on shrinking the popup.
    engine::Tween::KillAll(t);
    engine::Tween::Scale(t, 1.0f, kAnimationSeconds);
  }
}

void RateUsWindow::CloseRateUs() {
  // The interstitial is requested before the closing animations start; without an ad manager the
  // window simply closes.
  if (Refactoring::ads::AdManager* ads = Refactoring::ads::AdManager::Instance.get())
    ads->ShowInterstitial(-1, "Popup closed");
  if (engine::Image* dark = _darkBG.get()) {
    engine::Tween::KillAll(dark);
    // The background is deactivated only once its fade is over, and the Ref covers its being
    // destroyed before then. The popup itself stays active and is only scaled to zero.
    engine::Ref<engine::GameObject> darkObject(dark->gameObject());
    engine::TweenShortcuts::Fade(dark, 0.0f, kAnimationSeconds).OnComplete([darkObject] {
      if (darkObject) darkObject->SetActive(false);
    });
  }
  if (engine::Image* popup = _rateUsPopUp.get()) {
    engine::Tween::KillAll(popup->transform());
    engine::Tween::Scale(popup->transform(), 0.0f, kAnimationSeconds);
  }
}

void RateUsWindow::OnExcellent() {
  OpenStorePage();
  CloseRateUs();
  MarkRated();
}

void RateUsWindow::OpenStorePage() {
  // A page that can't be opened changes nothing: the rating counts all the same.
  platform::Browser::Current().OpenURL(_storePageUrl);
}

void RateUsWindow::MarkRated() {
  // Keeps a repeated press on the excellent button from raising Rated again.
  if (AlreadyRated()) return;
  // Stored before the event, so a listener that checks the key already finds it.
  platform::PlayerPrefs::SetInt(kRatedKey, 1);
  Rated.Invoke();
}
