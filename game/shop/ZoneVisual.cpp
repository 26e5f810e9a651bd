/*
 * Tweens the marking's bounds between a remembered scale and a wider one. RememberBaseScale must
 * run before the first highlight, or ResetHighlight returns to 1, 1, 1.
 */
#include "game/shop/ZoneVisual.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(ZoneVisual);

void ZoneVisual::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_visualBounds", _visualBounds);
}

void ZoneVisual::RememberBaseScale() {
  if (engine::Transform* bounds = _visualBounds.get()) baseScale_ = bounds->localScale();
}

void ZoneVisual::Highlight() {
  engine::Transform* bounds = _visualBounds.get();
  if (!bounds) return;
  // Ends a running reset, which would otherwise pull against the growth.
  engine::Tween::KillAll(bounds);
  // A scale of 2, 1, 2 grows to 2.6, 1, 2.6.
  const engine::Vector3 s = bounds->localScale();
  // Grows from wherever it is, so an entry during a running reset starts from there.
  engine::Tween::Scale(bounds, {s.x * 1.3f, s.y, s.z * 1.3f}, 0.5f);
}

void ZoneVisual::ResetHighlight() {
  engine::Transform* bounds = _visualBounds.get();
  if (!bounds) return;
  engine::Tween::KillAll(bounds);
  engine::Tween::Scale(bounds, baseScale_, 0.5f);
}
