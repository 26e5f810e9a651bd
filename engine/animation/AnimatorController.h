#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
// If / IfNot test a bool or trigger; the others compare an int or float with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

template <>
struct EnumInfo<AnimatorParameterType> {
  static std::span<const EnumEntry> Entries();
};
template <>
struct EnumInfo<AnimatorConditionMode> {
  static std::span<const EnumEntry> Entries();
};

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
  void Fields(FieldVisitor& v);
};

struct AnimatorState {
  std::string name;
  // Names of StateMachineBehaviour classes, in the order they run.
  std::vector<std::string> behaviours;
  // What the state plays on the animator's objects while it is active; none holds them at rest.
  Ref<AnimationClip> clip;
  void Fields(FieldVisitor& v);
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
  void Fields(FieldVisitor& v);
};

struct AnimatorTransition {
  // kAnyState for a transition that can leave whatever state is active.
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  // With an exit time the transition also waits until the state has been active that long.
  bool hasExitTime = false;
  float exitTime = 0.0f;  // seconds in the state
  // Only for transitions from any state: whether it may re-enter the state that is active.
  bool canTransitionToSelf = false;
  // Seconds over which the pose blends from the state left into the state entered.
  float duration = 0.1f;
  void Fields(FieldVisitor& v);
};

// A state machine asset: parameters, states with their behaviour classes, and transitions.
// Animators share it; each animator keeps its own parameter values, state and behaviours.
class AnimatorController : public Asset {
 public:
  static constexpr const char* kAnyState = "Any State";

  void Fields(FieldVisitor& v) override;

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  // The state entered when the machine is switched on; empty: the first state.
  std::string defaultState;

  // Building in code (tests, tools); data loads fill the fields above.
  AnimatorController& AddParameter(std::string name, AnimatorParameterType type);
  AnimatorController& AddState(std::string name, std::vector<std::string> behaviours = {});
  AnimatorController& AddTransition(std::string from, std::string to,
                                    std::vector<AnimatorCondition> conditions, bool hasExitTime = false,
                                    float exitTime = 0.0f);

  // The first problem with the data (unknown state, parameter or behaviour class, a condition
  // that doesn't fit its parameter's type...), or empty when it is sound.
  std::string Validate() const override;

  // The machine in index form, built on first use. Fields changed after an animator has used
  // the controller need Invalidate().
  struct Condition {
    int parameter;
    AnimatorParameterType type;
    AnimatorConditionMode mode;
    float threshold;
  };
  struct Transition {
    int to;
    std::vector<Condition> conditions;
    bool hasExitTime;
    float exitTime;
    bool canTransitionToSelf;
    float duration;
  };
  struct Compiled {
    std::map<std::string, int, std::less<>> parameterIndex;
    std::vector<Transition> anyState;
    std::vector<std::vector<Transition>> fromState;
    int defaultState = -1;
    std::string error;
    // Counts up with every compilation, so what was looked up in an earlier one is known stale.
    std::uint64_t generation = 0;
  };
  const Compiled& compiled() const;
  void Invalidate() { compiledValid_ = false; }
  int ParameterIndex(std::string_view name) const;

 private:
  mutable Compiled compiled_;
  mutable bool compiledValid_ = false;
  mutable std::uint64_t generations_ = 0;
};

}  // namespace engine
