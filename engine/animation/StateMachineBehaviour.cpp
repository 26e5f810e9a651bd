/*
 * Keeps one table from names to factories, which registrars fill and Create uses to make new
 * behaviour instances.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include <map>

namespace engine {

namespace {
// Built on the first call, so registrars that run during static initialisation find the map ready
// whatever their order.
std::map<std::string, StateBehaviourRegistry::Factory>& Factories() {
  static std::map<std::string, StateBehaviourRegistry::Factory> factories;
  return factories;
}
}  // namespace

// Registering a name again replaces its earlier factory.
void StateBehaviourRegistry::Register(std::string name, Factory factory) {
  Factories()[std::move(name)] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateBehaviourRegistry::Create(const std::string& name) {
  auto it = Factories().find(name);
  return it == Factories().end() ? nullptr : it->second();
}

bool StateBehaviourRegistry::Contains(const std::string& name) {
  return Factories().count(name) > 0;
}

std::vector<std::string> StateBehaviourRegistry::Names() {
  std::vector<std::string> out;
  for (auto& [name, f] : Factories()) out.push_back(name);
  return out;
}

}  // namespace engine
