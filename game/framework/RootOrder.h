#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/CompositeRoot.h"
#include "game/framework/Sounds.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/Analytics.h"
#include "game/monetization/InAppManager.h"

// Starts the shop scene: fixes the frame rate, initialises the game's services, then runs the
// composition roots in three passes (compose and enable, load, late load), so every root is
// wired before any saved state is restored. An error in any step ends the sequence there.
class RootOrder : public engine::Behaviour {
 public:
  static constexpr int kTargetFrameRate = 60;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  std::vector<engine::Ref<CompositeRoot>> _compositeRoots;
  engine::Ref<Refactoring::ads::AdManager> _adManager;
  engine::Ref<Refactoring::analytics::Analytics> _analytics;
  engine::Ref<Refactoring::feeling::Sounds> _sounds;
  engine::Ref<Refactoring::InApp::InAppManager> _inAppManager;
};
