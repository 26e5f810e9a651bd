#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// The developer panel of debug builds: next and previous level, restart, and reset (which
// also wipes saved progress). Each raises its bus event; restart and reset reload the shop.
class DebugSystem : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;

  // Shows the panel only in a debug build, and inside the editor only when asked to.
  void Init();
  void NextLevel();
  void PreviousLevel();
  void RestartLevel();
  void ResetGame();

  bool showInEditor = false;
  engine::Event<> onNextLevel;
  engine::Event<> onPreviousLevel;
  engine::Event<> onRestartLevel;
  engine::Event<> onResetGame;

  // The panel's buttons, bound to the four operations when the panel is initialised.
  engine::Ref<engine::Button> nextLevelButton;
  engine::Ref<engine::Button> previousLevelButton;
  engine::Ref<engine::Button> restartLevelButton;
  engine::Ref<engine::Button> resetGameButton;

 private:
  bool wired_ = false;
};
