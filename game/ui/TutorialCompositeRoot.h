#pragma once

#include "engine/core/Ref.h"
#include "game/framework/CompositeRoot.h"
#include "game/framework/ILoadable.h"
#include "game/ui/Tutorial.h"

namespace Refactoring::tutorial {

// Hands the tutorial to the root order. Its load step resumes the saved stage, so in the
// scene's root list it comes after the zones root: the bought zones that the zones root
// replays at load must not reach the stages' triggers.
class TutorialCompositeRoot : public CompositeRoot, public ILoadable {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void ComposeRoot() override;
  void LoadState() override;

  engine::Ref<Tutorial> _tutorialHandler;
};

}  // namespace Refactoring::tutorial
