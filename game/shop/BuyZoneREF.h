#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/shop/ContainerZoneREF.h"

class BuyZoneEffector;
class ContainerZoneVisual;
class Item;
class Money;
class Wallet;

// A patch of floor with a price. While the player stands in it money flies in bill by bill,
// each bill after the first carrying an extra tenth of what this visit has paid so far; when
// the price is covered the effector unlocks what comes next and the zone removes itself. The
// part still owed is saved, so a partly paid zone keeps its progress.
class BuyZoneREF : public ContainerZoneREF {
 public:
  static constexpr float kCameraPreDelay = 0.4f;
  static constexpr float kCameraShowSeconds = 2.0f;

  engine::Event<> Bought;
  int _zoneCost = 0;
  engine::Ref<ContainerZoneVisual> _containerZoneVisual;
  engine::Ref<BuyZoneEffector> _zoneEffector;
  engine::Ref<engine::Button> _buyFromRewardButton;
  bool _needToShowNextZone = false;
  float _cameraScale = 45.0f;

  void Fields(engine::FieldVisitor& v) override;
  void OnPlayerEnter(ItemStack* playerStack) override;

  void CompleteZone(bool isLoad, bool playSound);
  // A rewarded ad paid for the zone: completes it as a purchase in play, reported as bought by ad.
  void CompleteZoneByAd();
  void AddBoughtListener(const engine::Delegate<>& handler) { Bought.Add(handler); }
  void RemoveBoughtListener(const engine::Delegate<>& handler) { Bought.Remove(handler); }
  bool IsBought() const { return bought; }
  // What the label shows: the price less the bills that have landed.
  int DisplayRemaining() const { return displayRemaining; }
  int RemainingToSend() const { return remainingToSend; }
  // What the player has paid into buy zones since the game started, change given back taken
  // off: money leaving the shop here, to square the books. Zones that a reward or the game
  // completes cost nothing.
  static long MoneyPaidIn();

 protected:
  void OnInitialized(bool isLoad) override;
  void OnItemArrived(Item* item) override;
  void OnStopTaking() override;
  bool SavesRemainingCost() const override { return true; }

 private:
  void OnMoneySent(Item* item, engine::Transform* target);
  void ShowCount();
  void ShowRewardButton();
  void BuyZoneByAd();
  void SaveRemaining();
  void ReleaseBillsInFlight();
  void ReportPurchase(BuyZoneEffector* effector);
  Wallet* PayerWallet() const;

  int displayRemaining = 0;
  bool bought = false;
  bool boughtByAd = false;
  int extraTake = 0;
  int paidTotal = 0;
  bool paidThisVisit = false;
  // Bills sent and not landed yet: a zone bought while they fly gives them back to the pool
  // instead of taking them down with it.
  std::vector<engine::Ref<Money>> inFlight;
};
