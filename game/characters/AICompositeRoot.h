#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/characters/CarrierBOT.h"
#include "game/characters/CarrierSpawner.h"
#include "game/characters/CustomerBOT.h"
#include "game/characters/CustomerSpawner.h"
#include "game/framework/CompositeRoot.h"

// The bots' root: makes the customer spawner (which reads the zone registry, so this root
// comes after the zones root) and ticks it every frame, and the carrier spawner that the
// carrier spots hire through.
class AICompositeRoot : public CompositeRoot {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void ComposeRoot() override;
  void Update() override;

  CustomerSpawner* Spawner() const { return customerSpawner.get(); }
  CarrierSpawner* Carriers() const { return carrierSpawner.get(); }

  std::vector<engine::Ref<engine::Transform>> _customersSpawnPoints;
  engine::Ref<CustomerBOT> _customerBOT;
  engine::Ref<CarrierBOT> _carrierBOT;
  engine::Ref<engine::Transform> _carriersParent;

 private:
  std::unique_ptr<CustomerSpawner> customerSpawner;
  std::unique_ptr<CarrierSpawner> carrierSpawner;
};
