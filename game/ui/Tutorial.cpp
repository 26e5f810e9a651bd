/*
 * Drives the tutorial as a numbered sequence of stages. StartTutorial reads the saved number and
 * either resumes there or goes straight to the finished state. For a running stage, ShowStage
 * swaps the hint objects and ArmStage subscribes to the one signal that ends it, or starts a
 * timer; that signal calls NextStage, which adds one, saves and shows again. NextStage can
 * therefore run inside ArmStage or inside a game event, so each stage drops the previous stage's
 * subscription before it can fire twice.
 */
#include "game/ui/Tutorial.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/characters/CustomerSpawner.h"
#include "game/characters/InGameBoosters.h"
#include "game/characters/Player.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"
#include "game/monetization/AdManager.h"
#include "game/shop/PlayerItemStack.h"
#include "game/shop/PopupZone.h"
#include "game/shop/Wallet.h"
#include "game/shop/ZoneREF.h"
#include "game/ui/ToyButtonRegistry.h"

namespace Refactoring::tutorial {

ENGINE_REGISTER_COMPONENT(Tutorial);

namespace {
// The overloads of NextStage that each kind of signal takes.
using OnZone = void (Tutorial::*)(ZoneREF*);
using OnPopup = void (Tutorial::*)(PopupZoneType);
using OnToy = void (Tutorial::*)(ToyButton*);
using OnCount = void (Tutorial::*)(int);
using OnItem = void (Tutorial::*)(Item*);
using OnClick = void (Tutorial::*)();
}  // namespace

void Tutorial::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_stages", _stages);
  v.Field("_buyToyButton", _buyToyButton);
  v.Field("_toyButton", _toyButton);
  v.Field("_startProductionButton", _startProductionButton);
  v.Field("_camerasHandler", _camerasHandler);
  v.Field("_upgradeZone", _upgradeZone);
  v.Field("_trash", _trash);
  v.Field("_noAdsButton", _noAdsButton);
}

ItemStack* Tutorial::PlayerStack() {
  Player* player = Player::Instance.get();
  return player ? player->itemStack() : nullptr;
}

Wallet* Tutorial::PlayerWallet() {
  Player* player = Player::Instance.get();
  return player ? player->wallet() : nullptr;
}

void Tutorial::StartTutorial() {
  currentStage = SaveLoader::GetTutorialStage();
  if (currentStage < StageCount()) {
    ShowStage();
    return;
  }
  // A player who finished the stages but has not yet opened the upgrade zone must have the balance
  // watched again, as subscriptions do not survive a restart.
  if (!SaveLoader::IsUpgradeOpened())
    if (Wallet* wallet = PlayerWallet()) wallet->BalanceChanged.Add(this, &Tutorial::OpenUpgradeZoneWhenRich);
  FinishTutorial();
  // Regular customers are normally switched on in stage 10, which a returning player skips.
  if (CustomerSpawner* spawner = CustomerSpawner::Instance) spawner->EnableSpawning();
}

// Only the hint directly before the current one is hidden, so stages have to advance one at a
// time. With 12 stages, number 12 hides the last hint and shows none, while number 13 touches no
// hint at all.
void Tutorial::ShowStage() {
  const int count = StageCount();
  if (currentStage > 0 && count >= currentStage)
    if (engine::GameObject* previous = _stages[static_cast<std::size_t>(currentStage - 1)].get())
      previous->SetActive(false);
  if (currentStage >= 0 && currentStage < count)
    if (engine::GameObject* shown = _stages[static_cast<std::size_t>(currentStage)].get())
      shown->SetActive(true);
  ArmStage();
}

// Each case first removes what the stage before it added, then adds its own signal. After a resume
// there is no earlier subscription, so the code relies on Remove doing no harm when nothing
// matches. A new stage inserted here needs the same pairing with its neighbours.
void Tutorial::ArmStage() {
  auto& zoneCompleted = ZoneREF::ZoneCompleted;
  auto& popupEntered = PopupZone::PopupZoneEntered;
  switch (currentStage) {
    case 0:
      zoneCompleted.Add(this, static_cast<OnZone>(&Tutorial::NextStage));
      break;
    case 1:
    case 2:
      // Taken out first so that a resumed stage, or one reached from the stage before, holds
      // exactly one subscription.
      zoneCompleted.Remove(this, static_cast<OnZone>(&Tutorial::NextStage));
      zoneCompleted.Add(this, static_cast<OnZone>(&Tutorial::NextStage));
      break;
    case 3:
      zoneCompleted.Remove(this, static_cast<OnZone>(&Tutorial::NextStage));
      popupEntered.Add(this, static_cast<OnPopup>(&Tutorial::NextStage));
      break;
    case 4:
      popupEntered.Remove(this, static_cast<OnPopup>(&Tutorial::NextStage));
      // A toy stored as bought has no buy button to click: nothing is left to do here.
      if (BuyToyAlreadyBought()) {
        // This steps to stage 5 from within stage 4, and the nested call has armed stage 5 by the
        // time it returns.
        NextStage();
        return;
      }
      if (ToyBuyButton* buy = _buyToyButton.get())
        buy->onClick.Add(this, static_cast<OnClick>(&Tutorial::NextStage));
      break;
    case 5:
      if (ToyBuyButton* buy = _buyToyButton.get())
        buy->onClick.Remove(this, static_cast<OnClick>(&Tutorial::NextStage));
      if (ToyButton* toy = _toyButton.get())
        toy->Selected.Add(this, static_cast<OnToy>(&Tutorial::NextStage));
      break;
    case 6:
      if (ToyButton* toy = _toyButton.get())
        toy->Selected.Remove(this, static_cast<OnToy>(&Tutorial::NextStage));
      if (engine::Button* start = _startProductionButton.get())
        start->onClick.Add(this, static_cast<OnClick>(&Tutorial::NextStage));
      break;
    case 7:
      if (engine::Button* start = _startProductionButton.get())
        start->onClick.Remove(this, static_cast<OnClick>(&Tutorial::NextStage));
      if (ItemStack* stack = PlayerStack())
        stack->CountChanged.Add(this, static_cast<OnCount>(&Tutorial::NextStage));
      break;
    case 8:
      // Stage 7 waits for the count of the player's stack to change; stage 8 swaps that for the
      // taking of an item, so later count changes no longer advance the tutorial.
      if (ItemStack* stack = PlayerStack()) {
        stack->CountChanged.Remove(this, static_cast<OnCount>(&Tutorial::NextStage));
        stack->ItemTaken.Add(this, static_cast<OnItem>(&Tutorial::NextStage));
      }
      break;
    case 9:
      if (ItemStack* stack = PlayerStack())
        stack->ItemTaken.Remove(this, static_cast<OnItem>(&Tutorial::NextStage));
      // A single customer is called in by hand, because regular spawning starts in stage 10. This
      // stage ends by timer, so it leaves no subscription to remove.
      if (CustomerSpawner* spawner = CustomerSpawner::Instance) spawner->SpawnNow();
      if (CamerasHandler* cameras = _camerasHandler.get()) cameras->ShowShopEntrance();
      StartCoroutine(CustomerWaitRoutine());
      break;
    case 10:
      if (Wallet* wallet = PlayerWallet())
        wallet->BalanceChanged.Add(this, static_cast<OnCount>(&Tutorial::NextStage));
      StartCoroutine(CashMachineCameraRoutine());
      if (CustomerSpawner* spawner = CustomerSpawner::Instance) spawner->EnableSpawning();
      break;
    // Nothing is waited for here. NextStage moves on to 12, which finishes the tutorial inside the
    // nested call, and the balance is then watched for the upgrade zone.
    case 11: {
      Wallet* wallet = PlayerWallet();
      if (wallet) wallet->BalanceChanged.Remove(this, static_cast<OnCount>(&Tutorial::NextStage));
      NextStage();
      if (wallet) wallet->BalanceChanged.Add(this, &Tutorial::OpenUpgradeZoneWhenRich);
      break;
    }
    default:
      if (currentStage >= 12) FinishTutorial();
      break;
  }
}

bool Tutorial::BuyToyAlreadyBought() const {
  const ToyBuyButton* buy = _buyToyButton.get();
  if (!buy) return false;
  // The owner is found by comparing buy buttons, and the first match decides. The tutorial's own
  // toy button is asked only when the registry is absent or has no match.
  if (ToyButtonRegistry* registry = ToyButtonRegistry::Instance)
    for (const auto& button : registry->buttons)
      if (button && button->_buyButton.get() == buy) return button->IsBought();
  const ToyButton* toy = _toyButton.get();
  return toy && toy->_buyButton.get() == buy && toy->IsBought();
}

void Tutorial::NextStage() {
  currentStage += 1;
  // Saved before the new stage is shown, so a restart resumes at this stage and not the one just
  // completed.
  SaveWriter::SetTutorialStage(currentStage);
  ShowStage();
}

void Tutorial::FinishTutorial() {
  // Several paths lead here: a finished save, stage 12 and the step after the upgrade shot. The
  // flag makes the unlocks happen once.
  if (finished) return;
  finished = true;
  if (engine::GameObject* trash = _trash.get()) trash->SetActive(true);
  if (ads::AdManager* adManager = ads::AdManager::Instance.get()) adManager->EnableAds();
  if (InGameBoosters* boosters = InGameBoosters::Instance.get()) boosters->StartBoosters();
  // This sets the flag alone; the offer appears on a button at the registry's next
  // RefreshAffordability.
  if (ToyButtonRegistry* registry = ToyButtonRegistry::Instance) registry->offerAdForFirstLocked = true;
  if (!SaveLoader::IsNoAdsBought())
    if (Refactoring::InApp::NoAdsButton* noAds = _noAdsButton.get()) noAds->Show();
}

void Tutorial::OpenUpgradeZoneWhenRich(int balance) {
  // A balance of 49 keeps waiting and 50 opens the zone. The subscription is dropped next, so
  // further income cannot open it again, and the saved flag stops StartTutorial from watching in
  // later sessions.
  if (balance < kUpgradeZoneMoney) return;
  if (Wallet* wallet = PlayerWallet())
    wallet->BalanceChanged.Remove(this, &Tutorial::OpenUpgradeZoneWhenRich);
  StartCoroutine(UpgradeZoneRoutine());
  if (BuyZoneREF* zone = _upgradeZone.get()) zone->CompleteZone(true, false);
  SaveWriter::SetUpgradeOpened();
}

engine::Routine Tutorial::CustomerWaitRoutine() {
  co_await engine::WaitForSeconds{kCustomerWaitSeconds};
  NextStage();
}

// The shot ends by its own timer and does not advance the stage; a change of balance does that,
// even while the camera is still showing.
engine::Routine Tutorial::CashMachineCameraRoutine() {
  if (CamerasHandler* cameras = _camerasHandler.get()) cameras->ShowCashMachineCamera();
  co_await engine::WaitForSeconds{kCashMachineShotSeconds};
  // The camera handler is fetched again after the wait, as it may have gone in the meantime.
  if (CamerasHandler* cameras = _camerasHandler.get()) cameras->HideCashMachineCamera();
}

engine::Routine Tutorial::UpgradeZoneRoutine() {
  co_await engine::WaitForSeconds{kUpgradesShotDelay};
  if (CamerasHandler* cameras = _camerasHandler.get()) cameras->ShowUpgradesCamera();
  co_await engine::WaitForSeconds{kUpgradesShotSeconds};
  if (CamerasHandler* cameras = _camerasHandler.get()) cameras->HideUpgradesCamera();
  // The camera turns at 1 second and returns at 3. The stage number then moves past the end, for
  // example from 12 to 13, and FinishTutorial returns at once because it has already run.
  NextStage();
}

}  // namespace Refactoring::tutorial
