/*
 * Turns the enter and exit events of a layer trigger into the jump flag on a character's input.
 * OnEnable subscribes both handlers, and each passes its collider to SetJump with the value to
 * write.
 */
#include "game/characters/InvisibleJumper.h"

#include "engine/character/CharacterInput.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(InvisibleJumper);

namespace {
void SetJump(engine::Collider* other, bool jump) {
  if (!other) return;
  // An object without a CharacterInput is left alone, so the handlers can pass on whatever
  // collider the trigger reports.
  if (auto* input = other->gameObject()->GetComponent<engine::CharacterInput>()) input->jump = jump;
}
}  // namespace

void InvisibleJumper::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_layerTrigger", _layerTrigger);
}

void InvisibleJumper::OnEnable() {
  if (LayerTrigger* trigger = _layerTrigger.get()) {
    // Removal is given a listener built anew, so the receiver and method here must match those in
    // OnDisable.
    trigger->AddEnterListener(LayerTrigger::Listener(this, &InvisibleJumper::OnEntered));
    trigger->AddExitListener(LayerTrigger::Listener(this, &InvisibleJumper::OnExited));
  }
}

void InvisibleJumper::OnDisable() {
  // The exit handler stays: a character still inside when the jumper goes off must not keep
  // jumping after it walks out.
  if (LayerTrigger* trigger = _layerTrigger.get())
    trigger->RemoveEnterListener(LayerTrigger::Listener(this, &InvisibleJumper::OnEntered));
}

void InvisibleJumper::OnEntered(engine::Collider* other) {
  SetJump(other, true);
}

void InvisibleJumper::OnExited(engine::Collider* other) {
  SetJump(other, false);
}
