/*
 * Finds what lies under a screen point and turns presses, moves and releases into handler calls.
 * RaycastAll gathers hits on graphics and in the 3D world into one list, topmost first, and the
 * pointer methods take its first entry as the object under the pointer. Each pressed pointer has a
 * record in pointers_ from PointerDown until PointerUp, holding its press and drag targets; moves
 * and releases for an id without a record are ignored.
 */
#include "engine/ui/EventSystem.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
// A hit together with the keys it is ordered by.
struct Candidate {
  RaycastResult hit;
  bool overlay;
  float cameraDepth;
  int canvasRank;  // position among root canvases back to front; -1 for world hits
};

// Overlays come before camera-seen hits. Among the latter, camera depth outranks distance: a hit
// 50 away through a camera of depth 1 beats one 2 away through a camera of depth 0. At equal
// distance a canvas beats a world hit, whose rank is -1, and within one canvas the later graphic
// wins.
bool Above(const Candidate& a, const Candidate& b) {
  if (a.overlay != b.overlay) return a.overlay;
  if (!a.overlay) {
    if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
  }
  if (a.canvasRank != b.canvasRank) return a.canvasRank > b.canvasRank;
  return a.hit.depth > b.hit.depth;
}
}  // namespace

EventSystem::EventSystem(Engine&) {
  // 3D hits come from the physics scene unless a test or tool puts its own query in.
  worldRaycaster_ = [](const Ray& ray) {
    std::vector<WorldHit> hits;
    for (const RaycastHit& h : Physics::RaycastAll(ray, Physics::Infinity, Physics::AllLayers)) {
      if (!h.collider) continue;
      hits.push_back({h.collider->gameObject(), h.distance, h.point, h.normal});
    }
    return hits;
  };
}

EventSystem* EventSystem::current() {
  Engine* e = Engine::Current();
  return e ? &e->System<EventSystem>() : nullptr;
}

bool EventSystem::IsActiveHandler(const Object* o) {
  if (!o || !o->IsAlive()) return false;
  auto* c = dynamic_cast<const Component*>(o);
  if (!c) return false;
  // Only behaviours can be switched off on their own; for other components the object's activity
  // decides.
  if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->isActiveAndEnabled();
  return c->gameObject()->activeInHierarchy();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
  // Layout may have changed since the last frame's update, and the hit tests need current
  // rectangles.
  Canvas::ForceUpdateCanvases();
  std::vector<Candidate> found;

  std::vector<Canvas*> canvases = Canvas::SortedRootCanvases();
  for (int rank = 0; rank < static_cast<int>(canvases.size()); ++rank) {
    Canvas* canvas = canvases[static_cast<std::size_t>(rank)];
    Camera* cam = canvas->eventCamera();
    // A world-space canvas that no camera looks through cannot be seen or hit.
    if (!cam && canvas->renderMode == RenderMode::WorldSpace) continue;
    std::vector<Graphic*> graphics = canvas->graphics();
    for (int depth = 0; depth < static_cast<int>(graphics.size()); ++depth) {
      Graphic* g = graphics[static_cast<std::size_t>(depth)];
      float distance = 0.0f;
      if (!g->Raycast(screenPoint, cam, &distance)) continue;
      // Hits behind the camera or past its far plane can't be seen, so they don't count. Overlay
      // canvases have no camera and skip the test.
      if (cam && (distance < 0.0f || distance > cam->farClipPlane)) continue;
      Candidate c;
      c.overlay = cam == nullptr;
      c.cameraDepth = cam ? cam->depth : 0.0f;
      c.canvasRank = rank;
      c.hit.gameObject = g->gameObject();
      c.hit.layer = g->gameObject()->layer();
      c.hit.source = HitSource::Graphic;
      c.hit.graphic = g;
      c.hit.canvas = canvas;
      c.hit.eventCamera = cam;
      c.hit.distance = cam ? distance : 0.0f;
      c.hit.screenPosition = screenPoint;
      RectTransformUtility::ScreenPointToWorldPointInRectangle(g->rectTransform(), screenPoint, cam,
                                                               c.hit.worldPosition);
      // Points out of the front of the graphic, towards the viewer, since the interface faces
      // along negative z.
      c.hit.worldNormal = g->transform()->rotation() * Vector3::back();
      c.hit.sortingOrder = canvas->sortingOrder;
      c.hit.depth = depth;
      found.push_back(std::move(c));
    }
  }

  if (worldRaycaster_) {
    // The 3D world is queried through the main camera only, and not at all when there is none.
    if (Camera* cam = Camera::main()) {
      Ray ray = cam->ScreenPointToRay(screenPoint);
      for (const WorldHit& w : worldRaycaster_(ray)) {
        if (!w.gameObject || w.distance < 0.0f || w.distance > cam->farClipPlane) continue;
        Candidate c;
        c.overlay = false;
        c.cameraDepth = cam->depth;
        c.canvasRank = -1;
        c.hit.gameObject = w.gameObject;
        c.hit.layer = w.gameObject->layer();
        c.hit.source = HitSource::World;
        c.hit.eventCamera = cam;
        c.hit.distance = w.distance;
        c.hit.screenPosition = screenPoint;
        c.hit.worldPosition = w.point;
        c.hit.worldNormal = w.normal;
        c.hit.depth = -1;
        found.push_back(std::move(c));
      }
    }
  }

  std::stable_sort(found.begin(), found.end(), Above);
  std::vector<RaycastResult> out;
  out.reserve(found.size());
  for (auto& c : found) {
    // Numbered after sorting, so index 0 is the topmost hit.
    c.hit.index = static_cast<int>(out.size());
    out.push_back(std::move(c.hit));
  }
  return out;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  results = RaycastAll(eventData.position);
}

void EventSystem::UpdateCurrent(PointerEventData& data) {
  std::vector<RaycastResult> hits = RaycastAll(data.position);
  // Without hits an empty result replaces the old one, so pointerEnter doesn't keep the object
  // that was left.
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  data.pointerEnter = data.pointerCurrentRaycast.gameObject;
}

bool EventSystem::IsPointerDown(int pointerId) const {
  return pointers_.count(pointerId) != 0;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
  // A second press without a release (a lost release from the window) ends the first one.
  if (IsPointerDown(pointerId)) PointerUp(pointerId, pointers_[pointerId].position);
  PointerEventData& d = pointers_[pointerId];
  // Clears whatever the record held, so no drag or press target carries over.
  d = PointerEventData{};
  d.pointerId = pointerId;
  d.position = position;
  d.pressPosition = position;
  d.delta = {};
  d.eligibleForClick = true;
  UpdateCurrent(d);
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  GameObject* over = d.pointerCurrentRaycast.gameObject.get();

  // The object that handled the press becomes the press target. When nothing handles it, the
  // nearest click handler is used instead, so an object that only listens for clicks can still
  // match on release.
  GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(over, d, &IPointerDownHandler::OnPointerDown);
  if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(over);
  d.pointerPress = pressed;
  d.rawPointerPress = over;
  d.lastPress = pressed;
  d.clickTime = Time::unscaledTime;
  d.pointerDrag = GetEventHandler<IDragHandler>(over);
  // Sent at press time, before any movement, so the handler can still adjust the data, for example
  // clear useDragThreshold to have the drag begin on the first move.
  if (d.pointerDrag)
    Execute<IInitializePotentialDragHandler>(d.pointerDrag.get(), d,
                                             &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  PointerEventData& d = it->second;
  // Has to be computed before the position is overwritten.
  d.delta = position - d.position;
  d.position = position;
  if (d.delta.sqrMagnitude() == 0.0f) return;
  UpdateCurrent(d);
  if (!d.pointerDrag) return;

  if (!d.dragging) {
    float t = static_cast<float>(pixelDragThreshold);
    // Compares squared lengths to avoid a square root. With a threshold of 10, a move of (6, 8)
    // from the press position gives 100, which isn't below 100, so the drag begins. The distance
    // is measured from the press, so slow movement adds up.
    if (d.useDragThreshold && (d.position - d.pressPosition).sqrMagnitude() < t * t) return;
    Execute<IBeginDragHandler>(d.pointerDrag.get(), d, &IBeginDragHandler::OnBeginDrag);
    d.dragging = true;
  }
  // The drag belongs to another object than the press: the press is over.
  if (d.pointerPress && d.pointerPress.get() != d.pointerDrag.get()) {
    Execute<IPointerUpHandler>(d.pointerPress.get(), d, &IPointerUpHandler::OnPointerUp);
    // Releasing over the original object after such a drag must not count as a click.
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
  }
  // Tested again because the handlers above may have destroyed the target or cleared it. The move
  // that begins a drag also delivers its first OnDrag.
  if (d.pointerDrag) Execute<IDragHandler>(d.pointerDrag.get(), d, &IDragHandler::OnDrag);
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  // A release somewhere new first counts as a move, so drag handlers see the final position.
  if (!(it->second.position == position)) PointerMove(pointerId, position);
  // Looked up again because handlers run by the move may have released this pointer and erased its
  // record.
  it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  PointerEventData d = it->second;  // a copy: handlers may press again
  // Erased before any handler runs, so IsPointerDown is already false for them and a new press
  // made there isn't wiped out afterwards.
  pointers_.erase(it);
  d.delta = {};
  UpdateCurrent(d);
  GameObject* over = d.pointerCurrentRaycast.gameObject.get();

  if (d.pointerPress) Execute<IPointerUpHandler>(d.pointerPress.get(), d, &IPointerUpHandler::OnPointerUp);
  GameObject* clickTarget = GetEventHandler<IPointerClickHandler>(over);
  // A click needs press and release to lead to the same handler. Pressing a button and letting go
  // elsewhere sends it OnPointerUp but no click.
  if (d.pointerPress && d.pointerPress.get() == clickTarget && d.eligibleForClick) {
    d.clickCount = 1;
    lastClicked_ = clickTarget;
    ++clicks_;
    Execute<IPointerClickHandler>(clickTarget, d, &IPointerClickHandler::OnPointerClick);
  }
  d.eligibleForClick = false;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  // Only a drag that really began gets an end; a press that stayed within the threshold doesn't.
  // It comes after the click, when the pointer's press data has already been cleared.
  if (d.pointerDrag && d.dragging)
    Execute<IEndDragHandler>(d.pointerDrag.get(), d, &IEndDragHandler::OnEndDrag);
  d.dragging = false;
  d.pointerDrag = nullptr;
}

}  // namespace engine
