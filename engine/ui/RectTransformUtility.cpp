#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Overlay rays start this far in front of the screen so that elements pushed back or forth
// along Z are still met.
constexpr float kOverlayRayStart = 10000.0f;
}  // namespace

Ray RectTransformUtility::ScreenPointToRay(const Camera* cam, Vector2 screenPoint) {
  if (cam) return cam->ScreenPointToRay(screenPoint);
  return Ray({screenPoint.x, screenPoint.y, -kOverlayRayStart}, Vector3::forward());
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 world) {
  if (!cam) return {world.x, world.y};
  Vector3 s = cam->WorldToScreenPoint(world);
  return {s.x, s.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector3& world,
                                                              float* distance) {
  if (!rect) return false;
  rect->SyncChain();
  Ray ray = ScreenPointToRay(cam, screenPoint);
  Vector3 normal = rect->rotation() * Vector3::back();
  float denom = Vector3::Dot(ray.direction, normal);
  if (std::fabs(denom) < 1e-6f) return false;
  float t = Vector3::Dot(rect->position() - ray.origin, normal) / denom;
  if (t < 0.0f) return false;
  world = ray.GetPoint(t);
  if (distance) *distance = cam ? t : t - kOverlayRayStart;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) return false;
  // A rectangle scaled to nothing (a closed popup) covers no point; without this guard every
  // point would map onto its pivot.
  Vector3 s = rect->lossyScale();
  if (std::fabs(s.x) < 1e-8f || std::fabs(s.y) < 1e-8f) return false;
  Vector3 l = rect->InverseTransformPoint(world);
  local = {l.x, l.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* cam) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local) && rect->rect().Contains(local);
}

}  // namespace engine
