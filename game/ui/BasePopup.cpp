#include "game/ui/BasePopup.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/monetization/AdManager.h"

ENGINE_REGISTER_COMPONENT(BasePopup);

void BasePopup::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_popupType", _popupType);
}

void BasePopup::InitPopup() {
  // A popup from scene data is placed by its anchored position, which reaches the local
  // position only at the first layout pass: before it, the home would read as the middle of
  // the screen and closing would leave the popup open.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->SyncChain();
  homePosition_ = transform()->localPosition();
}

void BasePopup::Show() {
  engine::Tween::LocalMove(transform(), engine::Vector3(), kSlideSeconds);
}

void BasePopup::Hide() {
  engine::Tween::LocalMove(transform(), homePosition_, kSlideSeconds);
}

void BasePopup::OpenPopup() {
  Show();
  Opened.Invoke();
}

void BasePopup::ClosePopup() {
  Hide();
  Closed.Invoke();
  // The facade decides whether an ad is due; every close asks, opened or not.
  if (auto* ads = Refactoring::ads::AdManager::Instance.get()) ads->ShowInterstitial(-1, "Popup closed");
}
