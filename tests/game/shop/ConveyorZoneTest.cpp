/*
 * Tests a toy production line from its sign to its basket. Entering a line's terminal and opening
 * the chooser shows the toys of that line's colour; buying one, choosing it and pressing the start
 * button sets the line producing, and finished toys gather in its basket zone. Both lines share
 * one chooser popup, catalogue, balance and save, so the order in which terminals are entered
 * decides which line the start button serves. Init(false) stands for a fresh purchase and
 * Init(true) for a load.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/tween/TweenAnimation.h"
#include "game/framework/SaveWriter.h"
#include "game/monetization/AdManager.h"
#include "game/shop/ConveyorREF.h"
#include "game/shop/IZonePlayer.h"
#include "game/shop/PopupZone.h"
#include "tests/game/ui/ChooserFixture.h"

namespace {

// A player that carries nothing and reports itself idle, so no stack has to be built for entering
// a terminal.
class Walker : public engine::Behaviour, public IZonePlayer {
 public:
  ItemStack* CarriedStack() const override { return nullptr; }
  bool IsIdle() const override { return true; }
};

// The shop's own blue and red lines beside the chooser and the catalogue, as a purchase
// spawns them; Init is the test's, so it can set the store and the ads up first.
struct ConveyorZoneTest : ChooserFixture {
  Walker* walker = world.Create("Walker")->AddComponent<Walker>();
  Refactoring::ads::AdManager* ads = world.Create("Ads")->AddComponent<Refactoring::ads::AdManager>();

  ConveyorZoneTest() { Refactoring::ads::AdManager::Instance.Reset(ads); }

  static ConveyorREF* MakeLine(const char* colour) {
    auto* go = engine::Instantiate(
        engine::Template::Load(std::string("templates/shop/zones/Line") + colour + ".json"));
    return go->GetComponent<ConveyorREF>();
  }
  // The zone is entered before the popup opens, so the popup opens with the line already at its
  // terminal; 0.6 s then lets the opening play out.
  void Enter(ConveyorREF* line) {
    line->_terminalZone->PlayerEntered(walker);
    popup->OpenPopup();  // the zones root's part
    world.RunFor(0.6f);
  }
  void Leave(ConveyorREF* line) {
    line->_terminalZone->PlayerLeft();
    popup->ClosePopup();
    world.RunFor(0.6f);
  }
  // Reads the sign's three parts, shown bounds, pulse and tint, and fails the test if they differ,
  // so callers can rely on the single returned flag. An unlit sign must be back to plain white,
  // which catches a tint left behind.
  static bool SignLit(ConveyorREF* line) {
    const bool shown = line->_visualBounds->activeSelf();
    const bool pulsing = line->_toyImage->GetComponent<engine::TweenAnimation>()->isPlaying();
    const bool tinted = line->_toyImage->color() == line->_availibleColor;
    EXPECT_TRUE(shown == pulsing && pulsing == tinted) << "the sign's parts disagree";
    if (!tinted) {
      EXPECT_EQ(line->_toyImage->color(), (engine::Color{1, 1, 1, 1}));
    }
    return shown;
  }
};

TEST_F(ConveyorZoneTest, TheSignLightsWhileAnUnboughtToyOfTheLineColourIsAffordable) {
  ConveyorREF* blue = MakeLine("Blue");
  blue->Init(false);
  EXPECT_TRUE(SignLit(blue)) << "the first blue toy is free";

  Button(ToyName::BlueTeddy)->TryBuyToy();
  EXPECT_FALSE(SignLit(blue)) << "the next one costs 150";
  struct Case {
    int balance;
    bool lit;
  };
  // Brackets the price of 150 from both sides: 149 leaves the sign dark and 150 lights it. The
  // final 20 follows 1000, so the sign must also go out when the balance drops.
  for (Case c : {Case{149, false}, Case{150, true}, Case{1000, true}, Case{20, false}}) {
    SetBalance(c.balance);
    EXPECT_EQ(SignLit(blue), c.lit) << c.balance;
  }

  // Spending the exact 150 leaves 0, so the sign goes dark until 400 covers the next blue toy.
  SetBalance(150);
  Button(ToyName::Tobbin)->TryBuyToy();
  EXPECT_FALSE(SignLit(blue));
  SetBalance(400);
  ASSERT_TRUE(SignLit(blue));
  Button(ToyName::RedTeddy)->TryBuyToy();
  EXPECT_TRUE(SignLit(blue)) << "a red toy leaves the blue sign alone";
}

TEST_F(ConveyorZoneTest, TheTerminalFillsTheChooserAndItsStartRunsTheLineOnTheChosenToy) {
  ads->EnableAds();  // the tutorial is over: a new line points at its terminal
  ConveyorREF* blue = MakeLine("Blue");
  blue->_areaNumber = 2;  // as the buy zone that spawns it says
  blue->Init(false);
  EXPECT_EQ(blue->_terminalZone->AreaNumber(), 2);
  EXPECT_EQ(blue->_basketZone->AreaNumber(), 2);
  EXPECT_TRUE(blue->_startProductionArrow->activeSelf());
  EXPECT_TRUE(blue->_visualBounds->activeSelf());

  Enter(blue);
  std::vector<ToyName> shown;
  for (auto& b : popup->shownButtons()) shown.push_back(b->_toyName);
  EXPECT_EQ(shown,
            (std::vector<ToyName>{ToyName::BlueTeddy, ToyName::Tobbin, ToyName::Zellik, ToyName::Hopwick}));
  EXPECT_TRUE(popup->startPulseTween().IsActive()) << "a line never started asks for the start";

  ASSERT_TRUE(TapBuy(Button(ToyName::BlueTeddy)));
  ASSERT_TRUE(TapToy(Button(ToyName::BlueTeddy)));
  ASSERT_TRUE(popup->_startProductionButton->interactable());
  popup->_startProductionButton->Press();
  ConveyorProducting* making = blue->_conveyorProducting.get();
  ASSERT_TRUE(making->productionStarted());
  EXPECT_EQ(making->currentToy()->toyName(), ToyName::BlueTeddy);
  EXPECT_FALSE(blue->_startProductionArrow->activeSelf());
  EXPECT_FALSE(SignLit(blue)) << "nothing else is affordable at 0";

  world.RunFor(12.0f);
  ASSERT_GE(blue->_basketZone->Count(), 1);
  // The basket holds plain items, so the cast proves that what came off the line is a toy before
  // its name is compared.
  auto* toy = dynamic_cast<ToyREF*>(blue->_basketZone->Container()->Items()[0].get());
  ASSERT_NE(toy, nullptr);
  EXPECT_EQ(toy->toyName(), ToyName::BlueTeddy);

  // Back at the terminal, the chooser opens on what the line makes.
  Leave(blue);
  Enter(blue);
  EXPECT_EQ(catalogue->chosenToy()->toyName(), ToyName::BlueTeddy);
  EXPECT_TRUE(popup->_startProductionButton->interactable());
}

TEST_F(ConveyorZoneTest, TheLineWhoseTerminalWasEnteredLastOwnsTheStartButton) {
  ConveyorREF* blue = MakeLine("Blue");
  ConveyorREF* red = MakeLine("Red");
  blue->Init(false);
  red->Init(false);
  EXPECT_FALSE(blue->_startProductionArrow->activeSelf()) << "no arrows during the tutorial";
  // Blue is entered and left first, so a start button still bound to the first line would run
  // blue.
  Enter(blue);
  Leave(blue);
  Enter(red);
  ToyButton* first = popup->ButtonsOfType(PortableType::RedToy).front();
  // The balance is set to the button's own price, so the purchase goes through whatever that toy
  // costs.
  SetBalance(first->ToyCost());
  ASSERT_TRUE(TapBuy(first));
  ASSERT_TRUE(TapToy(first));
  popup->_startProductionButton->Press();
  EXPECT_TRUE(red->_conveyorProducting->productionStarted());
  EXPECT_FALSE(blue->_conveyorProducting->productionStarted());
}

// A load restarts every line on the best toy bought of its colour and drops the first-start
// hints; a colour with nothing bought stays idle.
TEST_F(ConveyorZoneTest, ALoadRestartsEachLineOnItsBestBoughtToy) {
  // The better toy is listed first, so picking the last entry of the save would start the blue
  // teddy and fail below.
  SaveWriter::SetBoughtToys({2, 0});  // Zellik and the blue teddy
  Rebuild();
  ads->EnableAds();
  ConveyorREF* blue = MakeLine("Blue");
  ConveyorREF* red = MakeLine("Red");
  blue->Init(true);
  red->Init(true);
  ASSERT_TRUE(blue->_conveyorProducting->productionStarted());
  EXPECT_EQ(blue->_conveyorProducting->currentToy()->toyName(), ToyName::Zellik);
  EXPECT_FALSE(red->_conveyorProducting->productionStarted());
  for (ConveyorREF* line : {blue, red}) EXPECT_FALSE(line->_startProductionArrow->activeSelf());

  world.RunFor(12.0f);
  EXPECT_GE(blue->_basketZone->Count(), 1);
  EXPECT_EQ(red->_basketZone->Count(), 0);

  Enter(blue);
  EXPECT_EQ(catalogue->chosenToy()->toyName(), ToyName::Zellik);
  EXPECT_FALSE(popup->startPulseTween().IsActive()) << "a restarted line asks for no first start";
}

}  // namespace
