#include "game/framework/CamerasHandler.h"
#include "game/framework/SingleInstance.h"

#include "game/framework/DelayedCall.h"

#include <functional>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(CamerasHandler);

engine::Ref<CamerasHandler> CamerasHandler::Instance;

namespace {
engine::StaticReset reset([] { CamerasHandler::Instance.Reset(); });

// The lens every shot passes through: the player camera widens to it while the changeable
// camera takes over at the same lens, so the cut between them does not jump.
constexpr float kShotFov = 70.0f;
constexpr float kZoomSeconds = 1.0f;
constexpr float kHandOverSeconds = 0.5f;
constexpr float kShopEntranceSeconds = 2.0f;

// Bound to the camera, not to the director: a tween may outlive a director destroyed mid-shot.
std::function<void(float)> LensSetter(engine::Ref<engine::VirtualCamera> camera) {
  return [camera](float fov) {
    if (engine::VirtualCamera* c = camera.get()) c->SetFieldOfView(fov);
  };
}

void Missing(const char* field) {
  engine::Log::Error(std::string("CamerasHandler: ") + field + " is not set");
}
}  // namespace

void CamerasHandler::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_playerCamera", _playerCamera);
  v.Field("_shopEntranceCamera", _shopEntranceCamera);
  v.Field("_cashMachineCamera", _cashMachineCamera);
  v.Field("_upgradesCamera", _upgradesCamera);
  v.Field("_changableCamera", _changableCamera);
  v.Field("_gifBoxText", _gifBoxText);
}

void CamerasHandler::Start() {
  ClaimSingleInstance(Instance, this);
}

void CamerasHandler::SetPriority(const engine::Ref<engine::VirtualCamera>& camera, int priority,
                                 const char* field) {
  if (engine::VirtualCamera* c = camera.get())
    c->SetPriority(priority);
  else
    Missing(field);
}

void CamerasHandler::ShowShopEntrance() {
  SetPriority(_shopEntranceCamera, kShownPriority, "_shopEntranceCamera");
  StartCoroutine(DelayedCall().InvokeAfterRealtime([this] { HideShopEntrance(); }, kShopEntranceSeconds));
}

void CamerasHandler::HideShopEntrance() {
  SetPriority(_shopEntranceCamera, kHiddenPriority, "_shopEntranceCamera");
}
void CamerasHandler::ShowCashMachineCamera() {
  SetPriority(_cashMachineCamera, kShownPriority, "_cashMachineCamera");
}
void CamerasHandler::HideCashMachineCamera() {
  SetPriority(_cashMachineCamera, kHiddenPriority, "_cashMachineCamera");
}
void CamerasHandler::ShowUpgradesCamera() {
  SetPriority(_upgradesCamera, kShownPriority, "_upgradesCamera");
}
void CamerasHandler::HideUpgradesCamera() {
  SetPriority(_upgradesCamera, kHiddenPriority, "_upgradesCamera");
}

void CamerasHandler::SetPlayerCameraFov(float fov) {
  if (engine::VirtualCamera* c = _playerCamera.get()) c->SetFieldOfView(fov);
}

void CamerasHandler::SetChangableCameraFov(float fov) {
  if (engine::VirtualCamera* c = _changableCamera.get()) c->SetFieldOfView(fov);
}

void CamerasHandler::ShowObject(float preDelay, engine::Transform* objectToShow, float zoomValue,
                                bool isGiftBox, float showTime) {
  if (!_playerCamera) return Missing("_playerCamera");
  if (!_changableCamera) return Missing("_changableCamera");
  StartCoroutine(ShowRoutine(preDelay, objectToShow, zoomValue, isGiftBox, showTime));
}

engine::Routine CamerasHandler::ShowRoutine(float preDelay, engine::Ref<engine::Transform> objectToShow,
                                            float zoomValue, bool isGiftBox, float showTime) {
  float originFov = _playerCamera ? _playerCamera->fieldOfView : 0.0f;
  co_await engine::WaitForSecondsRealtime{preDelay};

  if (isGiftBox && _gifBoxText) _gifBoxText->SetActive(true);
  // Each lens tween starts from the shot's own value, not from wherever the lens happens to
  // be: a shot running beside this one may have moved it.
  engine::Tween widen = engine::Tween::To([originFov] { return originFov; }, LensSetter(_playerCamera),
                                          kShotFov, kZoomSeconds, _playerCamera.get());
  co_await engine::WaitForSecondsRealtime{kHandOverSeconds};

  if (engine::VirtualCamera* shot = _changableCamera.get()) {
    shot->SetFollow(objectToShow.get());
    shot->SetPriority(kShotPriority);
    SetChangableCameraFov(kShotFov);
  }
  co_await engine::WaitForSecondsRealtime{kHandOverSeconds};

  engine::Tween zoom = engine::Tween::To([] { return kShotFov; }, LensSetter(_changableCamera), zoomValue,
                                         kZoomSeconds, _changableCamera.get());
  co_await engine::WaitForSecondsRealtime{showTime};

  // The lens tweens run on the game clock; one still running on a slowed clock would undo
  // the restore below.
  widen.Kill();
  zoom.Kill();
  SetPlayerCameraFov(originFov);
  if (engine::VirtualCamera* shot = _changableCamera.get()) {
    shot->SetPriority(kHiddenPriority);
    shot->transform()->SetParent(transform());
  }
  if (isGiftBox && _gifBoxText) _gifBoxText->SetActive(false);
}
