/*
 * Declares the toy button's settings, its run-time state and two levels of events. Selected and
 * Bought report on a single button, which is what ToyButtonRegistry listens to, while the static
 * pair reports on whichever button was used. Both levels pass the button itself, and the
 * per-button event fires before the static one.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/shop/PortableType.h"
#include "game/shop/ToyName.h"
#include "game/ui/ToyButtonMover.h"

// One toy of the toy chooser: a tap on its picture chooses it for production, its buy button
// buys it with money or, when the ad offer is on, with a rewarded ad.
class ToyButton : public engine::Behaviour {
 public:
  using Listener = engine::Event<ToyButton*>::Handler;

  static engine::Event<ToyButton*> AnySelected;
  static engine::Event<ToyButton*> AnyBought;

  // By the time Bought fires, IsBought is already true, so a listener can rely on it.
  engine::Event<ToyButton*> Selected;
  engine::Event<ToyButton*> Bought;

  ToyName _toyName = ToyName::TestToy;
  PortableType _portableType = PortableType::BlueToy;
  engine::Ref<ToyButtonMover> _buttonMover;
  engine::Ref<engine::Button> _buyButton;
  bool _isBought = false;
  // Zero is a valid cost and is labelled "FREE"; the purchase still goes through TryBuyToy.
  int _toyCost = 0;
  engine::Ref<engine::Outline> _outline;
  engine::Ref<engine::Text> _costText;
  engine::Ref<engine::TweenAnimation> _costAnimatedObject;
  engine::Ref<engine::TweenAnimation> _adsFreeAnimatedObject;
  engine::Color _availibleColor{1.0f, 0.85f, 0.2f, 1.0f};

  // Run-time state set by SetAdOffer and not visited by Fields. While it is false, a buy click
  // without enough money does nothing.
  bool adOfferShown = false;

  void Fields(engine::FieldVisitor& v) override;

  void InitToyButton();
  void SelectToy();
  void TryBuyToy();
  void BuyToy();
  void MarkBought();
  void SetOutline(bool on);
  void SetAdOffer(bool on);
  void SetAffordable(bool affordable);

  bool IsBought() const { return _isBought; }
  int ToyCost() const { return _toyCost; }

  void AddSelectedListener(const Listener& l) { Selected.Add(l); }
  void RemoveSelectedListener(const Listener& l) { Selected.Remove(l); }
  void AddBoughtListener(const Listener& l) { Bought.Add(l); }
  void RemoveBoughtListener(const Listener& l) { Bought.Remove(l); }
  static void AddAnySelectedListener(const Listener& l) { AnySelected.Add(l); }
  static void RemoveAnySelectedListener(const Listener& l) { AnySelected.Remove(l); }
  static void AddAnyBoughtListener(const Listener& l) { AnyBought.Add(l); }
  static void RemoveAnyBoughtListener(const Listener& l) { AnyBought.Remove(l); }
};
