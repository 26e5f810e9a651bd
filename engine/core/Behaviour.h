#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
template <class T>
struct ComponentRegistrar;

// The per-frame steps a behaviour class may override. The frame visits a behaviour in a step
// only when its class overrides it, decided from the type itself when the behaviour is made
// (GameObject::AddComponent<T>, or the type registry's factory for loads and clones), so a
// component with nothing to do in Update costs the frame nothing.
enum BehaviourStep : std::uint8_t {
  kStepUpdate = 1 << 0,
  kStepLateUpdate = 1 << 1,
  kStepFixedUpdate = 1 << 2,
  kAllSteps = kStepUpdate | kStepLateUpdate | kStepFixedUpdate,
};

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

  // The steps T overrides. A step that T redeclares out of reach (protected or private) is
  // overridden too; only a step still reaching Behaviour's own empty one is left out.
  template <class T>
  static constexpr std::uint8_t StepsOf();
  // The steps the frame visits this behaviour in: all of them for one made without its type
  // at hand.
  std::uint8_t steps() const { return steps_; }

 private:
  friend class Engine;
  friend class GameObject;
  template <class T>
  friend struct ComponentRegistrar;
  template <class T>
  void TakeStepsOf() {
    if constexpr (std::is_base_of_v<Behaviour, T>) steps_ = StepsOf<T>();
  }
  std::uint8_t steps_ = kAllSteps;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;  // awake, active in hierarchy and enabled: the frame loop calls it
  bool destroying_ = false;
  bool registered_ = false;
  int loopSlot_[3] = {-1, -1, -1};  // index in each of the engine's per-frame lists
};

template <class T>
constexpr std::uint8_t Behaviour::StepsOf() {
  // A class that declares a step names itself in the member pointer's type; one that
  // redeclares it out of reach fails the whole test. Either way it overrides the step.
  using Step = void (Behaviour::*)();
  constexpr bool keepsUpdate = requires {
    requires std::is_same_v<decltype(&T::Update), Step>;
  };
  constexpr bool keepsLate = requires {
    requires std::is_same_v<decltype(&T::LateUpdate), Step>;
  };
  constexpr bool keepsFixed = requires {
    requires std::is_same_v<decltype(&T::FixedUpdate), Step>;
  };
  return static_cast<std::uint8_t>((keepsUpdate ? 0 : kStepUpdate) | (keepsLate ? 0 : kStepLateUpdate) |
                                   (keepsFixed ? 0 : kStepFixedUpdate));
}

}  // namespace engine
