#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Mathf.h"

namespace engine {

class Transform;

// Fades and switches off interaction for a whole branch of a user interface. Groups on the
// way up combine (alphas multiply, the flags must all be on) up to and including the first
// group that ignores its parents. Disabled groups count for nothing.
class CanvasGroup : public Behaviour {
 public:
  void Fields(FieldVisitor& v) override;
  void OnEnable() override { ++version_; }
  void OnDisable() override { ++version_; }

  float alpha() const { return alpha_; }
  void SetAlpha(float a) {
    alpha_ = Mathf::Clamp01(a);
    ++version_;
  }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) {
    interactable_ = v;
    ++version_;
  }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) {
    blocksRaycasts_ = v;
    ++version_;
  }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) {
    ignoreParentGroups_ = v;
    ++version_;
  }

  // The combined values for an element at `t`.
  static float GroupAlpha(const Transform* t);
  static bool GroupInteractable(const Transform* t);
  static bool GroupBlocksRaycasts(const Transform* t);
  // Changes whenever any group changes a value or starts or stops counting; with the
  // hierarchy's version it tells when a combined value worked out earlier still holds.
  static std::uint64_t version() { return version_; }

 private:
  inline static std::uint64_t version_ = 1;
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
