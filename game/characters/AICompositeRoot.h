#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/characters/CustomerBOT.h"
#include "game/characters/CustomerSpawner.h"
#include "game/framework/CompositeRoot.h"

// The bots' root: makes the customer spawner (which reads the zone registry, so this root
// comes after the zones root) and ticks it every frame.
class AICompositeRoot : public CompositeRoot {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void ComposeRoot() override;
  void Update() override;

  CustomerSpawner* Spawner() const { return customerSpawner.get(); }

  std::vector<engine::Ref<engine::Transform>> _customersSpawnPoints;
  engine::Ref<CustomerBOT> _customerBOT;
  // The carriers' template and parent, for the carrier hiring.
  engine::Ref<engine::Behaviour> _carrierBOT;
  engine::Ref<engine::Transform> _carriersParent;

 private:
  std::unique_ptr<CustomerSpawner> customerSpawner;
};
