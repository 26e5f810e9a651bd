/*
 * Converts points and rays between world, viewport and screen space, and tracks the enabled
 * cameras. The screen methods only scale by the screen size and pass on to the viewport methods,
 * which hold the perspective and orthographic maths. Viewport x and y run from 0 to 1 across the
 * view, and z is the distance along the camera's forward axis. Enabling and disabling a camera
 * updates the ComponentWorld list that main and allCameras read.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentWorld.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera);

void Camera::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("fieldOfView", fieldOfView);
  v.Field("nearClipPlane", nearClipPlane);
  v.Field("farClipPlane", farClipPlane);
  v.Field("orthographic", orthographic);
  v.Field("orthographicSize", orthographicSize);
  v.Field("depth", depth);
  v.Field("backgroundColor", backgroundColor);
  v.Field("isMainCamera", isMainCamera);
}

void Camera::OnEnable() {
  ComponentWorld<Camera>::Join(this);
}

void Camera::OnDisable() {
  ComponentWorld<Camera>::Leave(this);
}

Camera* Camera::main() {
  for (Camera* c : ComponentWorld<Camera>::Live())
    if (c->isMainCamera) return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
  return ComponentWorld<Camera>::Live();
}

// A screen height of 0 gives 1 rather than a division by zero.
float Camera::aspect() const {
  return Screen::height > 0 ? static_cast<float>(Screen::width) / static_cast<float>(Screen::height) : 1.0f;
}

// Built with unit scale instead of the transform's own, so scaling the object or its parents
// doesn't distort the view or its distances.
Matrix4x4 Camera::worldToCameraMatrix() const {
  return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  if (orthographic) {
    float h = orthographicSize, w = orthographicSize * aspect();
    return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 v = worldToCameraMatrix().MultiplyPoint3x4(world);
  if (orthographic) {
    return {v.x / (orthographicSize * aspect()) * 0.5f + 0.5f, v.y / orthographicSize * 0.5f + 0.5f, v.z};
  }
  // Half the view height at distance 1. With a field of view of 90 degrees it is 1, so a point at
  // y = 5 and z = 10 in camera space lands at viewport y = 0.75.
  float t = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  // Keeps the division defined for points level with the camera; the z returned is the unchanged
  // one. Behind the camera z is negative, which mirrors x and y, so callers have to check its sign
  // before using them.
  float z = std::fabs(v.z) < 1e-6f ? 1e-6f : v.z;
  return {v.x / (z * t * aspect()) * 0.5f + 0.5f, v.y / (z * t) * 0.5f + 0.5f, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 vp = WorldToViewportPoint(world);
  return {vp.x * static_cast<float>(Screen::width), vp.y * static_cast<float>(Screen::height), vp.z};
}

// The inverse of WorldToViewportPoint: it undoes the 0 to 1 mapping, scales by the view's half
// size at distance vp.z and moves the result into the world. In perspective a z of 0 gives the
// camera's own position whatever x and y are.
Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
  float nx = vp.x * 2.0f - 1.0f, ny = vp.y * 2.0f - 1.0f;
  Vector3 local;
  if (orthographic) {
    local = {nx * orthographicSize * aspect(), ny * orthographicSize, vp.z};
  } else {
    float t = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    local = {nx * t * aspect() * vp.z, ny * t * vp.z, vp.z};
  }
  return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
  return ViewportToWorldPoint(
      {s.x / static_cast<float>(Screen::width), s.y / static_cast<float>(Screen::height), s.z});
}

Ray Camera::ViewportPointToRay(Vector2 vp) const {
  float nx = vp.x * 2.0f - 1.0f, ny = vp.y * 2.0f - 1.0f;
  if (orthographic) {
    // Orthographic rays are parallel, so the viewport point shifts the origin across the near
    // plane and leaves the direction alone.
    Vector3 origin = ViewportToWorldPoint({vp.x, vp.y, nearClipPlane});
    return Ray(origin, transform()->forward());
  }
  float t = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  // In perspective the rays share the camera's position as origin, not the near plane, and spread
  // by direction through a point at local z = 1.
  Vector3 dir = transform()->rotation() * Vector3{nx * t * aspect(), ny * t, 1.0f};
  return Ray(transform()->position(), dir);
}

Ray Camera::ScreenPointToRay(Vector2 s) const {
  return ViewportPointToRay(
      {s.x / static_cast<float>(Screen::width), s.y / static_cast<float>(Screen::height)});
}

}  // namespace engine
