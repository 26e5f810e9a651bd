#pragma once

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/CallbackSystem.h"
#include "game/framework/IWorldUITapHandler.h"

namespace inputtest {

// The screen is the portrait reference size in headless runs: 1080 x 1920, scale factor 1.
inline constexpr engine::Vector2 kScreenCentre{540.0f, 960.0f};

inline engine::RectTransform* Element(const std::string& name, engine::Transform* parent,
                                      engine::Vector2 size, engine::Vector2 anchoredPosition = {}) {
  engine::GameObject* go =
      parent ? engine::GameObject::Create(name, parent) : engine::GameObject::Create(name);
  auto* rt = go->ReplaceTransform<engine::RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(anchoredPosition);
  return rt;
}

// An element stretched over its whole parent.
inline engine::RectTransform* Stretched(const std::string& name, engine::Transform* parent) {
  engine::RectTransform* rt = Element(name, parent, {});
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({});
  rt->SetAnchoredPosition({});
  return rt;
}

inline engine::Canvas* OverlayCanvas() {
  engine::RectTransform* rt = Element("Canvas", nullptr, {1080, 1920});
  return rt->gameObject()->AddComponent<engine::Canvas>();
}

// A world-space control that counts its taps.
class TapCounter : public engine::Behaviour, public IWorldUITapHandler {
 public:
  int taps = 0;
  std::vector<std::string>* order = nullptr;
  void OnWorldUITap() override {
    ++taps;
    if (order) order->push_back(gameObject()->name());
  }
};

// The main camera at z = -10 looking down +z, so the screen centre looks at the origin.
inline engine::Camera* MainCamera() {
  engine::GameObject* go = engine::GameObject::Create("Main Camera");
  go->transform()->SetPosition({0, 0, -10});
  return go->AddComponent<engine::Camera>();
}

// A box in front of the main camera, wide enough to stay under the pointer through a flick.
inline TapCounter* WorldControl(const std::string& name, float z, int layer) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->SetLayer(layer);
  go->transform()->SetPosition({0, 0, z});
  go->AddComponent<engine::BoxCollider>()->size = {4, 4, 0.5f};
  return go->AddComponent<TapCounter>();
}

// A bus that knows the input event names and writes every raise into `seen`.
inline CallbackSystem* RecordingBus(std::vector<std::string>& seen) {
  auto* bus = engine::GameObject::Create("Bus")->AddComponent<CallbackSystem>();
  const char* names[] = {"onStartInput", "onInput",   "onStopInput", "onSwipeRight",
                         "onSwipeLeft",  "onSwipeUp", "onSwipeDown"};
  for (const char* n : names) bus->events.emplace_back(n);
  bus->InitEvents();
  for (const char* n : names) {
    std::string name = n;
    bus->Subscribe(name,
                   CallbackSystem::Handler::Lambda([&seen, name](CallbackArgs*) { seen.push_back(name); }));
  }
  return bus;
}

}  // namespace inputtest
