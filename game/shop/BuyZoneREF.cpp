/*
 * Keeps the price in two counts: remainingToSend falls when a bill leaves the player,
 * displayRemaining when that bill lands. OnMoneySent sets the surcharge and gives change, and
 * OnItemArrived completes the zone once the displayed count reaches zero. A rewarded ad takes the
 * other path, through BuyZoneByAd and CompleteZoneByAd, to the same CompleteZone. What gets saved
 * is remainingToSend, so bills still in the air count as paid.
 */
#include "game/shop/BuyZoneREF.h"

#include <algorithm>
#include <map>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "game/framework/CamerasHandler.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"
#include "game/framework/Sounds.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/Analytics.h"
#include "game/shop/BuyZoneEffector.h"
#include "game/shop/ContainerZoneVisual.h"
#include "game/shop/IBoostersState.h"
#include "game/shop/ItemStack.h"
#include "game/shop/Money.h"
#include "game/shop/MovingItems.h"
#include "game/shop/PlayerItemStack.h"
#include "game/shop/Wallet.h"
#include "game/shop/ZonesRegistry.h"

ENGINE_REGISTER_COMPONENT(BuyZoneREF);

namespace {
// Shared by all buy zones: OnMoneySent adds each bill and takes the change off again.
long paidIn = 0;
engine::StaticReset resetPaidIn([] { paidIn = 0; });
}  // namespace

long BuyZoneREF::MoneyPaidIn() {
  return paidIn;
}

void BuyZoneREF::Fields(engine::FieldVisitor& v) {
  ContainerZoneREF::Fields(v);
  v.Field("_zoneCost", _zoneCost);
  v.Field("_containerZoneVisual", _containerZoneVisual);
  v.Field("_zoneEffector", _zoneEffector);
  v.Field("_buyFromRewardButton", _buyFromRewardButton);
  v.Field("_needToShowNextZone", _needToShowNextZone);
  v.Field("_cameraScale", _cameraScale);
}

void BuyZoneREF::OnInitialized(bool /*isLoad*/) {
  const std::map<std::int32_t, std::int32_t> costs = SaveLoader::GetZonesCosts();
  auto saved = costs.find(_index);
  // A saved remainder wins over the configured price: a zone of 100 with 40 saved opens at 40. No
  // bill is in the air yet, so both counts start equal.
  remainingToSend = saved != costs.end() ? saved->second : _zoneCost;
  displayRemaining = remainingToSend;
  ShowCount();
  container->ItemPlaced.Add(this, &BuyZoneREF::OnMoneySent);
  if (engine::Button* button = _buyFromRewardButton.get())
    button->onClick.Add(this, &BuyZoneREF::BuyZoneByAd);
}

void BuyZoneREF::OnPlayerEnter(ItemStack* playerStack) {
  // Every visit starts at the base rate. This comes before the put repeater starts, because
  // the repeater sends its first bill at once.
  extraTake = 0;
  paidTotal = 0;
  paidThisVisit = false;
  ContainerZoneREF::OnPlayerEnter(playerStack);
}

void BuyZoneREF::OnStopTaking() {
  // The put step saves the remaining price only when it sees the player start moving; a player
  // who walks off within one put, or a zone that doesn't wait for the player to stop, would
  // otherwise lose this visit's payment on the next start.
  if (paidThisVisit && !bought) SaveRemaining();
}

Wallet* BuyZoneREF::PayerWallet() const {
  // The extras come out of the wallet behind the stack that pays.
  auto* stack = dynamic_cast<PlayerItemStack*>(PlayerStack());
  return stack ? &stack->wallet() : nullptr;
}

void BuyZoneREF::OnMoneySent(Item* item, engine::Transform* /*target*/) {
  auto* bill = dynamic_cast<Money*>(item);
  if (!bill) return;
  Wallet* wallet = PayerWallet();
  // The surcharge rides on the bill itself, so the landing takes off the same sum as the sending.
  // With bills of 10 the visit pays 10, then 10 + 1 = 11, then 10 + 2 = 12, as a tenth of 10 and
  // of 21 is rounded down. If the wallet can't cover the extra, the bill goes at its plain value.
  if (wallet && wallet->TrySpend(extraTake, true)) bill->SetValue(bill->value() + extraTake);
  const int value = bill->value();
  paidIn += value;
  remainingToSend -= value;
  extraTake = (paidTotal + value) / 10;
  paidTotal += value;
  paidThisVisit = true;
  container->RemoveFromStack(bill);
  // Off the container's stack, the bill is tracked here until it lands, so ReleaseBillsInFlight
  // can still find it.
  inFlight.emplace_back(bill);
  if (remainingToSend <= 0) {
    if (wallet) {
      // The last bill may overpay. With 5 owed and a bill of 12, remainingToSend is -7: the wallet
      // gets 7 back and paidIn grows by 12 - 7 = 5. The zone completes only when the bill lands.
      wallet->AddMoney(-remainingToSend);
      paidIn += remainingToSend;
    }
    container->SetFull(true);
  }
  if (IBoostersState::AllBoostersActive())
    if (auto* ads = Refactoring::ads::AdManager::Instance.get())
      ads->ShowInterstitial(_areaNumber, gameObject()->name());
}

void BuyZoneREF::OnItemArrived(Item* item) {
  auto* bill = dynamic_cast<Money*>(item);
  if (!bill) return;
  std::erase_if(inFlight, [bill](const engine::Ref<Money>& m) { return !m || m.get() == bill; });
  // CompleteZone has already released the bills that were in flight, so a late landing must not
  // release one twice.
  if (bought) return;
  displayRemaining -= bill->value();
  bill->ResetValue();
  bill->Release();
  ShowCount();
  ShowRewardButton();
  if (displayRemaining <= 0) CompleteZone(false, true);
}

void BuyZoneREF::ShowCount() {
  if (ContainerZoneVisual* label = _containerZoneVisual.get()) label->SetCount(displayRemaining);
}

void BuyZoneREF::SaveRemaining() {
  SaveWriter::SetZoneCost(_index, remainingToSend);
}

void BuyZoneREF::ShowRewardButton() {
  engine::Button* button = _buyFromRewardButton.get();
  // Tried after each landed bill, so a button held back because no ad was ready gets another
  // chance, and one already showing doesn't replay its entrance.
  if (!button || button->gameObject()->activeSelf()) return;
  Refactoring::ads::AdManager* ads = Refactoring::ads::AdManager::Instance.get();
  if (!ads || !ads->IsRewardedReady()) return;
  engine::Transform* t = button->transform();
  // Shrunk to nothing before it is activated, so it doesn't flash at full size before growing in.
  t->SetLocalScale({0.0f, 0.0f, 0.0f});
  button->gameObject()->SetActive(true);
  engine::Ref<engine::TweenAnimation> animation(button->gameObject()->GetComponent<engine::TweenAnimation>());
  engine::Tween::Scale(t, 1.0f, 0.9f).SetEase(engine::Ease::OutBack).OnComplete([animation] {
    if (engine::TweenAnimation* a = animation.get()) a->Play();
  });
}

void BuyZoneREF::BuyZoneByAd() {
  Refactoring::ads::AdManager* ads = Refactoring::ads::AdManager::Instance.get();
  if (!ads || bought) return;
  // The zone can be bought with money and destroyed while the ad runs, so the reward looks it up
  // again.
  engine::Ref<BuyZoneREF> self(this);
  ads->ShowRewarded(_areaNumber, gameObject()->name(), [self] {
    if (BuyZoneREF* zone = self.get()) zone->CompleteZoneByAd();
  });
}

void BuyZoneREF::ReleaseBillsInFlight() {
  for (const auto& ref : inFlight)
    if (Money* bill = ref.get()) {
      // The flight is stopped before the release, so nothing goes on moving a bill that has been
      // given back.
      if (MovingItems* flights = MovingItems::Instance.get()) flights->StopFlight(bill);
      bill->Release();
    }
  inFlight.clear();
}

void BuyZoneREF::ReportPurchase(BuyZoneEffector* effector) {
  // A purchase is reported, and may be followed by an interstitial, only when it makes a
  // zone that doesn't opt out.
  ZoneREF* spawned = effector ? effector->ZoneToSpawn() : nullptr;
  if (!spawned || spawned->DisableAds) return;
  if (auto* analytics = Refactoring::analytics::Analytics::Instance.get())
    analytics->SendZoneBuy(*this, _zoneCost,
                           boughtByAd ? Refactoring::analytics::ZonePayment::RewardedAd
                                      : Refactoring::analytics::ZonePayment::Money);
  if (auto* ads = Refactoring::ads::AdManager::Instance.get())
    ads->ShowInterstitial(_areaNumber, gameObject()->name());
}

void BuyZoneREF::CompleteZoneByAd() {
  // Checked before boughtByAd is set, so a zone already paid for in money isn't marked as bought
  // by ad.
  if (bought) return;
  boughtByAd = true;
  CompleteZone(false, true);
}

// Each way of buying ends here, and the bought flag lets it through once. Payment is shut off and
// flying bills are recovered before the effector unlocks anything; the zone is destroyed last
// because the steps between still use its fields.
void BuyZoneREF::CompleteZone(bool isLoad, bool playSound) {
  if (bought) return;
  // No bill may leave the player for a zone that is going away.
  if (putRoutine) StopCoroutine(putRoutine);
  putRoutine = {};
  container->SetFull(true);
  container->ItemPlaced.Remove(this, &BuyZoneREF::OnMoneySent);
  container->ClearStack();
  ReleaseBillsInFlight();
  BuyZoneEffector* effector = _zoneEffector.get();
  if (effector) effector->ActivateEffector(isLoad, _areaNumber);
  RaiseCompleted();
  // Set before Bought is raised, so its listeners find IsBought() true; during RaiseCompleted it
  // is still false.
  bought = true;
  Bought.Invoke();
  if (playSound && Refactoring::feeling::Sounds::Instance)
    Refactoring::feeling::Sounds::Instance->PlaySound(Refactoring::feeling::SoundType::ZoneBought, false);
  // A purchase replayed from a save is neither reported nor shown by the camera.
  if (!isLoad) ReportPurchase(effector);
  if (!isLoad && _needToShowNextZone) {
    engine::GameObject* target = effector ? effector->CameraTarget() : nullptr;
    if (CamerasHandler* cameras = CamerasHandler::Instance.get(); cameras && target)
      cameras->ShowObject(kCameraPreDelay, target->transform(), _cameraScale, false, kCameraShowSeconds);
  }
  engine::Object::Destroy(gameObject());
}
