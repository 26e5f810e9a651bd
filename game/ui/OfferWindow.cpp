/*
 * Fills one reusable window with an offer's texts, icon and actions, and animates it in and out.
 * ShowOffer sets everything before it calls OpenPopup; Get and Exit run the stored action and then
 * call ClosePopup. SetAdReady can change the get button at any time between, and isShowing is what
 * turns away a second offer.
 */
#include "game/ui/OfferWindow.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"

ENGINE_REGISTER_COMPONENT(OfferWindow);

void OfferWindow::Fields(engine::FieldVisitor& v) {
  BasePopup::Fields(v);
  v.Field("_popup", _popup);
  v.Field("_darkBG", _darkBG);
  v.Field("_icon", _icon);
  v.Field("_tittleText", _tittleText);
  v.Field("_offerText", _offerText);
  v.Field("_durationText", _durationText);
  v.Field("_mainButtonText", _mainButtonText);
  v.Field("_getButton", _getButton);
  v.Field("_availableIcon", _availableIcon);
  v.Field("_unavailableIcon", _unavailableIcon);
  v.Field("_exitButton", _exitButton);
  v.Field("_videoImage", _videoImage);
  v.Field("_adsIcon", _adsIcon);
  v.Field("_reloadIcon", _reloadIcon);
  v.Field("_reloadIcontweenAnimation", _reloadIcontweenAnimation);
}

void OfferWindow::InitPopup() {
  BasePopup::InitPopup();
  // Read from the scene's layout before PlaceButtonLabel first moves the label; ad offers return
  // to this position.
  if (engine::Text* label = _mainButtonText.get()) buttonLabelX = label->transform()->localPosition().x;
  if (engine::Button* get = _getButton.get()) get->onClick.Add(this, &OfferWindow::Get);
  if (engine::Button* exit = _exitButton.get()) exit->onClick.Add(this, &OfferWindow::Exit);
}

void OfferWindow::ShowOffer(engine::Sprite* icon, const std::string& title, const std::string& offerText,
                            const std::string& buttonText, bool purchase, const std::string& durationText,
                            Action onGetAction, Action onCloseAction) {
  if (isShowing) return;
  if (engine::Image* mark = _videoImage.get()) mark->gameObject()->SetActive(!purchase);
  // A purchase hides the video mark, so its label moves to local x 0; an ad offer puts it back
  // beside the mark. With a scene x of 30, a purchase followed by an ad offer gives 0, then 30.
  PlaceButtonLabel(purchase ? 0.0f : buttonLabelX);
  if (purchase) SetGetButtonLive(true);
  if (engine::Image* image = _icon.get()) image->SetSprite(icon);
  if (engine::Text* t = _tittleText.get()) t->SetText(title);
  if (engine::Text* t = _offerText.get()) t->SetText(offerText);
  if (engine::Text* t = _mainButtonText.get()) t->SetText(buttonText);
  if (engine::Text* t = _durationText.get()) t->SetText(durationText);
  onGet = std::move(onGetAction);
  onClose = std::move(onCloseAction);
  OpenPopup();
}

void OfferWindow::SetAdReady(bool ready) {
  if (engine::Image* mark = _videoImage.get()) {
    mark->SetSprite(ready ? _adsIcon.get() : _reloadIcon.get());
    // The spin may have stopped at any angle, so the ads icon is turned upright again.
    if (ready) mark->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  }
  if (engine::TweenAnimation* spin = _reloadIcontweenAnimation.get()) {
    if (ready)
      spin->Pause();
    else
      spin->Play();
  }
  SetGetButtonLive(ready);
}

void OfferWindow::SetGetButtonLive(bool live) {
  engine::Button* get = _getButton.get();
  if (!get) return;
  // The sprite belongs to an Image on the button's own object; without one, only the interactable
  // flag changes.
  if (auto* image = get->gameObject()->GetComponent<engine::Image>())
    image->SetSprite(live ? _availableIcon.get() : _unavailableIcon.get());
  get->SetInteractable(live);
}

void OfferWindow::PlaceButtonLabel(float x) {
  engine::Text* label = _mainButtonText.get();
  if (!label) return;
  // Only x changes, so the label keeps its height and depth.
  engine::Vector3 p = label->transform()->localPosition();
  p.x = x;
  label->transform()->SetLocalPosition(p);
}

void OfferWindow::Show() {
  isShowing = true;
  if (engine::Image* dark = _darkBG.get()) {
    dark->gameObject()->SetActive(true);
    // A closing fade may still be running and would pull against this one.
    engine::Tween::KillAll(dark);
    engine::TweenShortcuts::Fade(dark, kDarkAlpha, kAnimationSeconds);
  }
  if (engine::Transform* panel = _popup.get()) {
    // Killing the closing scale matters for the background too: its completion would switch the
    // dark object off under the newly opened window.
    engine::Tween::KillAll(panel);
    panel->SetLocalScale({0.0f, 0.0f, 0.0f});
    engine::Tween::Scale(panel, 1.0f, kAnimationSeconds);
  }
}

void OfferWindow::Hide() {
  // Cleared at once rather than when the animation ends, so a new offer is accepted while the old
  // one is still shrinking.
  isShowing = false;
  engine::Ref<engine::GameObject> darkObject;
  if (engine::Image* dark = _darkBG.get()) {
    darkObject.Reset(dark->gameObject());
    engine::Tween::KillAll(dark);
    engine::TweenShortcuts::Fade(dark, 0.0f, kAnimationSeconds);
  }
  if (engine::Transform* panel = _popup.get()) {
    engine::Tween::KillAll(panel);
    // The fade and the scale last equally long, so the background is already transparent when the
    // panel's completion deactivates it. The captured Ref is tested because the object may be gone
    // by then.
    engine::Tween::Scale(panel, 0.0f, kAnimationSeconds).OnComplete([darkObject] {
      if (darkObject) darkObject->SetActive(false);
    });
  }
}

void OfferWindow::Get() {
  // The action may open the next offer; it sees this one still open and is dropped, as the
  // window shows one offer at a time.
  if (Action action = onGet) action();
  ClosePopup();
}

void OfferWindow::Exit() {
  // The local copy keeps the action alive while it runs, even if onClose is reassigned meanwhile.
  // An empty action is skipped and the window still closes.
  if (Action action = onClose) action();
  ClosePopup();
}
