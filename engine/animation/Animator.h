#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

// Runs a controller's state machine for one object. The machine updates once per frame at
// FramePhase::AfterRoutines while the animator is active and enabled; a disabled animator does
// nothing at all. Its behaviours exist from the moment the animator has a controller (so a
// bot can fill them in before switching the machine on), one per behaviour class and state.
//
// One machine update, with dt the frame's scaled deltaTime:
//  1. The first update after the animator is enabled enters the default state (its behaviours'
//     OnStateEnter) and checks no transition. Every later update adds dt to the time in the
//     state and takes at most one transition: transitions from any state first, then those of
//     the active state, each list in data order; the first whose conditions all hold (and
//     whose exit time has passed, when it has one) is taken. Taking it runs OnStateExit of the
//     state left, resets the triggers its conditions used, then runs OnStateEnter of the
//     state entered, whose time starts at 0.
//  2. Then OnStateUpdate runs once for every behaviour of the state now active.
// So parameters written by a state's update are seen by the next update's transitions: a
// state without exit time runs exactly one update after the one in which its way out opened.
// Parameter values survive disabling; the active state does not (no exit runs, and enabling
// starts again from the default state).
//
// After each update the active state's clip (if any) poses the objects below the animator
// (see ClipPlayer): a transition blends from the pose shown into the new state's pose over its
// `duration`, the first state after enabling shows at once.
class Animator : public Behaviour {
 public:
  ~Animator() override;
  void Fields(FieldVisitor& v) override;

  AnimatorController* controller() const { return controller_.get(); }
  // Replaces the machine: new behaviours and parameters at their defaults.
  void SetController(AnimatorController* controller);

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // The first behaviour of class T in state order, or null.
  template <class T>
  T* GetBehaviour() {
    Build();
    for (auto& s : states_)
      for (auto& b : s)
        if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetBehaviours() {
    Build();
    std::vector<T*> out;
    for (auto& s : states_)
      for (auto& b : s)
        if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
    return out;
  }

  // Empty while no state is active.
  const std::string& currentStateName() const;
  bool IsInState(std::string_view name) const { return current_ >= 0 && currentStateName() == name; }
  float timeInState() const { return timeInState_; }

  // One machine update; the animator system calls it every frame.
  void StepMachine(float dt);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimatorSystem;
  struct Value {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  void Build();
  Value* Param(std::string_view name, AnimatorParameterType a, AnimatorParameterType b, const char* kind);
  const Value* Param(std::string_view name, AnimatorParameterType a, AnimatorParameterType b,
                     const char* kind) const;
  bool Holds(const AnimatorController::Condition& c) const;
  void Enter(int state, float fade = 0.0f);
  bool TryTransition();
  void RunUpdate();

  Ref<AnimatorController> controller_;
  bool built_ = false;
  const AnimatorController* builtFor_ = nullptr;
  std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> states_;
  std::vector<Value> params_;
  // The last few parameter names looked up, with their index: game code sets the same
  // parameters by name every frame, and the controller's lookup compares whole strings.
  struct Known {
    std::string name;
    int index = -1;
  };
  int ParameterIndex(std::string_view name) const;
  mutable std::array<Known, 4> known_;
  mutable std::size_t knownNext_ = 0;
  mutable std::uint64_t knownGeneration_ = 0;
  int current_ = -1;
  float timeInState_ = 0.0f;
  ClipPlayer clips_;
  int slot_ = -1;  // in the animator system's list
};

}  // namespace engine
