/*
 * Sets up the toy chooser for tests: a player with a wallet, analytics, the toy catalogue and the
 * popup, all in one simulated world. A test sets the balance, opens a colour, finds a button and
 * taps it through the input driver, so a tap takes the same path as a finger on the screen.
 * Rebuild replaces the catalogue and popup but keeps the wallet, player and analytics, which is
 * how a test plays a restart.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/characters/Player.h"
#include "game/framework/EnumText.h"
#include "game/monetization/Analytics.h"
#include "game/monetization/FirebaseEvents.h"
#include "game/shop/ChoosedToy.h"
#include "game/shop/Wallet.h"
#include "game/ui/ConstructorPopup.h"
#include "game/ui/ToyButton.h"
#include "platform/MetricsService.h"
#include "tests/engine/ui/UiTestSupport.h"

// The toy chooser and the toy catalogue from the shop's own scene data, on a screen canvas,
// with a player whose balance the test sets.
struct ChooserFixture : ::testing::Test {
  engine::testing::World world;
  engine::Canvas* canvas = uitest::OverlayCanvas();
  ChoosedToy* catalogue = nullptr;
  ConstructorPopup* popup = nullptr;
  std::shared_ptr<Wallet> wallet = std::make_shared<Wallet>(0);
  Player* player = nullptr;
  Refactoring::analytics::Analytics* analytics = nullptr;
  engine::InputDriver input;

  ChooserFixture() {
    MakePlayer();
    Rebuild();
  }

  void MakePlayer() {
    player = world.Create("Player")->AddComponent<Player>();
    player->InitPlayer(wallet, nullptr, nullptr, nullptr);
    auto* go = world.Create("Analytics");
    analytics = go->AddComponent<Refactoring::analytics::Analytics>();
    // The events component is attached before Init, so analytics starts with it in place.
    analytics->_firebaseEvents.Reset(go->AddComponent<Refactoring::analytics::FirebaseEvents>());
    analytics->Init();
  }

  // A fresh catalogue and popup, as a new run builds them (the saved list is read again).
  void Rebuild() {
    // On the first call both pointers are null and nothing is destroyed. Later the old objects
    // must go at once, not at the end of a frame, so that they never live beside the new ones.
    // Buttons fetched before a rebuild are dangling afterwards.
    if (popup) engine::Object::DestroyImmediate(popup->gameObject());
    if (catalogue) engine::Object::DestroyImmediate(catalogue->gameObject());
    catalogue = engine::Instantiate(engine::Template::Load("templates/production/ToyCatalogue.json"))
                    ->GetComponent<ChoosedToy>();
    catalogue->InitInstance();
    popup = engine::Instantiate(engine::Template::Load("templates/ui/ToyChooser.json"), canvas->transform())
                ->GetComponent<ConstructorPopup>();
    popup->InitPopup();
  }

  // The wallet is changed by a difference: going from 100 to 30 adds -70.
  void SetBalance(int balance) { wallet->AddMoney(balance - wallet->Balance()); }
  int Balance() const { return wallet->Balance(); }

  // Steps onto a line of that colour: the catalogue fills the popup and it slides in.
  void Open(PortableType colour) {
    catalogue->ShowToysOfColour(colour);
    popup->OpenPopup();
    // A little longer than the half-second slide, so the popup is at rest before anything is
    // tapped.
    world.RunFor(0.6f);
  }

  ToyButton* Button(ToyName name) const {
    for (auto& b : popup->_toyButtons)
      if (b->_toyName == name) return b.get();
    // A fatal assertion can't be used in a function that returns a value, so this records the
    // failure and hands back null.
    ADD_FAILURE() << "no button for " << EnumText(name);
    return nullptr;
  }
  engine::Image* StartImage() const { return popup->_startProductionButton->GetComponent<engine::Image>(); }

  // Scrolls the toy list so the element is in view, then taps its centre.
  bool Tap(engine::GameObject* element) {
    auto* scroll = popup->GetComponentInChildren<engine::ScrollRect>();
    engine::Canvas::ForceUpdateCanvases();
    engine::Vector2 at;
    // An element counts as in view when its centre is at least 60 pixels inside the top and bottom
    // edges. Each try moves the content by 150, up for an element below the middle and down for
    // one above. With a view from 700 to 1200, a centre at 600 goes to 750, still short of 760,
    // and then to 900. Eight tries cover 1200 pixels.
    for (int tries = 0; tries < 8; ++tries) {
      engine::InputDriver::ScreenCenterOf(element, at);
      engine::Rect view = scroll->GetComponent<engine::Image>()->screenRect();
      if (at.y > view.y + 60 && at.y < view.y + view.height - 60) break;
      engine::Vector2 p = scroll->content->anchoredPosition();
      p.y += (at.y < view.y + view.height / 2 ? 1.0f : -1.0f) * 150.0f;
      scroll->content->SetAnchoredPosition(p);
      // The layout must be brought up to date, or the next try would measure the old position.
      engine::Canvas::ForceUpdateCanvases();
    }
    input.Tap(at);
    world.Step();
    return true;
  }
  bool TapToy(ToyButton* b) { return Tap(b->_buttonMover->gameObject()); }
  bool TapBuy(ToyButton* b) { return Tap(b->_buyButton->gameObject()); }

  void ExpectToyBuyReport(const std::string& name, int cost) {
    auto buys = platform::MetricsService::Current().recorder().Calls("reportEvent", "Buy");
    // Exactly one report is expected, so a purchase reported twice fails too. The assertion also
    // guards the index below, but it leaves only this helper, not the calling test.
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(std::get<std::string>(*buys[0].params.Find("Name")), name);
    EXPECT_EQ(std::get<int>(*buys[0].params.Find("Cost")), cost);
  }
};
