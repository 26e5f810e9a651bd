#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"

// Registration worlds: how the engine and the renderer find the live components of a kind
// (cameras, canvases, selectables, renderers, particle systems). A component of such a kind
// joins its world in OnEnable and leaves it in OnDisable:
//
//   void Thing::OnEnable() { ComponentWorld<Thing>::Join(this); }
//   void Thing::OnDisable() { ComponentWorld<Thing>::Leave(this); }
//
// and whoever needs them walks `ComponentWorld<Thing>::Live()`. A world is a system of one
// engine (Engine::System<T>()), so it goes with that engine and a new engine starts empty: no
// file-level list, no reset hook, nothing left over from an earlier run or test.

namespace engine {

template <class T>
class ComponentWorld : public EngineSystem {
 public:
  explicit ComponentWorld(Engine&) {}

  // The members in the order they joined.
  const std::vector<T*>& items() const { return items_; }
  void Add(T* c) { items_.push_back(c); }
  void Remove(T* c) { std::erase(items_, c); }
  // A number that rises every time it is asked, for kinds that order their members by when
  // something happened to them.
  std::uint64_t NextStamp() { return ++stamp_; }

  // The world of the current engine (made on first use).
  static ComponentWorld& Current() { return Engine::Current()->System<ComponentWorld>(); }
  static void Join(T* c) {
    if (Engine* e = Engine::Current()) e->System<ComponentWorld>().Add(c);
  }
  static void Leave(T* c) {
    if (Engine* e = Engine::Current())
      if (auto* w = e->FindSystem<ComponentWorld>()) w->Remove(c);
  }
  // The live members of the current engine's world; none without an engine.
  static const std::vector<T*>& Live() {
    static const std::vector<T*> none;
    Engine* e = Engine::Current();
    auto* w = e ? e->FindSystem<ComponentWorld>() : nullptr;
    return w ? w->items() : none;
  }

 private:
  std::vector<T*> items_;
  std::uint64_t stamp_ = 0;
};

}  // namespace engine
