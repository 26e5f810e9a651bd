#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;

// A component with an enabled flag and the lifecycle hooks the frame loop calls:
// Awake when first active, OnEnable/OnDisable as it becomes active and enabled or stops being
// so, Start before its first Update, then Update, LateUpdate and FixedUpdate every frame while
// active and enabled, OnDestroy when it goes.
class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  void Fields(FieldVisitor& v) override;

  // Runs the routine at once up to its first wait. Fails with a warning (and an empty
  // handle) while the game object is inactive.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider*) {}
  virtual void OnTriggerExit(Collider*) {}

 private:
  friend class Engine;
  friend class GameObject;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;  // awake, active in hierarchy and enabled: the frame loop calls it
  bool destroying_ = false;
  bool registered_ = false;
  int loopSlot_[3] = {-1, -1, -1};  // index in each of the engine's per-frame lists
};

}  // namespace engine
