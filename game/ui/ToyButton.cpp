/*
 * Runs one toy's entry in the chooser, from tap to purchase. InitToyButton makes the
 * subscriptions, so taps and buy clicks do nothing until it has run. A tap goes through SelectToy
 * to the catalogue and then to the selection events. A buy click goes through TryBuyToy, which
 * reaches BuyToy at once when the money is spent, or later from an ad reward. ToyButtonRegistry
 * sets the colours and the ad offer from outside, and the adOfferShown flag left by SetAdOffer
 * decides whether a click without enough money may start an ad.
 */
#include "game/ui/ToyButton.h"

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "game/characters/Player.h"
#include "game/framework/EnumText.h"
#include "game/framework/SaveWriter.h"
#include "game/framework/Sounds.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/Analytics.h"
#include "game/shop/ChoosedToy.h"
#include "game/shop/ToyREF.h"
#include "game/shop/Wallet.h"
#include "platform/Haptics.h"

ENGINE_REGISTER_COMPONENT(ToyButton);

engine::Event<ToyButton*> ToyButton::AnySelected;
engine::Event<ToyButton*> ToyButton::AnyBought;
// Static events outlive the buttons, so the reset empties them; listeners would otherwise carry
// over.
static engine::StaticReset reset([] {
  ToyButton::AnySelected.Clear();
  ToyButton::AnyBought.Clear();
});

namespace {
using Refactoring::feeling::Sounds;
using Refactoring::feeling::SoundType;

void Play(SoundType cue) {
  if (Sounds* sounds = Sounds::Instance.get()) sounds->PlaySound(cue, false);
}

const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void ToyButton::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_toyName", _toyName);
  v.Field("_portableType", _portableType);
  v.Field("_buttonMover", _buttonMover);
  v.Field("_buyButton", _buyButton);
  v.Field("_isBought", _isBought);
  v.Field("_toyCost", _toyCost);
  v.Field("_outline", _outline);
  v.Field("_costText", _costText);
  v.Field("_costAnimatedObject", _costAnimatedObject);
  v.Field("_adsFreeAnimatedObject", _adsFreeAnimatedObject);
  v.Field("_availibleColor", _availibleColor);
}

void ToyButton::InitToyButton() {
  if (_buttonMover) _buttonMover->tapped.Add(this, &ToyButton::SelectToy);
  if (_buyButton) {
    _buyButton->onClick.Add(this, &ToyButton::TryBuyToy);
    _buyButton->gameObject()->SetActive(!_isBought);
  }
  if (_costText) _costText->SetText(_toyCost == 0 ? "FREE" : std::to_string(_toyCost));
}

void ToyButton::SelectToy() {
  if (ChoosedToy* catalogue = ChoosedToy::Instance.get()) catalogue->ShowChosenToy(_toyName);
  Selected.Invoke(this);
  platform::Haptics::Light();
  Play(SoundType::SwipeConstructor);
  AnySelected.Invoke(this);
}

void ToyButton::TryBuyToy() {
  if (_isBought) return;
  Player* player = Player::Instance.get();
  if (player && player->wallet()->TrySpend(_toyCost, true)) {
    BuyToy();
    return;
  }
  if (!adOfferShown) return;
  if (auto* ads = Refactoring::ads::AdManager::Instance.get()) {
    // The reward may arrive after this button is gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    engine::Ref<ToyButton> self(this);
    ads->ShowRewarded(-1, std::string("Open Toy ") + EnumText(_toyName), [self] {
      if (self) self->BuyToy();
    });
  }
}

void ToyButton::BuyToy() {
  // A reward that arrives after the toy was bought some other way buys nothing twice.
  if (_isBought) return;
  Player* player = Player::Instance.get();
  // On the money path the cost is already spent here: with 100 and a cost of 30, 70 is saved. On
  // the ad path the balance is saved unchanged.
  if (player) SaveWriter::SetPlayerMoney(player->GetMoney());
  // Set before Bought fires, because the registry skips owned toys when it refreshes and refuses
  // to remember a toy that is not owned.
  _isBought = true;
  // The refresh that follows passes over owned toys, so the highlight has to be cleared here.
  SetOutline(false);
  if (_buyButton) _buyButton->gameObject()->SetActive(false);
  Bought.Invoke(this);
  Play(SoundType::ToyBought);
  // The report names the toy's own colour: before anything is chosen the catalogue's choice
  // is the TestToy, whose colour says nothing about this toy.
  if (auto* analytics = Refactoring::analytics::Analytics::Instance.get())
    analytics->SendToyBuy(EnumText(_toyName), EnumText(_portableType), _toyCost);
  platform::Haptics::Light();
  AnyBought.Invoke(this);
}

// Restores ownership from the save without events, sound or report, so loading does not look like
// a new purchase.
void ToyButton::MarkBought() {
  _isBought = true;
  if (_buyButton) _buyButton->gameObject()->SetActive(false);
}

void ToyButton::SetOutline(bool on) {
  if (!_outline) return;
  // The outline may still hold the affordable colour, so a selection sets white again.
  if (on) _outline->SetEffectColor(kWhite);
  _outline->SetEnabled(on);
}

void ToyButton::SetAdOffer(bool on) {
  if (on && _outline) {
    _outline->SetEffectColor(_availibleColor);
    _outline->SetEnabled(true);
  }
  if (_costAnimatedObject) _costAnimatedObject->gameObject()->SetActive(!on);
  if (_adsFreeAnimatedObject) _adsFreeAnimatedObject->gameObject()->SetActive(on);
  adOfferShown = on;
}

// The outline is coloured in both cases but shown only when the toy is affordable; the cost text
// stays visible and turns white otherwise.
void ToyButton::SetAffordable(bool affordable) {
  const engine::Color c = affordable ? _availibleColor : kWhite;
  if (_outline) _outline->SetEffectColor(c);
  if (_costText) _costText->SetColor(c);
  if (_costAnimatedObject) {
    if (affordable)
      _costAnimatedObject->Play();
    else
      _costAnimatedObject->Pause();
  }
  if (_outline) _outline->SetEnabled(affordable);
}
