#include "game/framework/WorldUITaps.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/IWorldUITapHandler.h"

namespace {
// The object's first receiver that is switched on: a disabled reward button takes no taps.
IWorldUITapHandler* ReceiverOn(engine::GameObject* go) {
  for (auto& c : go->components()) {
    auto* h = dynamic_cast<IWorldUITapHandler*>(c.get());
    if (!h || !c->IsAlive()) continue;
    if (auto* b = dynamic_cast<engine::Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
    return h;
  }
  return nullptr;
}
}  // namespace

bool WorldUITaps::Deliver(engine::Vector2 screenPoint, engine::LayerMask mask) {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return false;
  bool tapped = false;
  for (const engine::RaycastResult& hit : events->RaycastAll(screenPoint)) {
    // An earlier receiver may have destroyed or switched off a later one.
    engine::GameObject* go = hit.gameObject.get();
    if (!go || !mask.Contains(go->layer())) continue;
    if (IWorldUITapHandler* receiver = ReceiverOn(go)) {
      receiver->OnWorldUITap();
      tapped = true;
    }
  }
  return tapped;
}
