#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The number label of a zone (a buy zone's remaining price).
class ContainerZoneVisual : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void SetCount(int count);

  engine::Ref<engine::Text> _countText;
};
