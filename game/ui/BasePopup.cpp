#include "game/ui/BasePopup.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/monetization/AdManager.h"

ENGINE_REGISTER_COMPONENT(BasePopup);

void BasePopup::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_popupType", _popupType);
}

void BasePopup::InitPopup() {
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
