/*
 * Keeps one static reference to the registered framework instance and answers each service lookup
 * by reading that instance's fields at the time of the call. A lookup gives null before
 * registration and after a reset.
 */
#include "game/framework/FrameworkServices.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "game/framework/FrameworkInstance.h"

engine::Ref<FrameworkInstance> FrameworkServices::Instance;
bool FrameworkServices::Initialized = false;

// Both statics are cleared together: a flag left true would make the next FrameworkInstance
// destroy itself instead of booting.
static engine::StaticReset reset([] {
  FrameworkServices::Instance.Reset();
  FrameworkServices::Initialized = false;
});

void FrameworkServices::RegisterFramework(FrameworkInstance* instance) {
  Instance.Reset(instance);
  Initialized = true;
  engine::Log::Info("Quorvik is Initialized");
}

CallbackSystem* FrameworkServices::GetCallbackSystem() {
  return Instance ? Instance->callbackSystem.get() : nullptr;
}
JoystickInputManager* FrameworkServices::GetJoystickInputManager() {
  return Instance ? Instance->joystickInputManager.get() : nullptr;
}
AudioManager* FrameworkServices::GetAudioManager() {
  return Instance ? Instance->audioManager.get() : nullptr;
}
SceneController* FrameworkServices::GetSceneController() {
  return Instance ? Instance->sceneController.get() : nullptr;
}
