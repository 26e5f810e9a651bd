#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Dresses a customer's model: one shirt, one pair of trousers and one pair of shoes of those
// the model carries.
class ClothesChooser : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void RandomizeOutfit();

  std::vector<engine::Ref<engine::GameObject>> _shirts;
  std::vector<engine::Ref<engine::GameObject>> _pants;
  std::vector<engine::Ref<engine::GameObject>> _shoes;
};
