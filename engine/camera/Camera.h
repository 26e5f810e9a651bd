#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// A view into the scene. Looks down its transform's forward (+Z); screen points are pixels
// from the bottom left of the Screen, with z the distance in front of the camera.
class Camera : public Behaviour {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
  float depth = 0.0f;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  // The main camera is the first enabled camera with this set.
  bool isMainCamera = true;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  static Camera* main();
  static const std::vector<Camera*>& allCameras();

  float aspect() const;
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector2 screen) const;
  Ray ViewportPointToRay(Vector2 viewport) const;
};

}  // namespace engine
