/*
 * Collects reset hooks in a list built on first use, because static objects in other .cpp files
 * register in no fixed order.
 */
#include "engine/core/StaticReset.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& Hooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
}  // namespace

StaticReset::StaticReset(std::function<void()> hook) {
  Hooks().push_back(std::move(hook));
}

void StaticReset::ResetAll() {
  for (auto& h : Hooks()) h();
}

}  // namespace engine
