/*
 * Turns on carving for the object's NavMeshObstacle after a delay: Awake looks the obstacle up,
 * and Start launches the coroutine that waits and sets the flag.
 */
#include "game/characters/NavMeshObstacleSwitcher.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(NavMeshObstacleSwitcher);

void NavMeshObstacleSwitcher::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("delay", delay, {0, 3600});
}

void NavMeshObstacleSwitcher::Awake() {
  obstacle_.Reset(GetComponent<engine::NavMeshObstacle>());
}

void NavMeshObstacleSwitcher::Start() {
  StartCoroutine(SwitchOnCarving());
}

engine::Routine NavMeshObstacleSwitcher::SwitchOnCarving() {
  co_await engine::WaitForSecondsRealtime{delay};
  // Checked after the wait, because the obstacle may be missing or gone by then.
  if (engine::NavMeshObstacle* o = obstacle_.get()) o->carving = true;
}
