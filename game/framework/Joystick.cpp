/*
 * Turns pointer events on a screen rectangle into a two-axis vector and moves the handle to match.
 * Start has to run first, since OnDrag does nothing until the canvas is cached. Each drag
 * recomputes the vector from the background's centre, passes it through ProcessInput, places the
 * handle and then notifies listeners; release clears it. HorizontalInput and VerticalInput snap on
 * reading and leave the stored vector unsnapped.
 */
#include "game/framework/Joystick.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/framework/WorldUITaps.h"

ENGINE_REGISTER_COMPONENT(Joystick);

using engine::Vector2;

void Joystick::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("worldUIMask", worldUIMask);
  v.Field("handleRange", handleRange_);
  v.Field("deadZone", deadZone_);
  v.Field("axisOptions", axisOptions_);
  v.Field("snapX", snapX_);
  v.Field("snapY", snapY_);
  v.Field("background", background);
  v.Field("handle", handle);
}

void Joystick::SetHandleRange(float value) {
  handleRange_ = std::fabs(value);
}
void Joystick::SetDeadZone(float value) {
  deadZone_ = std::fabs(value);
}

// Null also covers a missing canvas and every render mode other than ScreenSpaceCamera.
engine::Camera* Joystick::CanvasCamera() const {
  engine::Canvas* canvas = parentCanvas_.get();
  if (canvas && canvas->renderMode == engine::RenderMode::ScreenSpaceCamera) return canvas->worldCamera.get();
  return nullptr;
}

void Joystick::ShowBackground(bool visible) {
  if (engine::RectTransform* bg = background.get()) bg->gameObject()->SetActive(visible);
}

void Joystick::Start() {
  // Fields writes the members directly, so they go through the setters here to drop a negative
  // sign: -0.5 becomes 0.5.
  SetHandleRange(handleRange_);
  SetDeadZone(deadZone_);
  ownRect_ = dynamic_cast<engine::RectTransform*>(transform());
  parentCanvas_ = gameObject()->GetComponentInParent<engine::Canvas>();
  if (!parentCanvas_) engine::Log::Error("The Joystick is not placed inside a canvas");
  // The camera the first press converts with must be the one every drag uses; a perspective
  // camera would put a floating stick far from the finger on an overlay canvas.
  eventCamera_ = CanvasCamera();
  const Vector2 centre{0.5f, 0.5f};
  if (engine::RectTransform* bg = background.get()) bg->SetPivot(centre);
  if (engine::RectTransform* h = handle.get()) {
    h->SetAnchors(centre, centre);
    h->SetPivot(centre);
    h->SetAnchoredPosition({});
  }
}

void Joystick::OnPointerDown(engine::PointerEventData& eventData) {
  // Stored before the event fires, so listeners can already ask pressedOnWorldUI() about this
  // press.
  pressedOnWorldUI_ = TryTapWorldUI(eventData);
  onStartInput.Invoke();
}

bool Joystick::TryTapWorldUI(const engine::PointerEventData& eventData) {
  return WorldUITaps::Deliver(eventData.position, worldUIMask);
}

void Joystick::OnDrag(engine::PointerEventData& eventData) {
  engine::RectTransform* bg = background.get();
  engine::Canvas* canvas = parentCanvas_.get();
  if (!bg || !canvas) return;
  eventCamera_ = CanvasCamera();
  bg->SyncChain();
  Vector2 centre = engine::RectTransformUtility::WorldToScreenPoint(eventCamera_.get(), bg->position());
  engine::Rect r = bg->rect();
  Vector2 radius{r.width * 0.5f, r.height * 0.5f};
  float scale = canvas->scaleFactor();
  Vector2 offset = eventData.position - centre;
  // The offset is in screen pixels and the radius in canvas units, hence the scale. With a
  // 200-unit-wide background at scale 2, a finger 150 pixels right of centre gives 150 / (100 * 2)
  // = 0.75. A background with no width or height gives 0 on that axis instead of dividing by zero.
  inputVector_ = {radius.x != 0.0f ? offset.x / (radius.x * scale) : 0.0f,
                  radius.y != 0.0f ? offset.y / (radius.y * scale) : 0.0f};
  // The unused axis is dropped before the length is taken, so movement along it can't lift the
  // input out of the dead zone.
  if (axisOptions_ == AxisOptions::Horizontal) inputVector_.y = 0.0f;
  if (axisOptions_ == AxisOptions::Vertical) inputVector_.x = 0.0f;
  float magnitude = inputVector_.magnitude();
  Vector2 normalised = magnitude > 0.00001f ? inputVector_ / magnitude : Vector2{};
  ProcessInput(magnitude, normalised, radius, eventCamera_.get());
  // Placed after ProcessInput so that the handle shows the limited vector: it stops at the rim
  // when the finger goes beyond it, and rests at the centre inside the dead zone.
  if (engine::RectTransform* h = handle.get())
    h->SetAnchoredPosition(
        {inputVector_.x * radius.x * handleRange_, inputVector_.y * radius.y * handleRange_});
  onInput.Invoke();
}

// Works on inputVector_, which OnDrag has just filled. A length equal to the dead zone still
// counts as inside it. Beyond it the value isn't rescaled: with a dead zone of 0.2, a length of
// 0.3 stays 0.3. Lengths above 1 are cut to 1.
void Joystick::ProcessInput(float magnitude, Vector2 normalised, Vector2, const engine::Camera*) {
  if (magnitude > deadZone_) {
    if (magnitude > 1.0f) inputVector_ = normalised;
  } else {
    inputVector_ = {};
  }
}

void Joystick::OnPointerUp(engine::PointerEventData&) {
  // Raised before the vector is cleared, so a listener that reads the direction here still gets
  // the last drag's value.
  onStopInput.Invoke();
  inputVector_ = {};
  if (engine::RectTransform* h = handle.get()) h->SetAnchoredPosition({});
}

float Joystick::HorizontalInput() const {
  return snapX_ ? SnapFloat(inputVector_.x, AxisOptions::Horizontal) : inputVector_.x;
}

float Joystick::VerticalInput() const {
  return snapY_ ? SnapFloat(inputVector_.y, AxisOptions::Vertical) : inputVector_.y;
}

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
  if (value == 0.0f) return 0.0f;
  float sign = value > 0.0f ? 1.0f : -1.0f;
  // With a single axis OnDrag has already zeroed the other one, so the sign alone decides.
  if (axisOptions_ != AxisOptions::Both) return sign;
  float angle =
      inputVector_ == Vector2{} ? 0.0f : std::fabs(Vector2::SignedAngle(inputVector_, Vector2::up()));
  // The angle is measured from straight up: 0 is up, 90 sideways, 180 down. Each axis goes silent
  // within 22.5 degrees of the other, which leaves eight directions. Input (0.3, 0.9) lies about
  // 18 degrees from up, so horizontal gives 0 and vertical gives 1.
  if (snapAxis == AxisOptions::Horizontal) return angle < 22.5f || angle > 157.5f ? 0.0f : sign;
  return angle > 67.5f && angle < 112.5f ? 0.0f : sign;
}

Vector2 Joystick::ScreenToAnchoredPosition(Vector2 screenPoint) const {
  engine::RectTransform* own = ownRect_.get();
  engine::RectTransform* bg = background.get();
  if (!own || !bg) return {};
  Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(own, screenPoint, eventCamera_.get(),
                                                                        local))
    return {};
  Vector2 size = own->rect().size();
  Vector2 pivotOffset = Vector2::Scale(own->pivot(), size);
  // The local point is relative to the own pivot; adding the pivot offset measures it from the
  // lower-left corner, and subtracting the anchor part measures it from the background's anchor.
  // For a 400 x 300 rectangle with a centred pivot and the anchor at its lower-left corner, local
  // (0, 0) becomes (200, 150).
  return local - Vector2::Scale(bg->anchorMax(), size) + pivotOffset;
}

void Joystick::PullBackground(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                              float moveThreshold) {
  if (magnitude <= moveThreshold) return;
  if (engine::RectTransform* bg = background.get()) {
    // OnDrag passes the length from before the limit to 1, so the overshoot is still there: length
    // 1.5, threshold 1 and radius 100 move the base 50 units along the pull.
    float pull = magnitude - moveThreshold;
    bg->SetAnchoredPosition(bg->anchoredPosition() +
                            engine::Vector2{normalised.x * pull * radius.x, normalised.y * pull * radius.y});
  }
}
