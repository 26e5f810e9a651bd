#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "game/framework/AxisOptions.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

// The on-screen stick the player walks with. A press and drag on its rectangle give a two-axis
// input (each part in -1..1, length at most 1) with a dead zone, an optional axis restriction
// and optional snapping; the handle follows the finger inside the background. A press is also
// a tap for world-space controls under it, so buttons drawn in the world work through the
// stick's surface. This fixed variant leaves the background where the scene put it.
//
// Expected layout: the component's own rectangle (with a transparent graphic that takes
// raycasts) is the touch area, `background` an image inside it and `handle` a child of the
// background.
class Joystick : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
 public:
  // Copied from the joystick input manager at start-up.
  engine::LayerMask worldUIMask;
  engine::Event<> onStartInput;
  // Follows the drag events, not the frames: a finger that holds still raises nothing.
  engine::Event<> onInput;
  engine::Event<> onStopInput;
  engine::Ref<engine::RectTransform> background;
  engine::Ref<engine::RectTransform> handle;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  float HorizontalInput() const;
  float VerticalInput() const;
  engine::Vector2 Direction() const { return {HorizontalInput(), VerticalInput()}; }
  bool TryTapWorldUI(const engine::PointerEventData& eventData);
  // A screen point as an anchored position for the background inside the own rectangle.
  engine::Vector2 ScreenToAnchoredPosition(engine::Vector2 screenPoint) const;

  float handleRange() const { return handleRange_; }
  void SetHandleRange(float value);
  float deadZone() const { return deadZone_; }
  void SetDeadZone(float value);
  AxisOptions axisOptions() const { return axisOptions_; }
  void SetAxisOptions(AxisOptions value) { axisOptions_ = value; }
  bool snapX() const { return snapX_; }
  void SetSnapX(bool value) { snapX_ = value; }
  bool snapY() const { return snapY_; }
  void SetSnapY(bool value) { snapY_ = value; }

  engine::Vector2 inputVector() const { return inputVector_; }
  bool pressedOnWorldUI() const { return pressedOnWorldUI_; }
  engine::Canvas* parentCanvas() const { return parentCanvas_.get(); }
  engine::Camera* eventCamera() const { return eventCamera_.get(); }

 protected:
  // `radius` is half the background's size per axis, in canvas units.
  virtual void ProcessInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                            const engine::Camera* cam);
  // The camera the joystick's canvas is seen through: none for an overlay canvas.
  engine::Camera* CanvasCamera() const;
  void ShowBackground(bool visible);
  // The dynamic stick's step: a finger pulled past `moveThreshold` drags the base along by the
  // overshoot.
  void PullBackground(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                      float moveThreshold);

 private:
  float SnapFloat(float value, AxisOptions snapAxis) const;

  float handleRange_ = 1.0f;
  float deadZone_ = 0.0f;
  AxisOptions axisOptions_ = AxisOptions::Both;
  bool snapX_ = false;
  bool snapY_ = false;

  engine::Ref<engine::RectTransform> ownRect_;
  engine::Ref<engine::Canvas> parentCanvas_;
  engine::Ref<engine::Camera> eventCamera_;
  engine::Vector2 inputVector_;
  bool pressedOnWorldUI_ = false;
};
