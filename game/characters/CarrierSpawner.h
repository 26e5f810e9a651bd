#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class CarrierBOT;

// Hires carriers: each bought carrier spot makes one, for its area, under the carriers'
// parent. Carriers stay for the rest of the scene; each gets its own upgrade rows.
class CarrierSpawner {
 public:
  // The spawner of the running shop scene; one made by a reload of the scene takes the place.
  static CarrierSpawner* Instance;

  CarrierSpawner(CarrierBOT* carrierTemplate, engine::Transform* carriersParent);
  ~CarrierSpawner();
  CarrierSpawner(const CarrierSpawner&) = delete;
  CarrierSpawner& operator=(const CarrierSpawner&) = delete;

  // Null when the scene has no carrier template.
  CarrierBOT* SpawnCarrier(engine::Transform* point, int area);

  const std::vector<engine::Ref<CarrierBOT>>& carriers() const { return carriers_; }

 private:
  engine::Ref<CarrierBOT> carrierTemplate_;
  std::vector<engine::Ref<CarrierBOT>> carriers_;
  engine::Ref<engine::Transform> carriersParent_;
};
