#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

// Relays the trigger volume's enter and exit notifications for colliders on the chosen layers
// only, so a zone hears the player and not every customer walking through it.
class LayerTrigger : public engine::Behaviour {
 public:
  using Listener = engine::Delegate<engine::Collider*>;

  engine::LayerMask layers;
  // The volume this relay serves, for the reader of the scene; the notifications come from
  // whatever trigger sits on this object.
  engine::Ref<engine::Collider> trigger;
  engine::Event<engine::Collider*> OnTriggerEnterEvent;
  engine::Event<engine::Collider*> OnTriggerExitEvent;

  void Fields(engine::FieldVisitor& v) override;

  void AddEnterListener(const Listener& l) { OnTriggerEnterEvent.Add(l); }
  // Takes out the last equal entry; nothing when there is none.
  void RemoveEnterListener(const Listener& l) { OnTriggerEnterEvent.Remove(l); }
  void AddExitListener(const Listener& l) { OnTriggerExitEvent.Add(l); }

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  bool Reported(const engine::Collider* other) const;
};
