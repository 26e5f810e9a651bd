#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "game/framework/CamerasHandler.h"
#include "game/monetization/NoAdsButton.h"
#include "game/shop/BuyZoneREF.h"
#include "game/shop/PopupZoneType.h"
#include "game/ui/ToyButton.h"
#include "game/ui/ToyBuyButton.h"

class Item;
class ItemStack;
class Wallet;
class ZoneREF;

namespace Refactoring::tutorial {

// Leads a new player through the first minutes of the shop: each stage shows its hint object
// and waits for one signal of the game; the signal moves the tutorial on by one stage, which is
// saved at once. Reaching the end switches on what the tutorial held back (ads, boosters,
// regular customers, the locked-toy ad offer, the no-ads button), and the tutorial then keeps
// watching the balance until it can open the upgrade zone.
class Tutorial : public engine::Behaviour {
 public:
  // The balance at which the upgrade zone opens (that amount itself opens it).
  static constexpr int kUpgradeZoneMoney = 50;
  static constexpr float kCustomerWaitSeconds = 7.0f;
  static constexpr float kCashMachineShotSeconds = 2.0f;
  static constexpr float kUpgradesShotDelay = 1.0f;
  static constexpr float kUpgradesShotSeconds = 2.0f;

  void Fields(engine::FieldVisitor& v) override;

  void ComposeTutorial() {}
  void StartTutorial();
  void ShowStage();
  // Every stage's signal lands here, whatever it carries.
  void NextStage();
  void NextStage(ZoneREF*) { NextStage(); }
  void NextStage(PopupZoneType) { NextStage(); }
  void NextStage(ToyButton*) { NextStage(); }
  void NextStage(int) { NextStage(); }
  void NextStage(Item*) { NextStage(); }
  void FinishTutorial();
  void OpenUpgradeZoneWhenRich(int balance);

  int currentStage = 0;
  bool finished = false;

  std::vector<engine::Ref<engine::GameObject>> _stages;
  engine::Ref<ToyBuyButton> _buyToyButton;
  engine::Ref<ToyButton> _toyButton;
  engine::Ref<engine::Button> _startProductionButton;
  engine::Ref<CamerasHandler> _camerasHandler;
  engine::Ref<BuyZoneREF> _upgradeZone;
  engine::Ref<engine::GameObject> _trash;
  engine::Ref<Refactoring::InApp::NoAdsButton> _noAdsButton;

 private:
  void ArmStage();
  int StageCount() const { return static_cast<int>(_stages.size()); }
  // The toy button that owns the stage's buy button: a toy already bought hides that button,
  // so its click could never come.
  bool BuyToyAlreadyBought() const;
  static ItemStack* PlayerStack();
  static Wallet* PlayerWallet();

  engine::Routine CustomerWaitRoutine();
  engine::Routine CashMachineCameraRoutine();
  engine::Routine UpgradeZoneRoutine();
};

}  // namespace Refactoring::tutorial
