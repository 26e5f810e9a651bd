#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CallbackSystem.h"
#include "game/framework/DebugSystem.h"
#include "game/framework/InputManager.h"
#include "game/framework/JoystickInputManager.h"
#include "game/framework/ParticleSystemManager.h"
#include "game/framework/SceneController.h"
#include "game/monetization/AnalyticsManager.h"

// The boot scene's holder of the framework services. When it wakes it registers itself,
// initialises the services in a fixed order (the bus first, so nothing subscribes or raises
// before it exists) and only then asks for the shop scene.
class FrameworkInstance : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  void Initialize();
  void InitServices();

  engine::Ref<CallbackSystem> callbackSystem;
  engine::Ref<JoystickInputManager> joystickInputManager;
  // Needs no initialisation; kept here so the boot scene names every framework service.
  engine::Ref<InputManager> inputManager;
  engine::Ref<AudioManager> audioManager;
  engine::Ref<SceneController> sceneController;
  engine::Ref<AnalyticsManager> analyticsManager;
  engine::Ref<DebugSystem> debugSystem;
  engine::Ref<ParticleSystemManager> particleSystemManager;
};
