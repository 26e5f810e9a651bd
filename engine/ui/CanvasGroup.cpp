/*
 * Combines the canvas groups that lie on the way from an element up to the top of the hierarchy.
 * The three static queries share one walk and differ only in how they fold the groups' values
 * together.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CanvasGroup);

namespace {
// Calls f on every enabled group from `t` upwards, until a group that ignores its parents.
template <class F>
void WalkGroups(const Transform* t, F&& f) {
  for (; t; t = t->parent()) {
    bool stop = false;
    for (auto& c : t->gameObject()->components()) {
      auto* g = ComponentCast<CanvasGroup>(c.get());
      if (!g || !g->IsAlive() || !g->isActiveAndEnabled()) continue;
      f(*g);
      // The walk stops only after this object's remaining components, so other groups beside the
      // one that ignores its parents still count.
      stop = stop || g->ignoreParentGroups();
    }
    if (stop) return;
  }
}
}  // namespace

void CanvasGroup::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("alpha", alpha_);
  v.Field("interactable", interactable_);
  v.Field("blocksRaycasts", blocksRaycasts_);
  v.Field("ignoreParentGroups", ignoreParentGroups_);
  // Loaded data bypasses SetAlpha, so the clamp and the version bump are repeated here.
  alpha_ = Mathf::Clamp01(alpha_);
  ++version_;
}

float CanvasGroup::GroupAlpha(const Transform* t) {
  float a = 1.0f;
  // Two nested groups at 0.5 give 0.25; no groups leave 1.
  WalkGroups(t, [&](const CanvasGroup& g) { a *= g.alpha(); });
  return a;
}

bool CanvasGroup::GroupInteractable(const Transform* t) {
  bool on = true;
  WalkGroups(t, [&](const CanvasGroup& g) { on = on && g.interactable(); });
  return on;
}

bool CanvasGroup::GroupBlocksRaycasts(const Transform* t) {
  bool on = true;
  WalkGroups(t, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts(); });
  return on;
}

}  // namespace engine
