/*
 * Passes two phases of scene start-up on to the referenced tutorial: composing calls
 * ComposeTutorial, loading calls StartTutorial.
 */
#include "game/ui/TutorialCompositeRoot.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Refactoring::tutorial {

ENGINE_REGISTER_COMPONENT(TutorialCompositeRoot);

void TutorialCompositeRoot::Fields(engine::FieldVisitor& v) {
  CompositeRoot::Fields(v);
  v.Field("_tutorialHandler", _tutorialHandler);
}

void TutorialCompositeRoot::ComposeRoot() {
  if (Tutorial* tutorial = _tutorialHandler.get()) tutorial->ComposeTutorial();
}

// Only this phase logs an empty reference, while ComposeRoot skips it silently, so a scene without
// a tutorial gives one error and loading carries on.
void TutorialCompositeRoot::LoadState() {
  Tutorial* tutorial = _tutorialHandler.get();
  if (!tutorial) {
    engine::Log::Error("TutorialCompositeRoot: field \"_tutorialHandler\" is empty; no tutorial runs");
    return;
  }
  tutorial->StartTutorial();
}

}  // namespace Refactoring::tutorial
