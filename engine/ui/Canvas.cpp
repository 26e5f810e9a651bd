#include "engine/ui/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "engine/camera/Camera.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/ComponentWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas);

namespace {
constexpr std::array<EnumEntry, 3> kRenderModes{
    {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}}};
constexpr std::array<EnumEntry, 2> kScaleModes{{{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}}};

// Keeps the canvases laid out once a frame, after LateUpdate and the camera brain have moved
// what screen-space camera canvases follow, so the renderer and the next frame's input see
// the final layout.
class CanvasUpdater : public EngineSystem {
 public:
  explicit CanvasUpdater(Engine& e) {
    e.AddHook(
        FramePhase::AfterLateUpdate, [] { Canvas::ForceUpdateCanvases(); }, 1000);
  }
};

void CollectGraphics(const Transform* t, std::vector<Graphic*>& out) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  for (auto& c : go->components()) {
    if (!c->IsAlive()) continue;
    if (auto* canvas = ComponentCast<Canvas>(c.get()); canvas && !canvas->enabled()) return;
  }
  for (auto& c : go->components())
    if (auto* g = ComponentCast<Graphic>(c.get()); g && g->IsAlive() && g->enabled()) out.push_back(g);
  for (const Transform* child : t->children()) CollectGraphics(child, out);
}

struct LayoutEntry {
  ILayoutController* controller;
  int priority;
};

void CollectLayout(const Transform* t, std::vector<std::vector<LayoutEntry>>& levels) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  std::vector<LayoutEntry> here;
  for (auto& c : go->components()) {
    auto* l = ComponentCast<ILayoutController>(c.get());
    if (!l || !c->IsAlive()) continue;
    if (auto* b = ComponentCast<Behaviour>(c.get()); b && !b->enabled()) continue;
    here.push_back({l, l->layoutPriority()});
  }
  std::stable_sort(here.begin(), here.end(), [](auto& a, auto& b) { return a.priority < b.priority; });
  if (!here.empty()) levels.push_back(std::move(here));
  for (const Transform* child : t->children()) CollectLayout(child, levels);
}
}  // namespace

std::span<const EnumEntry> EnumInfo<RenderMode>::Entries() {
  return kRenderModes;
}
std::span<const EnumEntry> EnumInfo<CanvasScaleMode>::Entries() {
  return kScaleModes;
}

void Canvas::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("renderMode", renderMode);
  v.Field("worldCamera", worldCamera);
  v.Field("planeDistance", planeDistance);
  v.Field("sortingOrder", sortingOrder);
  v.Field("uiScaleMode", uiScaleMode);
  v.Field("referenceResolution", referenceResolution);
  v.Field("matchWidthOrHeight", matchWidthOrHeight);
  v.Field("scaleFactor", constantScaleFactor);
}

void Canvas::Awake() {
  if (!rectTransform()) Log::Error("Canvas \"" + gameObject()->name() + "\" needs a RectTransform");
}

void Canvas::OnEnable() {
  if (Engine* e = Engine::Current()) e->System<CanvasUpdater>();
  ComponentWorld<Canvas>::Join(this);
}

void Canvas::OnDisable() {
  ComponentWorld<Canvas>::Leave(this);
}

const std::vector<Canvas*>& Canvas::allCanvases() {
  return ComponentWorld<Canvas>::Live();
}

RectTransform* Canvas::rectTransform() const {
  return dynamic_cast<RectTransform*>(transform());
}

float Canvas::scaleFactor() const {
  if (!isRootCanvas()) return rootCanvas()->scaleFactor();
  if (renderMode == RenderMode::WorldSpace) return 1.0f;
  if (uiScaleMode == CanvasScaleMode::ConstantPixelSize)
    return constantScaleFactor > 0 ? constantScaleFactor : 1.0f;
  if (Screen::width <= 0 || Screen::height <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return 1.0f;
  // Interpolating the logarithms keeps a screen twice as wide and half as tall at scale 1
  // when matching halfway.
  float lw = std::log2(static_cast<float>(Screen::width) / referenceResolution.x);
  float lh = std::log2(static_cast<float>(Screen::height) / referenceResolution.y);
  return std::exp2(Mathf::Lerp(lw, lh, matchWidthOrHeight));
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  return root;
}

bool Canvas::isRootCanvas() const {
  return rootCanvas() == this;
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  switch (root->renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return root->worldCamera.get();
    case RenderMode::WorldSpace:
      return root->worldCamera ? root->worldCamera.get() : Camera::main();
  }
  return nullptr;
}

void Canvas::UpdateRoot() {
  RectTransform* rt = rectTransform();
  if (!rt || !isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  float s = scaleFactor();
  float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta({w / s, h / s});
  Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
  if (!cam) {
    rt->SetRotation(Quaternion::identity());
    rt->SetLocalScale({s, s, 1.0f});
    rt->SetPosition({w * 0.5f, h * 0.5f, 0.0f});
    return;
  }
  // One canvas pixel covers as much of the plane as one screen pixel does.
  Transform* ct = cam->transform();
  float worldPerPixel = cam->orthographic
                            ? 2.0f * cam->orthographicSize / h
                            : 2.0f * planeDistance * std::tan(cam->fieldOfView * Mathf::Deg2Rad * 0.5f) / h;
  rt->SetRotation(ct->rotation());
  rt->SetLocalScale({worldPerPixel * s, worldPerPixel * s, worldPerPixel * s});
  rt->SetPosition(ct->position() + ct->forward() * planeDistance);
}

std::vector<Graphic*> Canvas::graphics() const {
  std::vector<Graphic*> out;
  if (!isActiveAndEnabled()) return out;
  CollectGraphics(transform(), out);
  return out;
}

std::vector<Canvas*> Canvas::SortedRootCanvases() {
  std::vector<Canvas*> roots;
  for (Canvas* c : ComponentWorld<Canvas>::Live())
    if (c->isRootCanvas() && c->isActiveAndEnabled()) roots.push_back(c);
  auto key = [](const Canvas* c) {
    bool overlay = c->renderMode == RenderMode::ScreenSpaceOverlay ||
                   (c->renderMode == RenderMode::ScreenSpaceCamera && !c->worldCamera);
    Camera* cam = overlay ? nullptr : c->eventCamera();
    return std::tuple<int, float, int>(overlay ? 1 : 0, cam ? cam->depth : 0.0f, c->sortingOrder);
  };
  std::stable_sort(roots.begin(), roots.end(), [&](Canvas* a, Canvas* b) { return key(a) < key(b); });
  return roots;
}

void Canvas::ForceUpdateCanvases() {
  std::vector<Canvas*> roots;
  for (Canvas* c : ComponentWorld<Canvas>::Live())
    if (c->IsAlive() && c->isRootCanvas()) roots.push_back(c);
  for (Canvas* c : roots) {
    c->UpdateRoot();
    std::vector<std::vector<LayoutEntry>> levels;
    CollectLayout(c->transform(), levels);
    for (auto it = levels.rbegin(); it != levels.rend(); ++it)
      for (auto& e : *it) e.controller->SetLayout();
    if (RectTransform* rt = c->rectTransform()) rt->SyncTree();
  }
  Selectable::RefreshAll();
}

}  // namespace engine
