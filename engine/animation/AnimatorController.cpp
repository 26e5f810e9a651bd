/*
 * Turns a controller's named states, parameters and transitions into index form, checking them on
 * the way. Loading and the Add methods fill the named data and mark the compiled form stale;
 * compiled() rebuilds it at the next request, and Validate and ParameterIndex read from that
 * result. The build keeps the first error but carries on, leaving out the transitions it can't
 * resolve, so an animator can still run what is left.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_ASSET(AnimatorController);

std::span<const EnumEntry> EnumInfo<AnimatorParameterType>::Entries() {
  // The numbers must match the order of the enumerators. The array is static because the returned
  // span only points at it.
  static const EnumEntry entries[] = {{"Float", 0}, {"Int", 1}, {"Bool", 2}, {"Trigger", 3}};
  return entries;
}

std::span<const EnumEntry> EnumInfo<AnimatorConditionMode>::Entries() {
  static const EnumEntry entries[] = {{"If", 0},   {"IfNot", 1},  {"Greater", 2},
                                      {"Less", 3}, {"Equals", 4}, {"NotEqual", 5}};
  return entries;
}

void AnimatorParameter::Fields(FieldVisitor& v) {
  v.Field("name", name);
  v.Field("type", type);
  v.Field("defaultFloat", defaultFloat);
  v.Field("defaultInt", defaultInt);
  v.Field("defaultBool", defaultBool);
}

void AnimatorState::Fields(FieldVisitor& v) {
  v.Field("name", name);
  v.Field("behaviours", behaviours);
  v.Field("clip", clip);
}

void AnimatorCondition::Fields(FieldVisitor& v) {
  v.Field("parameter", parameter);
  v.Field("mode", mode);
  v.Field("threshold", threshold);
}

void AnimatorTransition::Fields(FieldVisitor& v) {
  v.Field("from", from);
  v.Field("to", to);
  v.Field("conditions", conditions);
  v.Field("hasExitTime", hasExitTime);
  v.Field("exitTime", exitTime);
  v.Field("canTransitionToSelf", canTransitionToSelf);
  v.Field("duration", duration);
}

void AnimatorController::Fields(FieldVisitor& v) {
  Asset::Fields(v);
  v.Field("parameters", parameters);
  v.Field("states", states);
  v.Field("transitions", transitions);
  v.Field("defaultState", defaultState);
  // The visitor may have written new data, so the next use has to compile again.
  compiledValid_ = false;
}

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type) {
  AnimatorParameter p;
  p.name = std::move(name);
  p.type = type;
  parameters.push_back(std::move(p));
  compiledValid_ = false;
  return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, std::vector<std::string> behaviours) {
  AnimatorState state;
  state.name = std::move(name);
  state.behaviours = std::move(behaviours);
  states.push_back(std::move(state));
  compiledValid_ = false;
  return *this;
}

// The duration isn't a parameter here, so the transition keeps its default fade of 0.1 seconds.
AnimatorController& AnimatorController::AddTransition(std::string from, std::string to,
                                                      std::vector<AnimatorCondition> conditions,
                                                      bool hasExitTime, float exitTime) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.conditions = std::move(conditions);
  t.hasExitTime = hasExitTime;
  t.exitTime = exitTime;
  transitions.push_back(std::move(t));
  compiledValid_ = false;
  return *this;
}

namespace {
// Returns the first match or -1. compiled() finds duplicates with it: in Idle, Run, Idle the state
// at 2 comes back as 0.
int StateIndex(const std::vector<AnimatorState>& states, const std::string& name) {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

// Bools and triggers take only If and IfNot, ints the four comparisons, floats just Greater and
// Less. So Equals passes on an int and fails on a float.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
  const bool test = mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
  if (flag) return test;
  if (test) return false;
  // Equality on floats is too fragile to offer.
  return type == AnimatorParameterType::Int ||
         (mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less);
}
}  // namespace

std::string AnimatorController::Validate() const {
  return compiled().error;
}

// The returned reference is to the cache, so pointers into its lists last only until the next
// compilation.
const AnimatorController::Compiled& AnimatorController::compiled() const {
  if (compiledValid_) return compiled_;
  Compiled c;
  auto fail = [&c](std::string message) {
    // Later messages are dropped; the first is the one Validate returns.
    if (c.error.empty()) c.error = std::move(message);
  };
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const std::string& n = parameters[i].name;
    if (n.empty()) fail("parameter " + std::to_string(i) + " has no name");
    // emplace keeps the first entry for a repeated name, so lookups go to the earlier parameter.
    if (!c.parameterIndex.emplace(n, static_cast<int>(i)).second)
      fail("parameter \"" + n + "\" is declared twice");
  }
  for (std::size_t i = 0; i < states.size(); ++i) {
    const AnimatorState& s = states[i];
    if (s.name.empty() || s.name == kAnyState) fail("state " + std::to_string(i) + " needs a proper name");
    if (StateIndex(states, s.name) != static_cast<int>(i)) fail("state \"" + s.name + "\" is declared twice");
    for (const std::string& b : s.behaviours)
      if (!StateBehaviourRegistry::Contains(b))
        fail("state \"" + s.name + "\" names the unknown behaviour class \"" + b + "\"");
  }
  // One list per state, empty ones included, so that the state number can index it.
  c.fromState.resize(states.size());
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    const AnimatorTransition& t = transitions[i];
    const std::string where = "transition " + std::to_string(i) + " (" + t.from + " -> " + t.to + ")";
    Transition out{StateIndex(states, t.to), {},        t.hasExitTime, t.exitTime,
                   t.canTransitionToSelf,    t.duration};
    if (t.duration < 0.0f) fail(where + ": the duration must not be negative");
    const bool any = t.from == kAnyState;
    const int from = any ? -1 : StateIndex(states, t.from);
    if (!any && from < 0) fail(where + ": no state \"" + t.from + "\"");
    if (out.to < 0) fail(where + ": no state \"" + t.to + "\"");
    // For Any State, from is -1 as well, so the flag has to be tested alongside it.
    bool ok = from >= 0 || any;
    ok = ok && out.to >= 0;
    for (const AnimatorCondition& cond : t.conditions) {
      auto it = c.parameterIndex.find(cond.parameter);
      if (it == c.parameterIndex.end()) {
        fail(where + ": no parameter \"" + cond.parameter + "\"");
        // One bad condition drops the whole transition; leaving out just the condition would let
        // the transition fire too easily.
        ok = false;
        continue;
      }
      const AnimatorParameterType type = parameters[static_cast<std::size_t>(it->second)].type;
      if (!ModeFits(cond.mode, type)) {
        fail(where + ": the condition on \"" + cond.parameter + "\" doesn't fit its type");
        ok = false;
        continue;
      }
      out.conditions.push_back({it->second, type, cond.mode, cond.threshold});
    }
    if (!ok) continue;
    if (any)
      c.anyState.push_back(std::move(out));
    else
      c.fromState[static_cast<std::size_t>(from)].push_back(std::move(out));
  }
  // With no name given, the first state is the default; -1 means there is nothing to enter.
  if (defaultState.empty()) {
    c.defaultState = states.empty() ? -1 : 0;
  } else {
    c.defaultState = StateIndex(states, defaultState);
    if (c.defaultState < 0) fail("no default state \"" + defaultState + "\"");
  }
  if (states.empty()) fail("there are no states");
  // generations_ lives outside compiled_ and so survives its replacement. The first build gets 1,
  // which leaves 0 for an animator that has looked nothing up yet.
  c.generation = ++generations_;
  compiled_ = std::move(c);
  compiledValid_ = true;
  return compiled_;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
  const Compiled& c = compiled();
  // The map's std::less<> compares with a string_view directly, so no string is built for the
  // lookup.
  auto it = c.parameterIndex.find(name);
  return it == c.parameterIndex.end() ? -1 : it->second;
}

}  // namespace engine
