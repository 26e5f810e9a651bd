#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

// A zone's ground marking: it grows flat while the player stands in the zone and shrinks back
// when the player leaves.
class ZoneVisual : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;

  void RememberBaseScale();
  void Highlight();
  void ResetHighlight();
  engine::Vector3 baseScale() const { return baseScale_; }

  engine::Ref<engine::Transform> _visualBounds;

 private:
  engine::Vector3 baseScale_{1, 1, 1};
};
