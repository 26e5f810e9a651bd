#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;

// Where a hit under a screen point came from: a canvas graphic or a 3D collider.
enum class HitSource { Graphic, World };

// One hit of EventSystem::RaycastAll.
struct RaycastResult {
  Ref<GameObject> gameObject;
  int layer = 0;  // the object's layer when it was hit
  HitSource source = HitSource::Graphic;
  Ref<Graphic> graphic;     // graphic hits only
  Ref<Canvas> canvas;       // graphic hits only: the root canvas
  Ref<Camera> eventCamera;  // none for overlay canvases
  // Along the ray from the camera; 0 for overlay canvases.
  float distance = 0.0f;
  Vector2 screenPosition;
  Vector3 worldPosition;
  Vector3 worldNormal;
  int sortingOrder = 0;
  int depth = 0;  // draw index in its canvas; -1 for world hits
  int index = 0;  // position in the list it came in

  bool isValid() const { return gameObject.get() != nullptr; }
};

// One hit of the 3D world under a ray, from the physics that the event system is given.
struct WorldHit {
  GameObject* gameObject = nullptr;
  float distance = 0.0f;
  Vector3 point;
  Vector3 normal;
};

}  // namespace engine
