#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/characters/Boosters.h"
#include "game/characters/InGameBoosters.h"
#include "game/characters/Player.h"
#include "game/framework/CompositeRoot.h"
#include "game/framework/ILateLoadable.h"
#include "game/shop/ChoosedToy.h"
#include "game/ui/ConstructorPopup.h"
#include "game/ui/OfferWindow.h"
#include "game/ui/PopupRegistry.h"
#include "game/ui/UpgradeStatsPopup.h"

// The user interface's composition root: makes the popup registry that the popup zones open
// windows through, initialises the popups and the boosters, and keeps the money label in step
// with the player's wallet; once every root has loaded, it applies the saved upgrade levels.
// Comes after the player root (it reads the balance) and before the zones root (which takes
// the registry).
class UICompositeRoot : public CompositeRoot, public ILateLoadable {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void ComposeRoot() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateLoadState() override;

  // The balance as a plain whole number: no separators, no currency sign.
  void UpdateMoneyHud(int balance);

  PopupRegistry* popupRegistry() const { return _popupRegistry.get(); }
  void SetPopupRegistry(std::shared_ptr<PopupRegistry> registry) { _popupRegistry = std::move(registry); }

  engine::Ref<ConstructorPopup> _constructorPopup;
  engine::Ref<UpgradeStatsPopup> _upgradeStatsPopup;
  engine::Ref<OfferWindow> _offerWindowPopup;
  engine::Ref<Boosters> _boosters;
  engine::Ref<InGameBoosters> _inGameBoosters;
  engine::Ref<ChoosedToy> _choosedToy;
  engine::Ref<Player> _player;
  engine::Ref<engine::Text> _moneyHudText;

 private:
  std::shared_ptr<PopupRegistry> _popupRegistry;
};
