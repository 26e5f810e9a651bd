#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Animator;

// Logic attached to a state of an animator controller. Each animator makes its own instance
// per behaviour class and state, so the fields a bot fills in are its own. Enter runs when
// the state becomes active, Update on every machine update while it is (including the update
// that entered it), Exit when a transition leaves it. Time steps are the frame's scaled
// deltaTime. Behaviours live as long as their animator; handlers bound to them die with it.
class StateMachineBehaviour : public Object {
 public:
  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateUpdate(Animator&) {}
  virtual void OnStateExit(Animator&) {}
};

// Behaviour classes by the name that controller data uses. Register from the class's .cpp:
//   ENGINE_REGISTER_STATE_BEHAVIOUR(FSM_GOTO);
class StateBehaviourRegistry {
 public:
  using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
  static void Register(std::string name, Factory factory);
  // Null when no class has that name.
  static std::unique_ptr<StateMachineBehaviour> Create(const std::string& name);
  static bool Contains(const std::string& name);
  static std::vector<std::string> Names();
};

template <class T>
struct StateBehaviourRegistrar {
  explicit StateBehaviourRegistrar(const char* name) {
    StateBehaviourRegistry::Register(name, [] { return std::make_unique<T>(); });
  }
};

}  // namespace engine

#define ENGINE_STATE_BEHAVIOUR_CAT2(a, b) a##b
#define ENGINE_STATE_BEHAVIOUR_CAT(a, b) ENGINE_STATE_BEHAVIOUR_CAT2(a, b)
#define ENGINE_REGISTER_STATE_BEHAVIOUR(T)                                                               \
  static const ::engine::StateBehaviourRegistrar<T> ENGINE_STATE_BEHAVIOUR_CAT(stateBehaviourRegistrar_, \
                                                                               __LINE__)(#T)
