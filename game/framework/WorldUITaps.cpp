#include "game/framework/WorldUITaps.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/IWorldUITapHandler.h"

namespace {
// The object's first receiver, switched on or not: the control decides itself whether a tap
// does anything, so a later receiver on the same object never stands in for it. One that is
// already destroyed (by an earlier receiver of this tap) is passed over.
IWorldUITapHandler* FirstReceiver(engine::GameObject* go) {
  for (auto& c : go->components()) {
    auto* h = dynamic_cast<IWorldUITapHandler*>(c.get());
    if (h && c->IsAlive()) return h;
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
    if (IWorldUITapHandler* receiver = FirstReceiver(go)) {
      receiver->OnWorldUITap();
      tapped = true;
    }
  }
  return tapped;
}
