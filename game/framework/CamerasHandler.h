#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

// The shop's camera director. The view follows the virtual camera of highest priority; the
// director raises and lowers three fixed showcase cameras and one camera it can point at
// anything, and never touches the player camera's priority (scene data, between 9 and 11).
// Its waits run in real time so a paused or slowed game clock does not stretch a shot.
class CamerasHandler : public engine::Behaviour {
 public:
  static constexpr int kShownPriority = 11;
  static constexpr int kHiddenPriority = 9;
  static constexpr int kShotPriority = 12;

  // Set when the director starts, so callers reach it from the first frame on.
  static engine::Ref<CamerasHandler> Instance;

  engine::Ref<engine::VirtualCamera> _playerCamera;
  engine::Ref<engine::VirtualCamera> _shopEntranceCamera;
  engine::Ref<engine::VirtualCamera> _cashMachineCamera;
  engine::Ref<engine::VirtualCamera> _upgradesCamera;
  engine::Ref<engine::VirtualCamera> _changableCamera;
  // The caption shown over the gift-box shot.
  engine::Ref<engine::GameObject> _gifBoxText;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  // Flies the view to the target with a zoom, holds it for `showTime` and comes back to the
  // player; returns at once. Shots are not queued: a second one runs beside the first.
  void ShowObject(float preDelay, engine::Transform* objectToShow, float zoomValue, bool isGiftBox,
                  float showTime);
  // Shows the shop entrance for 2 s of real time.
  void ShowShopEntrance();
  void HideShopEntrance();
  void ShowCashMachineCamera();
  void HideCashMachineCamera();
  void ShowUpgradesCamera();
  void HideUpgradesCamera();
  void SetPlayerCameraFov(float fov);
  void SetChangableCameraFov(float fov);

 private:
  engine::Routine ShowRoutine(float preDelay, engine::Ref<engine::Transform> objectToShow, float zoomValue,
                              bool isGiftBox, float showTime);
  static void SetPriority(const engine::Ref<engine::VirtualCamera>& camera, int priority, const char* field);
};
