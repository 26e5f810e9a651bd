#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UpgradeData.h"
#include "game/ui/UpgradeType.h"

class CarrierStats;

// One row of the upgrades window: the level bought so far, the price of the next one, and a
// buy button (money) with an ad button beside it for when the money isn't there. A purchase
// applies the next value of the row's data to the player's motor or to the row's carrier.
class UpgradePanel : public engine::Behaviour {
 public:
  using StateListener = engine::Event<>::Handler;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  void SetKindLabel();
  void RefreshCost();
  void RefreshLevelLabel();
  void RefreshAvailability();
  void ListenAds();
  void BuyWithMoney();
  void BuyWithAd();
  // Applies the value of the next level and moves on to the one after; a row already at its
  // last level takes nothing more. `silent` is the restore of saved levels: no report, no
  // save, no sound.
  void ApplyUpgrade(bool silent);

  void SubscribeStateChanged(const StateListener& h) { StateChanged.Add(h); }
  void UnsubscribeStateChanged(const StateListener& h) { StateChanged.Remove(h); }

  int GetLevel() const { return level; }
  int Cost() const { return cost; }
  bool CanBuy() const { return canBuy; }
  bool AdReady() const { return adReady; }
  bool AtMaximum() const;
  const std::string& KindLabel() const { return kindLabel; }
  CarrierStats* GetCarrierStats() const { return carrierStats.get(); }
  void SetCarrier(int number, std::shared_ptr<CarrierStats> stats);

  engine::Ref<UpgradeData> _upgradeData;
  engine::Ref<engine::Button> _buyButton;
  engine::Ref<engine::Button> _buyADSButton;
  engine::Ref<engine::Text> _costText;
  engine::Ref<engine::Text> _upgradesCount;
  engine::Ref<engine::Text> _upgradesObject;
  UpgradeType _upgradeType = UpgradeType::PlayerSpeed;
  engine::Color _unavialibleColor{0.6f, 0.6f, 0.6f, 1.0f};
  engine::Color _avialibleColor{0.2f, 0.75f, 0.35f, 1.0f};

  // The panel and its new level, after a purchase (not during the restore).
  engine::Event<UpgradePanel*, int> Upgraded;
  engine::Event<> StateChanged;

 private:
  void OnBalanceChanged(int balance);
  int MaxLevel() const;

  int level = 1;
  int cost = 0;
  bool canBuy = false;
  bool adReady = false;
  std::string kindLabel;
  std::shared_ptr<CarrierStats> carrierStats;
  engine::ScopedConnection adsLoaded_;
};
