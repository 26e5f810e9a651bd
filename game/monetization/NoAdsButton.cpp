/*
 * Show and Hide animate the scale of the button that _openPopupButton refers to, not of this
 * component's own object, and switch that button's object on before growing and off after
 * shrinking.
 */
#include "game/monetization/NoAdsButton.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace Refactoring::InApp {

ENGINE_REGISTER_COMPONENT(NoAdsButton);

void NoAdsButton::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_openPopupButton", _openPopupButton);
  v.Field("_sprite", _sprite);
}

void NoAdsButton::Show() {
  engine::Button* button = _openPopupButton.get();
  if (!button) {
    engine::Log::Warning("NoAdsButton: field \"_openPopupButton\" is empty; nothing to show");
    return;
  }
  button->gameObject()->SetActive(true);
  engine::Transform* t = button->transform();
  // Starts from nothing, so the tween has the whole way to 1 to grow.
  t->SetLocalScale(engine::Vector3(0, 0, 0));
  engine::Tween::Scale(t, 1.0f, kTweenSeconds);
}

void NoAdsButton::Hide() {
  engine::Button* button = _openPopupButton.get();
  if (!button) return;
  // A Ref rather than a raw pointer, because the object may be destroyed during the half second of
  // the tween.
  engine::Ref<engine::GameObject> object(button->gameObject());
  engine::Tween::Scale(button->transform(), 0.0f, kTweenSeconds).OnComplete([object] {
    if (object) object->SetActive(false);
  });
}

}  // namespace Refactoring::InApp
