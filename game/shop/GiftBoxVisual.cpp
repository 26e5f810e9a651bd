/*
 * Drives the box with tweens on two transforms: the component's own for the pop-in and the final
 * shrink, and _modelParent for the pulse. ShowGiftBox comes first, because it records the model
 * scale that later pulses return to.
 */
#include "game/shop/GiftBoxVisual.h"

#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(GiftBoxVisual);

void GiftBoxVisual::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_giftBoxAnimator", _giftBoxAnimator);
  v.Field("_meshRenderer", _meshRenderer);
  v.Field("_boxSkins", _boxSkins);
  v.Field("_modelParent", _modelParent);
}

void GiftBoxVisual::SetOpen(bool open) {
  if (engine::Animator* animator = _giftBoxAnimator.get()) animator->SetBool(kIsOpen, open);
}

void GiftBoxVisual::ShowGiftBox() {
  if (engine::Transform* model = _modelParent.get()) baseModelScale = model->localScale();
  engine::MeshRenderer* renderer = _meshRenderer.get();
  if (renderer && !_boxSkins.empty())
    renderer->color =
        _boxSkins[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_boxSkins.size())))];
  // Starting at zero makes the box grow in; the lid opens only once the 0.3 s growth has ended.
  transform()->SetLocalScale({0, 0, 0});
  engine::Tween::Scale(transform(), 1.0f, 0.3f).OnComplete([this] { SetOpen(true); });
}

void GiftBoxVisual::PulseGiftBox() {
  engine::Transform* model = _modelParent.get();
  if (!model) return;
  // A pulse can begin while the last one is still running. The old tween is stopped, and the way
  // back uses the recorded scale, so a pulse cut short at 1.05 still ends at 1.
  engine::Tween::KillAll(model);
  const engine::Vector3 back = baseModelScale;
  engine::Tween::Scale(model, model->localScale() * 1.1f, 0.2f).OnComplete([model, back] {
    engine::Tween::Scale(model, back, 0.2f);
  });
}

void GiftBoxVisual::CloseGiftBox() {
  SetOpen(false);
  engine::Transform* box = transform();
  const engine::Vector3 now = box->localScale();
  // The first tween holds the box still while the lid closes.
  engine::Tween::Scale(box, now, 0.5f).OnComplete([box, now] {
    engine::Tween::Scale(box, now * 0.7f, 0.5f);
  });
}
