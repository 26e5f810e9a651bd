/*
 * Binds four panel buttons to operations that tell the local listeners first and the event bus
 * second; restart and reset then reload through the scene controller. Init has to run before the
 * buttons do anything. The bus and the controller are looked up in FrameworkServices at each
 * press, not kept here.
 */
#include "game/framework/DebugSystem.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/BuildInfo.h"
#include "game/framework/CallbackSystem.h"
#include "game/framework/FrameworkServices.h"
#include "game/framework/SceneController.h"
#include "platform/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(DebugSystem);

void DebugSystem::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("showInEditor", showInEditor);
  v.Field("nextLevelButton", nextLevelButton);
  v.Field("previousLevelButton", previousLevelButton);
  v.Field("restartLevelButton", restartLevelButton);
  v.Field("resetGameButton", resetGameButton);
}

void DebugSystem::Init() {
  // A repeated Init may update the visibility, but binding again would make one press run its
  // operation twice.
  if (!wired_) {
    wired_ = true;
    if (nextLevelButton) nextLevelButton->onClick.Add(this, &DebugSystem::NextLevel);
    if (previousLevelButton) previousLevelButton->onClick.Add(this, &DebugSystem::PreviousLevel);
    if (restartLevelButton) restartLevelButton->onClick.Add(this, &DebugSystem::RestartLevel);
    if (resetGameButton) resetGameButton->onClick.Add(this, &DebugSystem::ResetGame);
  }
  // In the editor with showInEditor false, a debug build gives true && (false || false), so the
  // panel is hidden. Outside the editor showInEditor has no effect.
  gameObject()->SetActive(BuildInfo::isDebugBuild && (!BuildInfo::isEditor || showInEditor));
}

void DebugSystem::NextLevel() {
  onNextLevel.Invoke();
  FrameworkServices::GetCallbackSystem()->Raise("onDebugNextLevel");
}

void DebugSystem::PreviousLevel() {
  onPreviousLevel.Invoke();
  FrameworkServices::GetCallbackSystem()->Raise("onDebugPreviosLevel");
}

void DebugSystem::RestartLevel() {
  onRestartLevel.Invoke();
  FrameworkServices::GetCallbackSystem()->Raise("onDebugRestartLevel");
  FrameworkServices::GetSceneController()->ReloadGame();
}

void DebugSystem::ResetGame() {
  onResetGame.Invoke();
  FrameworkServices::GetCallbackSystem()->Raise("onDebugResetGame");
  // The wipe comes before the reload, so the game starts again with the preferences already
  // cleared.
  platform::PlayerPrefs::DeleteAll();
  FrameworkServices::GetSceneController()->ReloadGame();
}
