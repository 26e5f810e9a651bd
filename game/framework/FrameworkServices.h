#pragma once

#include "engine/core/Ref.h"

class AudioManager;
class CallbackSystem;
class FrameworkInstance;
class JoystickInputManager;
class SceneController;

// Where code anywhere in the game finds the framework's shared services. It does not own the
// framework instance (the boot scene does) and nothing unregisters it: the boot scene lives for
// the whole run. The accessors are for use after start-up.
class FrameworkServices {
 public:
  FrameworkServices() = delete;

  static engine::Ref<FrameworkInstance> Instance;
  static bool Initialized;

  static void RegisterFramework(FrameworkInstance* instance);
  static bool IsInitialized() { return Initialized; }

  static CallbackSystem* GetCallbackSystem();
  static JoystickInputManager* GetJoystickInputManager();
  static AudioManager* GetAudioManager();
  static SceneController* GetSceneController();
};
