/*
 * Steps the state machine of each enabled animator once per frame. AnimatorSystem holds the list
 * of enabled animators and calls StepMachine from its frame hook; StepMachine enters or leaves
 * states, runs their behaviours and then poses the clip. Build gives the animator its own
 * behaviours and parameter values, index for index with the controller's states and parameters;
 * StepMachine and the parameter calls run it first. Behaviour calls can disable or end the
 * animator, so the code around them rechecks the life token and current_.
 */
#include "engine/animation/Animator.h"

#include <exception>

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator);

namespace {
const std::string kNoState;
}

Animator::~Animator() {
  if (slot_ >= 0)
    if (Engine* e = Engine::Current())
      if (auto* s = e->FindSystem<AnimatorSystem>()) s->Remove(this);
}

void Animator::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("controller", controller_);
}

void Animator::SetController(AnimatorController* controller) {
  controller_.Reset(controller);
  // Forces a rebuild even when the same controller is set again, which restores default
  // parameters. The state left gets no OnStateExit.
  built_ = false;
  current_ = -1;
  Build();
}

void Animator::Awake() {
  Build();
}

void Animator::OnEnable() {
  current_ = -1;
  timeInState_ = 0.0f;
  if (Engine* e = Engine::Current()) e->System<AnimatorSystem>().Add(this);
}

void Animator::OnDisable() {
  current_ = -1;
  if (Engine* e = Engine::Current())
    if (auto* s = e->FindSystem<AnimatorSystem>()) s->Remove(this);
}

void Animator::Build() {
  const AnimatorController* c = controller_.get();
  if (built_ && builtFor_ == c) return;
  built_ = true;
  builtFor_ = c;
  clips_.Reset();
  states_.clear();
  params_.clear();
  known_ = {};
  // Compilations are numbered from 1, so 0 makes the next lookup drop the cached names.
  knownGeneration_ = 0;
  current_ = -1;
  if (!c) return;
  // Problems are only logged; the machine still runs with the transitions that compiled.
  const std::string error = c->Validate();
  if (!error.empty())
    Log::Error("Animator on \"" + name() + "\": controller \"" + c->name() + "\": " + error);
  for (const AnimatorState& s : c->states) {
    // Each state gets a list, even an empty one, because states_ is indexed by the controller's
    // state number.
    auto& list = states_.emplace_back();
    for (const std::string& b : s.behaviours)
      if (auto made = StateBehaviourRegistry::Create(b)) list.push_back(std::move(made));
  }
  for (const AnimatorParameter& p : c->parameters)
    params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
}

int Animator::ParameterIndex(std::string_view name) const {
  const std::uint64_t generation = controller_->compiled().generation;
  if (generation != knownGeneration_) {
    known_ = {};
    knownGeneration_ = generation;
  }
  for (const Known& k : known_)
    if (k.index >= 0 && k.name == name) return k.index;
  const int index = controller_->ParameterIndex(name);
  // Names that aren't found stay out of the cache, which replaces its four entries in turn.
  if (index >= 0) {
    known_[knownNext_] = {std::string(name), index};
    knownNext_ = (knownNext_ + 1) % known_.size();
  }
  return index;
}

Animator::Value* Animator::Param(std::string_view n, AnimatorParameterType a, AnimatorParameterType b,
                                 const char* kind) {
  return const_cast<Value*>(static_cast<const Animator*>(this)->Param(n, a, b, kind));
}

const Animator::Value* Animator::Param(std::string_view n, AnimatorParameterType a, AnimatorParameterType b,
                                       const char* kind) const {
  // Lets game code set parameters before Awake has run.
  const_cast<Animator*>(this)->Build();
  const AnimatorController* c = controller_.get();
  const int index = c ? ParameterIndex(n) : -1;
  // params_ has the size the controller had at Build, so a parameter added to it later is refused
  // here.
  if (index < 0 || static_cast<std::size_t>(index) >= params_.size()) {
    Log::Warning("Animator on \"" + name() + "\": parameter \"" + std::string(n) + "\" does not exist");
    return nullptr;
  }
  const AnimatorParameterType type = c->parameters[static_cast<std::size_t>(index)].type;
  if (type != a && type != b) {
    Log::Warning("Animator on \"" + name() + "\": parameter \"" + std::string(n) + "\" is not " + kind);
    return nullptr;
  }
  return &params_[static_cast<std::size_t>(index)];
}

void Animator::SetBool(std::string_view n, bool value) {
  if (Value* v = Param(n, AnimatorParameterType::Bool, AnimatorParameterType::Bool, "a bool")) v->b = value;
}
bool Animator::GetBool(std::string_view n) const {
  const Value* v = Param(n, AnimatorParameterType::Bool, AnimatorParameterType::Bool, "a bool");
  return v && v->b;
}
void Animator::SetInteger(std::string_view n, int value) {
  if (Value* v = Param(n, AnimatorParameterType::Int, AnimatorParameterType::Int, "an int")) v->i = value;
}
int Animator::GetInteger(std::string_view n) const {
  const Value* v = Param(n, AnimatorParameterType::Int, AnimatorParameterType::Int, "an int");
  return v ? v->i : 0;
}
void Animator::SetFloat(std::string_view n, float value) {
  if (Value* v = Param(n, AnimatorParameterType::Float, AnimatorParameterType::Float, "a float"))
    v->f = value;
}
float Animator::GetFloat(std::string_view n) const {
  const Value* v = Param(n, AnimatorParameterType::Float, AnimatorParameterType::Float, "a float");
  return v ? v->f : 0.0f;
}
void Animator::SetTrigger(std::string_view n) {
  if (Value* v = Param(n, AnimatorParameterType::Trigger, AnimatorParameterType::Trigger, "a trigger"))
    v->b = true;
}
void Animator::ResetTrigger(std::string_view n) {
  if (Value* v = Param(n, AnimatorParameterType::Trigger, AnimatorParameterType::Trigger, "a trigger"))
    v->b = false;
}

const std::string& Animator::currentStateName() const {
  const AnimatorController* c = controller_.get();
  if (!c || current_ < 0 || static_cast<std::size_t>(current_) >= c->states.size()) return kNoState;
  return c->states[static_cast<std::size_t>(current_)].name;
}

bool Animator::Holds(const AnimatorController::Condition& c) const {
  const Value& v = params_[static_cast<std::size_t>(c.parameter)];
  const bool isInt = c.type == AnimatorParameterType::Int;
  const float x = isInt ? static_cast<float>(v.i) : v.f;
  switch (c.mode) {
    case AnimatorConditionMode::If:
      return v.b;
    case AnimatorConditionMode::IfNot:
      return !v.b;
    case AnimatorConditionMode::Greater:
      return x > c.threshold;
    case AnimatorConditionMode::Less:
      return x < c.threshold;
    case AnimatorConditionMode::Equals:
      // The threshold is cut to a whole number for ints: 2.5 equals 2 here, while Greater and Less
      // keep the fraction.
      return isInt ? v.i == static_cast<int>(c.threshold) : x == c.threshold;
    case AnimatorConditionMode::NotEqual:
      return isInt ? v.i != static_cast<int>(c.threshold) : x != c.threshold;
  }
  return false;
}

void Animator::Enter(int state, float fade) {
  // Set before anything else runs, so that the enter steps see the new state and a time of 0.
  current_ = state;
  timeInState_ = 0.0f;
  if (state < 0) return;
  if (const AnimatorController* c = controller_.get()) clips_.Enter(*c, transform(), name(), fade);
  auto life = this->life();
  // An enter step may end the animator or switch it off; stop there.
  auto& list = states_[static_cast<std::size_t>(state)];
  // OnDisable sets current_ to -1, which is how a switched-off animator ends this loop.
  for (std::size_t i = 0; i < list.size() && life->alive && current_ == state; ++i)
    list[i]->OnStateEnter(*this);
}

bool Animator::TryTransition() {
  const AnimatorController::Compiled& c = controller_->compiled();
  const AnimatorController::Transition* taken = nullptr;
  auto pick = [&](const std::vector<AnimatorController::Transition>& list, bool any) {
    for (const auto& t : list) {
      // Otherwise a condition that stays true would restart the active state on every update.
      if (any && t.to == current_ && !t.canTransitionToSelf) continue;
      // The small margin absorbs rounding in the summed frame times: with an exit time of 0.5,
      // 0.499995 already passes.
      if (t.hasExitTime && timeInState_ + 1e-5f < t.exitTime) continue;
      // An empty condition list leaves ok true, so such a transition is open as soon as its exit
      // time allows.
      bool ok = true;
      for (const auto& cond : t.conditions) ok = ok && Holds(cond);
      if (ok) {
        taken = &t;
        return;
      }
    }
  };
  pick(c.anyState, true);
  if (!taken && static_cast<std::size_t>(current_) < c.fromState.size())
    pick(c.fromState[static_cast<std::size_t>(current_)], false);
  if (!taken) return false;
  // Triggers are cleared before the exit steps run, so one that an exit step sets again stays set
  // for a later update.
  for (const auto& cond : taken->conditions)
    if (cond.type == AnimatorParameterType::Trigger)
      params_[static_cast<std::size_t>(cond.parameter)].b = false;
  const int from = current_;
  // Copied because taken points into the compiled controller, which code run by the exit steps
  // could rebuild.
  const int to = taken->to;
  const float fade = taken->duration;
  auto life = this->life();
  auto& leaving = states_[static_cast<std::size_t>(from)];
  for (std::size_t i = 0; i < leaving.size() && life->alive && current_ == from; ++i)
    leaving[i]->OnStateExit(*this);
  if (!life->alive || current_ != from) return true;
  Enter(to, fade);
  return true;
}

void Animator::RunUpdate() {
  const int state = current_;
  if (state < 0) return;
  auto life = this->life();
  auto& list = states_[static_cast<std::size_t>(state)];
  for (std::size_t i = 0; i < list.size() && life->alive && current_ == state && isActiveAndEnabled(); ++i)
    list[i]->OnStateUpdate(*this);
}

void Animator::StepMachine(float dt) {
  Build();
  const AnimatorController* c = controller_.get();
  if (!c || states_.empty()) return;
  auto life = this->life();
  if (current_ < 0) {
    // The first update adds no time and uses no fade, so the state's first OnStateUpdate sees a
    // time of 0. A default state of -1 leaves the machine idle.
    Enter(c->compiled().defaultState);
  } else {
    timeInState_ += dt;
    TryTransition();
  }
  if (life->alive && isActiveAndEnabled()) RunUpdate();
  if (life->alive && isActiveAndEnabled() && current_ >= 0) clips_.Apply(current_, timeInState_);
}

AnimatorSystem::AnimatorSystem(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(FramePhase::AfterRoutines, [this] { Update(); });
}

AnimatorSystem::~AnimatorSystem() {
  // With slot_ at -1, the destructor of an animator that outlives the system doesn't look for a
  // list to leave.
  for (Animator* a : animators_)
    if (a) a->slot_ = -1;
  engine_.RemoveHook(hook_);
}

void AnimatorSystem::Add(Animator* animator) {
  if (animator->slot_ >= 0) return;
  animator->slot_ = static_cast<int>(animators_.size());
  animators_.push_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
  const int slot = animator->slot_;
  if (slot < 0) return;
  if (static_cast<std::size_t>(slot) < animators_.size() &&
      animators_[static_cast<std::size_t>(slot)] == animator) {
    // The entry is emptied, not erased, since Update may be walking the list by index. Removing
    // slot 1 of A, B, C leaves C at 2 until Update packs the list and moves it to 1.
    animators_[static_cast<std::size_t>(slot)] = nullptr;
    ++holes_;
  }
  animator->slot_ = -1;
}

void AnimatorSystem::Update() {
  const float dt = Time::deltaTime;
  // Animators added during the loop land past n and wait for the next frame. The loop goes by
  // index because push_back may move the storage.
  const std::size_t n = animators_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Animator* a = animators_[i];
    if (!a || !a->IsAlive() || !a->isActiveAndEnabled()) continue;
    // An exception ends only this animator's step; the others still run.
    try {
      a->StepMachine(dt);
    } catch (const std::exception& e) {
      Log::Error(e.what());
    } catch (...) {
      Log::Error("Unknown exception in an animator");
    }
  }
  if (holes_ == 0) return;
  std::size_t out = 0;
  // out never passes the entry being read, so the list can be packed in place.
  for (Animator* a : animators_) {
    if (!a) continue;
    a->slot_ = static_cast<int>(out);
    animators_[out++] = a;
  }
  animators_.resize(out);
  holes_ = 0;
}

}  // namespace engine
