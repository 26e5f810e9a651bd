#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/ui/BasePopup.h"
#include "game/ui/UpgradePanel.h"

class CarrierStats;

// The upgrades window: the player's rows from the start, two more for every carrier hired.
// Every purchase saves the levels of all rows, in row order, and the next start applies them
// again before the rows show.
class UpgradeStatsPopup : public BasePopup {
 public:
  static engine::Ref<UpgradeStatsPopup> Instance;

  void Fields(engine::FieldVisitor& v) override;
  void InitPopup() override;

  // `number` counts the carriers hired so far, the new one included.
  void AddCarrierPanels(int number, std::shared_ptr<CarrierStats> stats);
  void RestoreLevels();
  bool AnyUpgradeAffordable() const;

  const std::vector<engine::Ref<UpgradePanel>>& panels() const { return upgradePanels; }

  engine::Ref<engine::Button> _exitButton;
  engine::Ref<engine::GameObject> _playerUpgradePanel;
  engine::Ref<engine::GameObject> _carrierUpgradePanelPref;
  engine::Ref<engine::Transform> _panelsContent;

 private:
  void Adopt(UpgradePanel* panel);
  void SaveLevels(UpgradePanel* panel, int level);

  std::vector<engine::Ref<UpgradePanel>> upgradePanels;
};
