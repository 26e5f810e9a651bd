#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Lights the upgrade zone while some upgrade can be bought. It follows the rows' state changes
// from enable to disable and doesn't look by itself when enabled.
class UpgradeZoneVFX : public engine::Behaviour {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  void RefreshAbleToBuy();

  engine::Ref<engine::GameObject> _ableToBuyVFX;
};
