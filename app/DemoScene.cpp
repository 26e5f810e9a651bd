/*
 * Builds the demo scene and its overlay from engine objects and counts taps on the overlay's
 * button. Pointer events go through DeliverPointer into one input driver; a click on the button
 * raises the tap count and rewrites the counter text, and DemoSceneState reports the same count.
 * That state lives at file level, so BuildDemoScene resets it before it creates anything.
 */
#include "app/DemoScene.h"

#include <cstdio>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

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

// Both anchors get the same point, so the element hangs from one spot of its parent and `size` is
// its full size instead of a margin.
engine::RectTransform* Element(const char* name, engine::Transform* parent, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size) {
  auto* go = engine::GameObject::Create(name, parent);
  // The plain transform is swapped for a RectTransform first, as the layout calls below exist for
  // that type.
  auto* rt = go->ReplaceTransform<engine::RectTransform>();
  rt->SetAnchors(anchor, anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

engine::Text* AddText(engine::RectTransform* rt, const std::string& text, int size, engine::Color color) {
  auto* t = rt->gameObject()->AddComponent<engine::Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(engine::TextAnchor::MiddleCenter);
  // Text lets touches through, so the label lying over the button doesn't take its taps.
  t->SetRaycastTarget(false);
  return t;
}

int taps = 0;
// Set by BuildOverlay and read in the click handler, which checks it for null before use.
engine::Ref<engine::Text> counter;
engine::InputDriver finger;

void BuildOverlay() {
  using engine::Vector2;
  auto* canvasRt = Element("Canvas", nullptr, {0.5f, 0.5f}, {}, {1080, 1920});
  canvasRt->gameObject()->AddComponent<engine::Canvas>();

  // Offsets count upwards from the anchor: in a canvas 1920 high the bar sits at 1920 - 110 =
  // 1810, and the button below at 0 + 200 = 200.
  auto* bar = Element("Top Bar", canvasRt, {0.5f, 1.0f}, {0, -110}, {1000, 180});
  auto* barImage = bar->gameObject()->AddComponent<engine::Image>();
  barImage->SetColor({0.1f, 0.1f, 0.15f, 0.75f});
  barImage->SetRaycastTarget(false);
  // With centred pivots the title covers -10 to 70 and the counter -75 to -15, so the two lines
  // don't overlap and both fit the bar's -90 to 90.
  auto* title = AddText(Element("Title", bar, {0.5f, 0.5f}, {0, 30}, {960, 80}), "Toy Shop", 64,
                        engine::Color{1.0f, 0.85f, 0.3f});
  title->gameObject()->AddComponent<engine::Shadow>()->SetEffectDistance({3, -3});
  counter.Reset(AddText(Element("Counter", bar, {0.5f, 0.5f}, {0, -45}, {960, 60}), "Taps: 0", 44,
                        engine::Color::white()));

  auto* button = Element("Tap Button", canvasRt, {0.5f, 0.0f}, {0, 200}, {520, 160});
  // This image is the area a tap has to hit, so its raycast target is not switched off as the
  // bar's is.
  button->gameObject()->AddComponent<engine::Image>()->SetColor({0.25f, 0.7f, 0.3f, 1.0f});
  auto* b = button->gameObject()->AddComponent<engine::Button>();
  AddText(Element("Label", button, {0.5f, 0.5f}, {}, {500, 140}), "Tap me", 60, engine::Color::white());
  // Captures nothing and works on the file-level state, so it holds no pointer to the text; a tap
  // still counts when the text is gone.
  b->onClick.AddLambda([] {
    ++taps;
    if (engine::Text* t = counter.get()) t->SetText("Taps: " + std::to_string(taps));
  });
}

}  // namespace

void BuildDemoScene() {
  // Without these resets a second build would carry on the old tap count and any press still held
  // in the driver. They come before BuildOverlay, which fills the counter again.
  taps = 0;
  counter.Reset();
  finger = engine::InputDriver();
  using engine::PrimitiveType;
  using engine::Vector3;
  auto* cam = engine::GameObject::Create("Main Camera");
  // 9 up and 9 back with a 45 degree pitch makes the view's centre line meet the floor at the
  // origin.
  cam->transform()->SetPosition({0.0f, 9.0f, -9.0f});
  cam->transform()->SetEulerAngles({45.0f, 0.0f, 0.0f});
  cam->AddComponent<engine::Camera>()->fieldOfView = 60.0f;

  AddPrimitive("Floor", PrimitiveType::Plane, {0, 0, 0}, {1, 1, 1}, {0.82f, 0.76f, 0.66f});
  AddPrimitive("Shelf", PrimitiveType::Box, {-2.0f, 0.5f, 1.0f}, {1.5f, 1.0f, 1.0f}, {0.85f, 0.25f, 0.2f});
  // Heights are centres: for a unit box, 0.75 - 1.5 / 2 = 0, so it stands on the floor.
  AddPrimitive("Counter", PrimitiveType::Box, {2.0f, 0.75f, 0.0f}, {1.0f, 1.5f, 2.0f}, {0.2f, 0.45f, 0.85f});
  AddPrimitive("Ball", PrimitiveType::Sphere, {0.0f, 0.5f, -1.5f}, {1, 1, 1}, {0.95f, 0.8f, 0.15f});
  AddPrimitive("Customer", PrimitiveType::Capsule, {0.5f, 1.0f, 2.0f}, {1, 1, 1}, {0.3f, 0.75f, 0.35f});
  AddPrimitive("Barrel", PrimitiveType::Cylinder, {-2.5f, 0.5f, -2.0f}, {0.8f, 0.5f, 0.8f},
               {0.55f, 0.35f, 0.2f});

  auto* sparks = engine::GameObject::Create("Sparks");
  // Just above the Counter box, whose top is at 0.75 + 0.75 = 1.5.
  sparks->transform()->SetPosition({2.0f, 1.6f, 0.0f});
  auto* ps = sparks->AddComponent<engine::ParticleSystem>();
  ps->startSpeed = 1.5f;
  ps->startSize = 0.15f;
  // 12 particles a second living 1.2 seconds keep about 14 in the air.
  ps->startLifetime = 1.2f;
  ps->rateOverTime = 12.0f;
  ps->gravityModifier = 0.3f;
  ps->startColor = {1.0f, 0.9f, 0.3f, 1.0f};

  BuildOverlay();
}

void DeliverPointer(const engine::PointerEvent& e) {
  switch (e.action) {
    case engine::PointerAction::Down:
      finger.Press(e.position);
      break;
    case engine::PointerAction::Move:
      finger.Move(e.position);
      break;
    case engine::PointerAction::Up:
      finger.Release(e.position);
      break;
  }
}

const char* DemoSceneState() {
  // Static so that the returned pointer outlives the call; the next call overwrites the text, so
  // copy it to compare two states.
  static std::string state;
  state = "demo scene, " + std::to_string(taps) + " taps";
  return state.c_str();
}
