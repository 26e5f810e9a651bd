/*
 * Drives a loading overlay: the bar is zeroed on waking and moved by SetProgress, and Hide
 * switches the object off once its fade has ended.
 */
#include "game/framework/FakeLoadScreen.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TweenShortcuts.h"

ENGINE_REGISTER_COMPONENT(FakeLoadScreen);

void FakeLoadScreen::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_canvasGroup", _canvasGroup);
  v.Field("_loadingSlider", _loadingSlider);
  v.Field("_loadingTime", _loadingTime);
}

void FakeLoadScreen::Awake() {
  SetProgress(0.0f);
}

void FakeLoadScreen::SetProgress(float progress) {
  if (_loadingSlider) _loadingSlider->SetValue(progress);
}

void FakeLoadScreen::Hide() {
  // The callback holds its own reference instead of `this` and tests it, since the overlay may be
  // gone by the end of the fade.
  engine::Ref<engine::GameObject> overlay(gameObject());
  auto deactivate = [overlay] {
    if (overlay) overlay->SetActive(false);
  };
  if (!_canvasGroup) {
    deactivate();
    return;
  }
  engine::TweenShortcuts::Fade(_canvasGroup.get(), 0.0f, kFadeDuration).OnComplete(deactivate);
}
