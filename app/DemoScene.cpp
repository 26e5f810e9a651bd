#include "app/DemoScene.h"

#include <cstdio>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace {

engine::MeshRenderer* AddPrimitive(const char* name, engine::PrimitiveType type, engine::Vector3 position,
                                   engine::Vector3 scale, engine::Color color) {
  auto* go = engine::GameObject::Create(name);
  go->transform()->SetPosition(position);
  go->transform()->SetLocalScale(scale);
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->primitive = type;
  r->color = color;
  return r;
}

}  // namespace

void BuildDemoScene() {
  using engine::PrimitiveType;
  using engine::Vector3;
  auto* cam = engine::GameObject::Create("Main Camera");
  cam->transform()->SetPosition({0.0f, 9.0f, -9.0f});
  cam->transform()->SetEulerAngles({45.0f, 0.0f, 0.0f});
  cam->AddComponent<engine::Camera>()->fieldOfView = 60.0f;

  AddPrimitive("Floor", PrimitiveType::Plane, {0, 0, 0}, {1, 1, 1}, {0.82f, 0.76f, 0.66f});
  AddPrimitive("Shelf", PrimitiveType::Box, {-2.0f, 0.5f, 1.0f}, {1.5f, 1.0f, 1.0f}, {0.85f, 0.25f, 0.2f});
  AddPrimitive("Counter", PrimitiveType::Box, {2.0f, 0.75f, 0.0f}, {1.0f, 1.5f, 2.0f}, {0.2f, 0.45f, 0.85f});
  AddPrimitive("Ball", PrimitiveType::Sphere, {0.0f, 0.5f, -1.5f}, {1, 1, 1}, {0.95f, 0.8f, 0.15f});
  AddPrimitive("Customer", PrimitiveType::Capsule, {0.5f, 1.0f, 2.0f}, {1, 1, 1}, {0.3f, 0.75f, 0.35f});
  AddPrimitive("Barrel", PrimitiveType::Cylinder, {-2.5f, 0.5f, -2.0f}, {0.8f, 0.5f, 0.8f},
               {0.55f, 0.35f, 0.2f});
}

void DeliverPointer(const engine::PointerEvent&) {}

const char* DemoSceneState() {
  static std::string state;
  state = "demo scene";
  return state.c_str();
}
