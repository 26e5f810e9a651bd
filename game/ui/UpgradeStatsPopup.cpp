/*
 * Gathers the upgrade rows into one list and keeps their levels across sessions. InitPopup adopts
 * the player's rows, AddCarrierPanels appends a carrier's, and each adopted row triggers
 * SaveLevels when it is bought. A row's place in the list is its only identity in the save, so
 * rows must be adopted in the same order at every start, and before RestoreLevels runs.
 */
#include "game/ui/UpgradeStatsPopup.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"

ENGINE_REGISTER_COMPONENT(UpgradeStatsPopup);

engine::Ref<UpgradeStatsPopup> UpgradeStatsPopup::Instance;
static engine::StaticReset reset([] { UpgradeStatsPopup::Instance.Reset(); });

void UpgradeStatsPopup::Fields(engine::FieldVisitor& v) {
  BasePopup::Fields(v);
  v.Field("_exitButton", _exitButton);
  v.Field("_playerUpgradePanel", _playerUpgradePanel);
  v.Field("_carrierUpgradePanelPref", _carrierUpgradePanelPref);
  v.Field("_panelsContent", _panelsContent);
}

void UpgradeStatsPopup::InitPopup() {
  BasePopup::InitPopup();
  if (engine::Button* exit = _exitButton.get())
    exit->onClick.Add(static_cast<BasePopup*>(this), &BasePopup::ClosePopup);
  if (engine::GameObject* rows = _playerUpgradePanel.get()) {
    std::vector<UpgradePanel*> found;
    rows->GetComponentsInChildren(found, true);
    for (UpgradePanel* panel : found) Adopt(panel);
  }
  Instance.Reset(this);
}

// Nothing checks for duplicates: adopting a row twice would give it two entries in the save and
// shift those after it.
void UpgradeStatsPopup::Adopt(UpgradePanel* panel) {
  upgradePanels.emplace_back(panel);
  panel->Upgraded.Add(this, &UpgradeStatsPopup::SaveLevels);
}

void UpgradeStatsPopup::AddCarrierPanels(int number, std::shared_ptr<CarrierStats> stats) {
  if (!_carrierUpgradePanelPref) return;
  engine::GameObject* rows = engine::Instantiate(_carrierUpgradePanelPref.get(), _panelsContent.get());
  std::vector<UpgradePanel*> found;
  rows->GetComponentsInChildren(found, true);
  for (UpgradePanel* panel : found) {
    // The rows made for one carrier share the same stats object, so its speed and stack upgrades
    // act on the same carrier.
    panel->SetCarrier(number, stats);
    Adopt(panel);
  }
}

void UpgradeStatsPopup::SaveLevels(UpgradePanel* /*panel*/, int /*level*/) {
  std::vector<std::int32_t> levels;
  // A row that no longer exists is written as level 1, which keeps the later rows at their
  // positions.
  for (const auto& panel : upgradePanels) levels.push_back(panel ? panel->GetLevel() : 1);
  SaveWriter::SetUpgradeLevels(levels);
}

void UpgradeStatsPopup::RestoreLevels() {
  const std::vector<std::int32_t> saved = SaveLoader::GetUpgrades();
  // Rows are matched by position; entries past the rows present (a carrier that is no longer
  // hired) are left alone, and a level past the data's last one stops at the top.
  const std::size_t rows = std::min(saved.size(), upgradePanels.size());
  for (std::size_t i = 0; i < rows; ++i) {
    UpgradePanel* panel = upgradePanels[i].get();
    if (!panel) continue;
    // Replays the purchases one by one: a saved 3 applies levels 1 and 2 and leaves the row at 3,
    // while 1 or less applies none. It counts from 1 whatever the row's level is, so a second call
    // would raise the rows again. Silent upgrades don't fire Upgraded, so the save isn't
    // overwritten halfway through.
    for (int n = 1; n < saved[i] && !panel->AtMaximum(); ++n) panel->ApplyUpgrade(true);
  }
}

bool UpgradeStatsPopup::AnyUpgradeAffordable() const {
  return std::any_of(upgradePanels.begin(), upgradePanels.end(),
                     [](const engine::Ref<UpgradePanel>& p) { return p && p->CanBuy(); });
}
