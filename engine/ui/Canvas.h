#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class Camera;
class Graphic;
class ILayoutController;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

template <>
struct EnumInfo<RenderMode> {
  static std::span<const EnumEntry> Entries();
};
template <>
struct EnumInfo<CanvasScaleMode> {
  static std::span<const EnumEntry> Entries();
};

// The root of a user interface. Screen-space canvases size and place their own rectangle to
// cover the screen: overlay canvases in pixels on top of everything (their world space is
// the screen), camera canvases on a plane `planeDistance` in front of `worldCamera` (overlay
// when it has none). World-space canvases stay where their transform puts them and are seen
// through `worldCamera`, or the main camera when it is unset.
//
// Screen-space canvases scale from a reference resolution: the game is laid out for a
// 1080 x 1920 portrait screen, and `matchWidthOrHeight` (0 width, 1 height) chooses which side
// of a differently shaped screen the layout follows.
//
// A canvas below another one is part of it: only root canvases draw and take raycasts.
// The object needs a RectTransform (GameObject::ReplaceTransform<RectTransform>()).
class Canvas : public Behaviour {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;
  int sortingOrder = 0;
  CanvasScaleMode uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.5f;
  // Used as the scale factor in ConstantPixelSize mode.
  float constantScaleFactor = 1.0f;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  RectTransform* rectTransform() const;
  // Canvas units per screen pixel's worth of layout: 1 for world space.
  float scaleFactor() const;
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The camera screen points are converted with for this canvas: none for overlay.
  Camera* eventCamera() const;

  // Places and sizes a screen-space root canvas for the current screen and camera.
  void UpdateRoot();
  // Every drawn graphic of this canvas, back to front (hierarchy order).
  std::vector<Graphic*> graphics() const;

  // Enabled canvases, in the order they were enabled.
  static const std::vector<Canvas*>& allCanvases();
  // Enabled root canvases back to front: camera-seen ones first (world space and camera
  // canvases by their camera's depth, then sorting order), overlay canvases last by sorting
  // order. Equal sorting orders keep the order in which they were enabled.
  static std::vector<Canvas*> SortedRootCanvases();
  // Lays out and places every canvas now: roots, layout groups, then every rectangle's local
  // position. Runs once a frame after LateUpdate and before every raycast.
  static void ForceUpdateCanvases();

 private:
  struct LayoutStep {
    ILayoutController* controller;
    Component* component;
    Behaviour* behaviour;  // null for a controller that can't be switched off
  };
  // The layout controllers below this canvas in the order they run.
  const std::vector<LayoutStep>& LayoutSteps() const;
  static void CollectLayout(const Transform* t, std::vector<std::vector<LayoutStep>>& levels);

  // Which canvas is the root and which controllers lie below it only change with the
  // hierarchy, but every canvas asks each frame: both are kept for the hierarchy they were
  // worked out for.
  mutable Canvas* root_ = nullptr;
  mutable std::uint64_t rootHierarchy_ = 0;
  mutable std::vector<LayoutStep> layout_;
  mutable std::uint64_t layoutHierarchy_ = 0;
};

}  // namespace engine
