/*
 * Connects a line's terminal, basket, belt and sign with the toy chooser and the player's wallet.
 * OnInitialized sets up the two zones, subscribes to the events and either resumes production on
 * load or shows the start hints. Entering the terminal fills the chooser and arms its start
 * button; pressing that runs the belt's OnConstructorStart, which calls back into
 * OnProductionStarted. Wallet changes and toy buttons of the line's colour lead to
 * RefreshToyIndicator.
 */
#include "game/shop/ConveyorREF.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TweenAnimation.h"
#include "game/characters/Player.h"
#include "game/monetization/AdManager.h"
#include "game/shop/ChoosedToy.h"
#include "game/shop/Wallet.h"
#include "game/ui/ConstructorPopup.h"
#include "game/ui/ToyButton.h"

ENGINE_REGISTER_COMPONENT(ConveyorREF);

void ConveyorREF::Fields(engine::FieldVisitor& v) {
  ZoneREF::Fields(v);
  v.Field("_terminalZone", _terminalZone);
  v.Field("_basketZone", _basketZone);
  v.Field("_portableTypeToProduct", _portableTypeToProduct);
  v.Field("_conveyorProducting", _conveyorProducting);
  v.Field("_visualBounds", _visualBounds);
  v.Field("_toyImage", _toyImage);
  v.Field("_availibleColor", _availibleColor);
  v.Field("_startProductionArrow", _startProductionArrow);
}

int ConveyorREF::Balance() const {
  Player* player = Player::Instance.get();
  // Without a player the balance counts as 0, so only an unbought toy that costs nothing could
  // light the sign.
  return player ? player->GetMoney() : 0;
}

void ConveyorREF::OnInitialized(bool isLoad) {
  ZoneREF::OnInitialized(isLoad);
  // The line's parts stand in the area whose buy zone spawned it, like the line.
  for (ZoneREF* part :
       {static_cast<ZoneREF*>(_terminalZone.get()), static_cast<ZoneREF*>(_basketZone.get())}) {
    if (!part) continue;
    // Assigned before Init, so the part already has its area when it initializes.
    part->_areaNumber = _areaNumber;
    part->Init(false);
  }

  if (_terminalZone) {
    _terminalZone->Entered.Add(this, &ConveyorREF::OnTerminalEntered);
    _terminalZone->Exited.Add(this, &ConveyorREF::OnTerminalLeft);
  }
  if (Player* player = Player::Instance.get())
    player->wallet()->BalanceChanged.Add(this, &ConveyorREF::RefreshToyIndicator);
  // These events come from any toy button; OnToyButtonChanged drops those of other colours.
  ToyButton::AddAnySelectedListener(ToyButton::Listener(this, &ConveyorREF::OnToyButtonChanged));
  ToyButton::AddAnyBoughtListener(ToyButton::Listener(this, &ConveyorREF::OnToyButtonChanged));

  // The listeners report only later changes, so the sign's first state is set here.
  RefreshToyIndicator(Balance());

  if (isLoad) {
    StartSavedProduction();
  } else if (auto* ads = Refactoring::ads::AdManager::Instance.get(); ads && ads->adsEnabled) {
    if (_startProductionArrow) _startProductionArrow->SetActive(true);
    // Runs after the refresh above, so a new line shows its bounds even when no toy is affordable
    // yet; the next refresh decides again.
    if (_visualBounds) _visualBounds->SetActive(true);
  }
}

void ConveyorREF::StartSavedProduction() {
  awaitingFirstStart = false;
  ChoosedToy* catalogue = ChoosedToy::Instance.get();
  // Takes the catalogue's model itself, not a copy, since the belt only uses it as a template.
  // With no bought toy of this colour the line stays idle.
  ToyREF* toy = catalogue ? catalogue->GetToyForColour(_portableTypeToProduct, false) : nullptr;
  if (toy && _conveyorProducting) _conveyorProducting->RunProduction(toy);
}

void ConveyorREF::OnToyButtonChanged(ToyButton* button) {
  if (button && button->_portableType == _portableTypeToProduct) RefreshToyIndicator(Balance());
}

void ConveyorREF::RefreshToyIndicator(int balance) {
  ConstructorPopup* popup = ConstructorPopup::Instance.get();
  bool found = false;
  if (popup) {
    for (ToyButton* button : popup->ButtonsOfType(_portableTypeToProduct)) {
      // A price equal to the balance counts: with unbought toys at 100 and 250, a balance of 100
      // lights the sign and 99 does not.
      if (!button->IsBought() && button->ToyCost() <= balance) {
        found = true;
        break;
      }
    }
  }
  auto* pulse = _toyImage ? _toyImage->GetComponent<engine::TweenAnimation>() : nullptr;
  if (_visualBounds) _visualBounds->SetActive(found);
  if (found) {
    if (pulse) pulse->Play();
    if (_toyImage) _toyImage->SetColor(_availibleColor);
  } else {
    // White removes the tint set while a toy was affordable.
    if (_toyImage) _toyImage->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    if (pulse) pulse->Pause();
  }
}

void ConveyorREF::OnTerminalEntered() {
  // Fills the popup with this colour's toys first; ChooseToy below then replaces the last bought
  // toy with the one the line is making.
  if (ChoosedToy* catalogue = ChoosedToy::Instance.get()) catalogue->ShowToysOfColour(_portableTypeToProduct);
  if (_conveyorProducting) {
    engine::Ref<ConveyorREF> self(this);
    // Armed on every entry, because the lines share one chooser and its start button must act on
    // the terminal just entered.
    _conveyorProducting->ArmConstructorStart([self] {
      if (self) self->OnProductionStarted();
    });
  }
  ConstructorPopup* popup = ConstructorPopup::Instance.get();
  if (!popup) return;
  if (_conveyorProducting && _conveyorProducting->currentToy())
    popup->ChooseToy(_conveyorProducting->currentToy()->toyName());
  else if (awaitingFirstStart)
    popup->HighlightStartButton();
}

void ConveyorREF::OnProductionStarted() {
  if (_startProductionArrow) _startProductionArrow->SetActive(false);
  // The hint bounds may still be on from OnInitialized, so they are set again from the current
  // balance.
  RefreshToyIndicator(Balance());
}
