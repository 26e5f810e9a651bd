#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// Turns raw pointer input into pointer events for the user interface, and answers what lies
// under a screen point. One per engine (EventSystem::current()).
//
// A press goes to the topmost hit object or its nearest parent that handles pointer down (or,
// failing that, click); a drag starts once the pointer has moved `pixelDragThreshold` pixels
// from the press and goes to the nearest drag handler above the pressed hit; if that is not
// the pressed object, the press is let go (pointer up, no click), so a drag that starts on a
// button in a scroll list scrolls the list instead of clicking. A press that stopped a gliding
// list (the finger catching it) clicks nothing either. A release sends pointer up to the
// pressed object, and a click when the release is over that same object and no drag or
// scroll took the press over.
//
// RaycastAll order (the topmost first):
//   1. graphics of overlay canvases (and camera canvases without a camera): canvases from the
//      highest sorting order down (equal orders: the one enabled last first), and within a
//      canvas the graphic drawn last first;
//   2. everything seen through a camera (graphics of world-space and camera canvases, and
//      the 3D hits of the world raycaster through the main camera): by camera depth, highest
//      first, then nearest first along the ray, then as in 1.
class EventSystem : public EngineSystem {
 public:
  using WorldRaycaster = std::function<std::vector<WorldHit>(const Ray&)>;

  explicit EventSystem(Engine& engine);
  // The current engine's event system, made on first use; null without an engine.
  static EventSystem* current();

  int pixelDragThreshold = 10;

  // The physics query for 3D hits (all colliders the ray meets, any order).
  void SetWorldRaycaster(WorldRaycaster raycaster) { worldRaycaster_ = std::move(raycaster); }

  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);

  // Raw input, in screen points (pixels from the bottom left).
  void PointerDown(int pointerId, Vector2 position);
  void PointerMove(int pointerId, Vector2 position);
  void PointerUp(int pointerId, Vector2 position);
  bool IsPointerDown(int pointerId) const;
  // The pointer's data while it is down; null otherwise.
  const PointerEventData* pointer(int pointerId) const;
  // The object the last click went to (for the input driver).
  GameObject* lastClicked() const { return lastClicked_.get(); }
  // Counts clicks delivered, so a caller can tell whether its tap clicked anything.
  int clickSerial() const { return clicks_; }

  // The first object from `go` up through its parents with an active handler of I.
  template <class I>
  static GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
      if (!Handlers<I>(t->gameObject()).empty()) return t->gameObject();
    return nullptr;
  }
  // Calls `fn` on every active handler of I on `go`; whether there was one.
  template <class I>
  static bool Execute(GameObject* go, PointerEventData& data, void (I::*fn)(PointerEventData&)) {
    if (!go) return false;
    std::vector<Ref<I>> hs = Handlers<I>(go);
    for (Ref<I>& h : hs)
      if (I* p = h.get(); p && IsActiveHandler(h.object())) (p->*fn)(data);
    return !hs.empty();
  }
  // Execute on the first object from `go` upwards that handles I; returns that object.
  template <class I>
  static GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& data,
                                      void (I::*fn)(PointerEventData&)) {
    GameObject* target = GetEventHandler<I>(go);
    Execute<I>(target, data, fn);
    return target;
  }

 private:
  template <class I>
  static std::vector<Ref<I>> Handlers(GameObject* go) {
    std::vector<Ref<I>> out;
    if (!go || !go->activeInHierarchy()) return out;
    for (auto& c : go->components())
      if (auto* h = dynamic_cast<I*>(c.get()); h && IsActiveHandler(c.get())) out.emplace_back(h);
    return out;
  }
  static bool IsActiveHandler(const Object* component);
  void UpdateCurrent(PointerEventData& data);

  WorldRaycaster worldRaycaster_;
  std::map<int, PointerEventData> pointers_;
  Ref<GameObject> lastClicked_;
  int clicks_ = 0;
};

}  // namespace engine
