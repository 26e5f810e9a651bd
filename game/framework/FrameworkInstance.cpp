/*
 * Boots the framework once: on waking it registers this instance, initialises the services it
 * holds and asks the scene controller to load the game. The flag kept in FrameworkServices makes
 * any later instance remove itself instead.
 */
#include "game/framework/FrameworkInstance.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/FrameworkServices.h"
#include "game/framework/RequiredField.h"

ENGINE_REGISTER_COMPONENT(FrameworkInstance);

void FrameworkInstance::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("callbackSystem", callbackSystem);
  v.Field("joystickInputManager", joystickInputManager);
  v.Field("inputManager", inputManager);
  v.Field("audioManager", audioManager);
  v.Field("sceneController", sceneController);
  v.Field("analyticsManager", analyticsManager);
  v.Field("debugSystem", debugSystem);
  v.Field("particleSystemManager", particleSystemManager);
}

void FrameworkInstance::Awake() {
  Initialize();
}

void FrameworkInstance::Initialize() {
  if (FrameworkServices::IsInitialized()) {
    // Another framework already runs the game; this one must not start anything.
    engine::Object::Destroy(this);
    return;
  }
  // Registration comes before InitServices so that a service can already find the others through
  // FrameworkServices during its own Init.
  FrameworkServices::RegisterFramework(this);
  InitServices();
  Required(sceneController, "sceneController").LoadGame();
}

void FrameworkInstance::InitServices() {
  Required(callbackSystem, "callbackSystem").InitEvents();
  // The joystick manager is the one service initialised here that the scene may leave out; the
  // rest go through Required.
  if (joystickInputManager) joystickInputManager->Init();
  Required(audioManager, "audioManager").Init();
  Required(analyticsManager, "analyticsManager").Init();
  Required(debugSystem, "debugSystem").Init();
  Required(particleSystemManager, "particleSystemManager").Init();
}
