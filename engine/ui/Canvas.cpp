/*
 * Lays out, places and orders the canvases of the user interface. Once a frame a hook calls
 * ForceUpdateCanvases, which for each root canvas fits its rectangle to the screen, runs the
 * layout controllers below it and then syncs the rectangles. Nested canvases take their scale and
 * event camera from their root. The root and the list of controllers are cached against the
 * hierarchy version, so code that changes the hierarchy must change that version for the layout to
 * follow.
 */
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
#include "engine/core/SameBits.h"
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

// Appends in pre-order, a parent before its children and earlier siblings before later ones.
// EventSystem uses the position in this list as the depth of a graphic.
void CollectGraphics(const Transform* t, std::vector<Graphic*>& out) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  for (auto& c : go->components()) {
    if (!c->IsAlive()) continue;
    // A disabled canvas hides its own object's graphics and the whole branch below. It is looked
    // for in a pass of its own, so a graphic that precedes the canvas among the components isn't
    // collected.
    if (auto* canvas = ComponentCast<Canvas>(c.get()); canvas && !canvas->enabled()) return;
  }
  for (auto& c : go->components())
    if (auto* g = ComponentCast<Graphic>(c.get()); g && g->IsAlive() && g->enabled()) out.push_back(g);
  for (const Transform* child : t->children()) CollectGraphics(child, out);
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
  // Asking for the system is what installs the per-frame hook, so the first canvas to be enabled
  // starts the updates.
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
  return ComponentCast<RectTransform>(transform());
}

float Canvas::scaleFactor() const {
  // A nested canvas ignores its own scale settings and reports the root's.
  if (!isRootCanvas()) return rootCanvas()->scaleFactor();
  if (renderMode == RenderMode::WorldSpace) return 1.0f;
  if (uiScaleMode == CanvasScaleMode::ConstantPixelSize)
    return constantScaleFactor > 0 ? constantScaleFactor : 1.0f;
  // A zero or negative size would make the divisions and logarithms below meaningless, so it falls
  // back to no scaling.
  if (Screen::width <= 0 || Screen::height <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return 1.0f;
  // Interpolating the logarithms keeps a screen twice as wide and half as tall at scale 1
  // when matching halfway.
  float lw = std::log2(static_cast<float>(Screen::width) / referenceResolution.x);
  // For a 2160 x 1920 screen and a 1080 x 1920 reference, lw is 1 and lh is 0. Matching halfway
  // gives 0.5, and 2 to the power of 0.5 is a scale of about 1.41.
  float lh = std::log2(static_cast<float>(Screen::height) / referenceResolution.y);
  return std::exp2(Mathf::Lerp(lw, lh, matchWidthOrHeight));
}

Canvas* Canvas::rootCanvas() const {
  const std::uint64_t hierarchy = GameObject::hierarchyVersion();
  if (root_ && rootHierarchy_ == hierarchy) return root_;
  Canvas* root = const_cast<Canvas*>(this);
  // The walk goes all the way up instead of stopping at the first canvas, so the outermost one
  // wins. Whether a canvas on the way is enabled isn't considered.
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  root_ = root;
  rootHierarchy_ = hierarchy;
  return root;
}

// Deeper objects first, so a parent sees the sizes its children settled on; on one object,
// lower priorities first.
void Canvas::CollectLayout(const Transform* t, std::vector<std::vector<LayoutStep>>& levels) {
  std::vector<LayoutStep> here;
  for (auto& c : t->gameObject()->components()) {
    auto* l = ComponentCast<ILayoutController>(c.get());
    if (!l || !c->IsAlive()) continue;
    here.push_back({l, c.get(), ComponentCast<Behaviour>(c.get())});
  }
  // Stable, so controllers of equal priority run in component order.
  std::stable_sort(here.begin(), here.end(), [](auto& a, auto& b) {
    return a.controller->layoutPriority() < b.controller->layoutPriority();
  });
  // Levels are stored parent first, one entry for each object that has controllers; LayoutSteps
  // reads them backwards.
  if (!here.empty()) levels.push_back(std::move(here));
  for (const Transform* child : t->children()) CollectLayout(child, levels);
}

const std::vector<Canvas::LayoutStep>& Canvas::LayoutSteps() const {
  const std::uint64_t hierarchy = GameObject::hierarchyVersion();
  // The cached version starts at 0, so without the second test a hierarchy version of 0 would
  // return the empty list as if it had been built.
  if (layoutHierarchy_ == hierarchy && hierarchy != 0) return layout_;
  // Every controller, active or not: activation changes without touching the hierarchy, so it
  // is looked at when the steps run.
  std::vector<std::vector<LayoutStep>> levels;
  CollectLayout(transform(), levels);
  layout_.clear();
  // Reversing whole levels puts children before parents but keeps the priority order within an
  // object. With controller a on the parent and b1, b2 on its child, the result is b1, b2, a.
  for (auto it = levels.rbegin(); it != levels.rend(); ++it)
    layout_.insert(layout_.end(), it->begin(), it->end());
  layoutHierarchy_ = hierarchy;
  return layout_;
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
      // Null when no camera is set, which makes callers treat the canvas as an overlay, in line
      // with UpdateRoot.
      return root->worldCamera.get();
    case RenderMode::WorldSpace:
      return root->worldCamera ? root->worldCamera.get() : Camera::main();
  }
  return nullptr;
}

void Canvas::UpdateRoot() {
  RectTransform* rt = rectTransform();
  // World-space canvases keep the pose and size they were given, and nested ones are laid out as
  // part of their root.
  if (!rt || !isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  float s = scaleFactor();
  float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
  // With both anchors on one point the size delta is the size itself, whatever the parent's size.
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  // Size is in canvas units and the scale set below turns it back into pixels: a 2160 x 3840
  // screen at scale 2 gets a 1080 x 1920 rectangle scaled by 2.
  rt->SetSizeDelta({w / s, h / s});
  // The same pose every frame: setting it anyway would make everything below work its world
  // pose out again.
  auto place = [rt](Quaternion rotation, Vector3 scale, Vector3 position) {
    // Rotation and position are given in world space, so they are converted to local values before
    // comparing; scale is already local.
    if (!SameBits(rt->localRotation(), rt->LocalRotationFor(rotation))) rt->SetRotation(rotation);
    if (!SameBits(rt->localScale(), scale)) rt->SetLocalScale(scale);
    if (Vector3 local = rt->LocalPositionFor(position); !SameBits(rt->localPosition(), local))
      rt->SetLocalPosition(local);
  };
  Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
  if (!cam) {
    // The pivot is the centre, so half the screen size puts the lower left corner at the world
    // origin and world units match pixels.
    place(Quaternion::identity(), {s, s, 1.0f}, {w * 0.5f, h * 0.5f, 0.0f});
    return;
  }
  // One canvas pixel covers as much of the plane as one screen pixel does.
  Transform* ct = cam->transform();
  // The visible height at the plane divided by the screen height. For perspective that height is
  // twice the distance times the tangent of half the field of view: at 90 degrees, distance 100
  // and 1000 pixels it is 200 / 1000, or 0.2 units per pixel.
  float worldPerPixel = cam->orthographic
                            ? 2.0f * cam->orthographicSize / h
                            : 2.0f * planeDistance * std::tan(cam->fieldOfView * Mathf::Deg2Rad * 0.5f) / h;
  place(ct->rotation(), {worldPerPixel * s, worldPerPixel * s, worldPerPixel * s},
        ct->position() + ct->forward() * planeDistance);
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
    // The key puts overlays after everything else, then compares camera depth, then sorting order.
    // A world canvas with depth 0 and order 5 gives (0, 0, 5) and still comes before an overlay
    // with order -1, which gives (1, 0, -1).
    bool overlay = c->renderMode == RenderMode::ScreenSpaceOverlay ||
                   (c->renderMode == RenderMode::ScreenSpaceCamera && !c->worldCamera);
    Camera* cam = overlay ? nullptr : c->eventCamera();
    return std::tuple<int, float, int>(overlay ? 1 : 0, cam ? cam->depth : 0.0f, c->sortingOrder);
  };
  std::stable_sort(roots.begin(), roots.end(), [&](Canvas* a, Canvas* b) { return key(a) < key(b); });
  return roots;
}

void Canvas::ForceUpdateCanvases() {
  const auto& live = ComponentWorld<Canvas>::Live();
  // Roots are copied out first, so the loop that runs layout code doesn't iterate over the live
  // list itself.
  std::vector<Canvas*> roots;
  roots.reserve(live.size());
  for (Canvas* c : live)
    if (c->IsAlive() && c->isRootCanvas()) roots.push_back(c);
  for (Canvas* c : roots) {
    c->UpdateRoot();
    for (const LayoutStep& step : c->LayoutSteps()) {
      // The list is cached, so a component's state has to be tested at every run rather than when
      // the list is built.
      if (!step.component->IsAlive() || !step.component->gameObject()->activeInHierarchy()) continue;
      if (step.behaviour && !step.behaviour->enabled()) continue;
      step.controller->SetLayout();
    }
    // Comes after the controllers, so the rectangles are synced with the sizes they have just set.
    if (RectTransform* rt = c->rectTransform()) rt->SyncTree();
  }
  Selectable::RefreshAll();
}

}  // namespace engine
