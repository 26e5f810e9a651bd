/*
 * Wires up the interface: ComposeRoot builds the registry, initialises whichever windows and
 * boosters the scene has, and writes the current balance to the money label. After that the label
 * follows the player's money-changed event while the component is enabled, and LateLoadState
 * leaves the upgrades window to restore its levels. Composing throws without a player; the other
 * references may be empty.
 */
#include "game/ui/UICompositeRoot.h"

#include <stdexcept>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(UICompositeRoot);

void UICompositeRoot::Fields(engine::FieldVisitor& v) {
  CompositeRoot::Fields(v);
  v.Field("_constructorPopup", _constructorPopup);
  v.Field("_upgradeStatsPopup", _upgradeStatsPopup);
  v.Field("_offerWindowPopup", _offerWindowPopup);
  v.Field("_boosters", _boosters);
  v.Field("_inGameBoosters", _inGameBoosters);
  v.Field("_choosedToy", _choosedToy);
  v.Field("_player", _player);
  v.Field("_moneyHudText", _moneyHudText);
}

void UICompositeRoot::ComposeRoot() {
  // Made first, because the registrations below go into it; a registry set earlier through
  // SetPopupRegistry is replaced.
  _popupRegistry = std::make_shared<PopupRegistry>();
  if (_choosedToy) _choosedToy->InitInstance();
  if (_constructorPopup) _popupRegistry->RegisterPopup(_constructorPopup.get());
  if (_upgradeStatsPopup) _popupRegistry->RegisterPopup(_upgradeStatsPopup.get());
  if (_constructorPopup) _constructorPopup->InitPopup();
  if (_upgradeStatsPopup) _upgradeStatsPopup->InitPopup();
  // Not registered: its callers open it directly.
  if (_offerWindowPopup) _offerWindowPopup->InitPopup();
  if (!_player) throw std::runtime_error("Field \"_player\" is empty");
  if (_boosters) _boosters->Init(_player.get());
  if (_inGameBoosters) _inGameBoosters->Init();
  // The listener hears of changes only, so the starting balance is written directly.
  UpdateMoneyHud(_player->GetMoney());
}

void UICompositeRoot::OnEnable() {
  if (Player* p = _player.get())
    p->AddMoneyChangedListener(Player::MoneyListener(this, &UICompositeRoot::UpdateMoneyHud));
}

void UICompositeRoot::OnDisable() {
  if (Player* p = _player.get())
    p->RemoveMoneyChangedListener(Player::MoneyListener(this, &UICompositeRoot::UpdateMoneyHud));
}

// Carrier rows must exist by now: RestoreLevels ignores saved entries that have no row.
void UICompositeRoot::LateLoadState() {
  if (UpgradeStatsPopup* upgrades = _upgradeStatsPopup.get()) upgrades->RestoreLevels();
}

void UICompositeRoot::UpdateMoneyHud(int balance) {
  if (engine::Text* label = _moneyHudText.get()) label->SetText(std::to_string(balance));
}
