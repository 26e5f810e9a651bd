/*
 * Runs one upgrade row from display to purchase. The money button and the ad button both end in
 * ApplyUpgrade, which pushes the current level's value to the player's motor or the carrier,
 * raises the level and redraws the row. The level names the next purchase, not the number already
 * made, and the price, label and button states are worked out from it and the wallet's balance.
 * Upgraded goes out for real purchases only, StateChanged after every availability refresh.
 */
#include "game/ui/UpgradePanel.h"

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/characters/CarrierStats.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerMotor.h"
#include "game/framework/EnumText.h"
#include "game/framework/SaveWriter.h"
#include "game/framework/Sounds.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/Analytics.h"
#include "game/shop/Wallet.h"
#include "platform/Haptics.h"

ENGINE_REGISTER_COMPONENT(UpgradePanel);

namespace {
Wallet* PlayerWallet() {
  Player* player = Player::Instance.get();
  return player ? player->wallet() : nullptr;
}
}  // namespace

void UpgradePanel::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_upgradeData", _upgradeData);
  v.Field("_buyButton", _buyButton);
  v.Field("_buyADSButton", _buyADSButton);
  v.Field("_costText", _costText);
  v.Field("_upgradesCount", _upgradesCount);
  v.Field("_upgradesObject", _upgradesObject);
  v.Field("_upgradeType", _upgradeType);
  v.Field("_unavialibleColor", _unavialibleColor);
  v.Field("_avialibleColor", _avialibleColor);
}

// The order matters: the level label contains the kind label, and availability compares the
// balance with the cost set just before. The level is read and not reset, so levels restored
// earlier survive.
void UpgradePanel::Start() {
  SetKindLabel();
  RefreshCost();
  RefreshLevelLabel();
  RefreshAvailability();
  ListenAds();
  if (Wallet* wallet = PlayerWallet()) wallet->BalanceChanged.Add(this, &UpgradePanel::OnBalanceChanged);
  if (engine::Button* buy = _buyButton.get()) buy->onClick.Add(this, &UpgradePanel::BuyWithMoney);
}

// Has to come before a carrier row's first ApplyUpgrade, since a value applied without stats is
// dropped while the level still rises.
void UpgradePanel::SetCarrier(int number, std::shared_ptr<CarrierStats> stats) {
  if (engine::Text* title = _upgradesObject.get()) title->SetText("Carrier " + std::to_string(number));
  carrierStats = std::move(stats);
}

int UpgradePanel::MaxLevel() const {
  const UpgradeData* data = _upgradeData.get();
  return data ? data->MaxLevel() : 0;
}

bool UpgradePanel::AtMaximum() const {
  // With 3 prices, levels 1 to 3 can still be bought and level 4 is the top. Without data MaxLevel
  // is 0, so the row counts as full from level 1; this is what lets callers use _upgradeData
  // unchecked after the test.
  return MaxLevel() < level;
}

void UpgradePanel::SetKindLabel() {
  kindLabel = _upgradeType == UpgradeType::PlayerSpeed || _upgradeType == UpgradeType::CarrierSpeed ? "Speed"
                                                                                                    : "Stack";
}

void UpgradePanel::RefreshCost() {
  // ApplyUpgrade passes through here after the money is spent, so the reduced balance reaches
  // SaveWriter before Upgraded makes the window save the levels.
  if (Wallet* wallet = PlayerWallet()) SaveWriter::SetPlayerMoney(wallet->Balance());
  if (AtMaximum()) {
    if (engine::Text* label = _costText.get()) label->SetText("MAX");
    return;
  }
  cost = _upgradeData->CostOnLevel(level);
  if (engine::Text* label = _costText.get()) label->SetText(std::to_string(cost));
}

void UpgradePanel::RefreshLevelLabel() {
  // Shows purchases made: a new row at level 1 reads "Lvl.0".
  if (engine::Text* label = _upgradesCount.get())
    label->SetText(kindLabel + " - Lvl." + std::to_string(level - 1));
}

void UpgradePanel::RefreshAvailability() {
  Wallet* wallet = PlayerWallet();
  // At the top the cost keeps the last price, so a rich player would pass the balance test;
  // AtMaximum has to be asked separately. Without a wallet the row is blocked.
  const bool blocked = !wallet || wallet->Balance() < cost || AtMaximum();
  auto* tint = _buyButton ? _buyButton->GetComponent<engine::Image>() : nullptr;
  if (tint) tint->SetColor(blocked ? _unavialibleColor : _avialibleColor);
  canBuy = !blocked;
  // The ad is offered only in place of money: an affordable or finished row hides it.
  if (engine::Button* ad = _buyADSButton.get())
    ad->gameObject()->SetActive(blocked && adReady && !AtMaximum());
  StateChanged.Invoke();
}

void UpgradePanel::ListenAds() {
  using Refactoring::ads::AdManager;
  // The lambda holds a bare this, so the connection is kept in a member that ends it together with
  // the row.
  if (AdManager* ads = AdManager::Instance.get())
    adsLoaded_ = ads->AnyAdsLoaded.AddLambda([this] { adReady = true; });
  if (engine::Button* ad = _buyADSButton.get()) ad->onClick.Add(this, &UpgradePanel::BuyWithAd);
}

void UpgradePanel::OnBalanceChanged(int /*balance*/) {
  RefreshAvailability();
}

void UpgradePanel::BuyWithMoney() {
  if (AtMaximum()) return;
  Wallet* wallet = PlayerWallet();
  if (wallet && wallet->TrySpend(cost, true)) ApplyUpgrade(false);
}

void UpgradePanel::BuyWithAd() {
  using Refactoring::ads::AdManager;
  AdManager* ads = AdManager::Instance.get();
  if (!ads) return;
  // The callback can run after the row is gone, so it keeps a Ref and checks it rather than
  // capturing this.
  engine::Ref<UpgradePanel> self(this);
  ads->ShowRewarded(-1, EnumText(_upgradeType), [self] {
    // The reward comes after the ad: by then the row may have reached its top by money.
    if (UpgradePanel* panel = self.get()) panel->ApplyUpgrade(false);
  });
}

void UpgradePanel::ApplyUpgrade(bool silent) {
  if (AtMaximum()) return;
  // Value and price are read before the level goes up, because both belong to the purchase being
  // made: going from level 2 to 3 uses entry 1 of each list.
  const float value = _upgradeData->ValueOnLevel(level);
  const int paid = _upgradeData->CostOnLevel(level);
  PlayerMotor* motor = Player::Instance ? Player::Instance->motor() : nullptr;
  switch (_upgradeType) {
    case UpgradeType::PlayerSpeed:
      if (motor) motor->SetMoveSpeed(value);
      break;
    case UpgradeType::PlayerStack:
      // Capacities are whole numbers, so a value of 3.9 gives 3.
      if (motor) motor->SetStackCapacity(static_cast<int>(value));
      break;
    case UpgradeType::CarrierStack:
      if (carrierStats) carrierStats->SetStackCapacity(static_cast<int>(value));
      break;
    case UpgradeType::CarrierSpeed:
      if (carrierStats) carrierStats->SetMoveSpeed(value);
      break;
  }
  ++level;
  RefreshCost();
  RefreshLevelLabel();
  if (!silent) {
    if (auto* analytics = Refactoring::analytics::Analytics::Instance.get())
      analytics->SendUpgradeBuy(_upgradeType, level, paid);
    // Sent after the increment, since the listening window reads GetLevel() from the rows when it
    // saves.
    Upgraded.Invoke(this, level);
    platform::Haptics::Light();
    using Refactoring::feeling::Sounds;
    if (Sounds* sounds = Sounds::Instance.get())
      sounds->PlaySound(Refactoring::feeling::SoundType::UpgradeBought, false);
  }
  RefreshAvailability();
}
