/*
 * Drives the toy chooser popup through taps, with a balance and a saved store behind it. A typical
 * test sets the balance, opens the popup for one colour and taps a toy or its buy button; the
 * effects are then read from the button, the catalogue's chosen toy, the start button and
 * SaveLoader. Order matters: outlines and tags are judged when the popup opens or on an explicit
 * refresh, and a list given to SaveWriter has to be written before Rebuild, which makes the
 * registry read it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputDriver.h"
#include "game/framework/EnumText.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"
#include "game/shop/ChoosedToy.h"
#include "game/ui/ConstructorPopup.h"
#include "game/ui/ToyButton.h"
#include "game/ui/ToyButtonRegistry.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/game/ui/ChooserFixture.h"

namespace {

using Chooser = ChooserFixture;

TEST_F(Chooser, AColourWithNothingBoughtShowsItsFourToysAndTheTestToyWithStartOff) {
  Open(PortableType::BlueToy);
  std::vector<ToyName> shown;
  for (auto& b : popup->shownButtons()) shown.push_back(b->_toyName);
  EXPECT_EQ(shown,
            (std::vector<ToyName>{ToyName::BlueTeddy, ToyName::Tobbin, ToyName::Zellik, ToyName::Hopwick}));
  for (auto& b : popup->_toyButtons)
    EXPECT_EQ(b->gameObject()->activeSelf(), b->_portableType == PortableType::BlueToy)
        << EnumText(b->_toyName);
  ASSERT_NE(catalogue->chosenToy(), nullptr);
  // With no blue toy owned, TestToy is chosen in its place; it is a real, active model, so the
  // chosen toy is not null here, yet production stays off.
  EXPECT_EQ(catalogue->chosenToy()->toyName(), ToyName::TestToy);
  EXPECT_TRUE(catalogue->chosenToy()->gameObject()->activeSelf());
  EXPECT_FALSE(popup->_startProductionButton->interactable());
  EXPECT_EQ(StartImage()->sprite(), popup->_unavailibleSprite.get());
  EXPECT_EQ(Button(ToyName::BlueTeddy)->_costText->text(), "FREE");
  EXPECT_EQ(Button(ToyName::Tobbin)->_costText->text(), "150");
}

TEST_F(Chooser, AFreeToyIsBoughtWithOneClickAndSavedWithTheMoney) {
  SetBalance(40);
  Open(PortableType::BlueToy);
  ToyButton* teddy = Button(ToyName::BlueTeddy);
  int bought = 0;
  auto c = ToyButton::AnyBought.AddLambda([&](ToyButton*) { ++bought; });
  ASSERT_TRUE(TapBuy(teddy));
  EXPECT_TRUE(teddy->IsBought());
  EXPECT_FALSE(teddy->_buyButton->gameObject()->activeSelf());
  EXPECT_EQ(bought, 1);
  // The cost is 0, so 40 - 0 leaves 40, but the balance still has to be in the store along with
  // the toy's id; BlueTeddy's id is 0, hence the list {0}.
  EXPECT_EQ(Balance(), 40);
  EXPECT_EQ(SaveLoader::GetPlayerMoney(), 40);
  EXPECT_EQ(SaveLoader::GetBoughtToys(), (std::vector<std::int32_t>{0}));
  ExpectToyBuyReport("BlueTeddy_BlueToy", 0);
}

TEST_F(Chooser, BuyingSpendsTheCostAndNothingWhenTooPoor) {
  SetBalance(140);
  Open(PortableType::BlueToy);
  ToyButton* tobbin = Button(ToyName::Tobbin);
  TapBuy(tobbin);
  EXPECT_FALSE(tobbin->IsBought());
  EXPECT_EQ(Balance(), 140);
  SetBalance(200);
  TapBuy(tobbin);
  EXPECT_TRUE(tobbin->IsBought());
  EXPECT_EQ(Balance(), 50);
  EXPECT_EQ(SaveLoader::GetPlayerMoney(), 50);
}

TEST_F(Chooser, OutlinesAndTagsFollowTheBalanceAndTheTutorialsFinish) {
  SetBalance(99);
  Open(PortableType::BlueToy);  // 150, 400 and 900 are locked
  ToyButton* first = Button(ToyName::Tobbin);
  ToyButton* second = Button(ToyName::Zellik);
  // Before the finish: the first one out of reach keeps what it had, with its cost tag.
  EXPECT_TRUE(first->_costAnimatedObject->gameObject()->activeSelf());
  EXPECT_FALSE(first->_adsFreeAnimatedObject->gameObject()->activeSelf());
  EXPECT_FALSE(first->_outline->enabled());
  EXPECT_FALSE(second->_outline->enabled());
  EXPECT_EQ(second->_costText->color(), (engine::Color{1, 1, 1, 1}));
  EXPECT_FALSE(second->_costAnimatedObject->isPlaying());

  // The popup is opened again because the buttons are judged anew on opening. With 99 in hand,
  // Tobbin at 150 is the first toy out of reach, so it swaps its cost tag for the ad offer, while
  // Zellik at 400 stays plain.
  popup->toyButtonRegistry()->offerAdForFirstLocked = true;
  Open(PortableType::BlueToy);
  EXPECT_FALSE(first->_costAnimatedObject->gameObject()->activeSelf());
  EXPECT_TRUE(first->_adsFreeAnimatedObject->gameObject()->activeSelf());
  EXPECT_TRUE(first->_outline->enabled());
  EXPECT_EQ(first->_outline->effectColor(), first->_availibleColor);
  EXPECT_TRUE(first->adOfferShown);
  EXPECT_FALSE(second->adOfferShown);
  EXPECT_FALSE(second->_outline->enabled());

  // 450 covers Tobbin (150) and Zellik (400) but not Hopwick (900), so the offer moves on to
  // Hopwick and Tobbin gets its cost tag back.
  SetBalance(450);
  popup->toyButtonRegistry()->RefreshAffordability();
  EXPECT_TRUE(first->_outline->enabled());
  EXPECT_EQ(first->_costText->color(), first->_availibleColor);
  EXPECT_TRUE(first->_costAnimatedObject->gameObject()->activeSelf());
  EXPECT_TRUE(second->_outline->enabled());
  EXPECT_TRUE(Button(ToyName::Hopwick)->adOfferShown);
}

TEST_F(Chooser, ALockedToyIsPreviewedButNeitherStartsNorIsRemembered) {
  SetBalance(0);
  Open(PortableType::BlueToy);
  ASSERT_TRUE(TapToy(Button(ToyName::Zellik)));
  EXPECT_EQ(catalogue->chosenToy()->toyName(), ToyName::Zellik);
  EXPECT_FALSE(popup->_startProductionButton->interactable());
  EXPECT_TRUE(popup->startPulseTween().IsActive());
  EXPECT_TRUE(SaveLoader::GetBoughtToys().empty());
  // Buying the toy being previewed makes it startable at once.
  SetBalance(400);
  // Zellik costs exactly these 400, so a balance equal to the cost is enough; the sprite must
  // change along with the interactable flag.
  TapBuy(Button(ToyName::Zellik));
  EXPECT_TRUE(popup->_startProductionButton->interactable());
  EXPECT_EQ(StartImage()->sprite(), popup->_availibleSprite.get());
}

TEST_F(Chooser, SelectingTheSameToyKeepsOnePulseAndAnotherRestartsIt) {
  Open(PortableType::BlueToy);
  engine::Transform* start = popup->_startProductionButton->transform();
  TapToy(Button(ToyName::Tobbin));
  // Kept as a handle to this one tween, so the comparisons below can tell a pulse that went on
  // from a new one.
  engine::Tween pulse = popup->startPulseTween();
  EXPECT_TRUE(pulse.IsActive());
  EXPECT_TRUE(popup->_whiteBG->gameObject()->activeSelf());
  world.RunFor(0.3f);
  TapToy(Button(ToyName::Tobbin));
  EXPECT_TRUE(popup->startPulseTween() == pulse);
  TapToy(Button(ToyName::Zellik));
  EXPECT_FALSE(popup->startPulseTween() == pulse);
  EXPECT_FALSE(pulse.IsActive());
  // The new pulse began from the button's own size one frame ago.
  EXPECT_NEAR(start->localScale().x, 1.0f, 0.03f);
  // More than 0.3 s have run since the first pulse began, so so small an elapsed time can only
  // belong to a new tween.
  EXPECT_LT(popup->startPulseTween().elapsed(), 0.05f);
  // Closing always stops it and puts the button back to its size.
  world.RunFor(0.3f);
  popup->ClosePopup();
  EXPECT_FALSE(popup->startPulseTween().IsActive());
  EXPECT_EQ(start->localScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_FALSE(popup->_whiteBG->gameObject()->activeSelf());
  EXPECT_EQ(popup->highlightedButton(), nullptr);
}

TEST_F(Chooser, TheStartActionIsReplacedWithoutDroppingOthersListeners) {
  int first = 0, second = 0, tutorial = 0;
  auto c = popup->_startProductionButton->onClick.AddLambda([&] { ++tutorial; });
  popup->SetStartAction([&] { ++first; });
  popup->SetStartAction([&] { ++second; });
  // The popup was never opened here, so no owned toy has switched the button on; it is enabled by
  // hand before the press.
  popup->SetStartEnabled(true);
  popup->_startProductionButton->Press();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(tutorial, 1);
}

TEST_F(Chooser, TheStartClickRemembersTheFirstShownToyOnceOwned) {
  // RedTeddy owned from the start (set in the scene), so it is in no saved list yet.
  Button(ToyName::RedTeddy)->MarkBought();
  Open(PortableType::RedToy);
  SetBalance(300);
  // A purchase puts the id in the saved list at once, here 5; RedTeddy (4), marked without a
  // purchase, is missing from it until the start click.
  TapBuy(Button(ToyName::PinkHopwick));
  int runs = 0;
  popup->SetStartAction([&] { ++runs; });
  TapToy(Button(ToyName::PinkHopwick));
  popup->_startProductionButton->Press();
  EXPECT_EQ(runs, 1);
  // PinkHopwick was remembered when bought; the start adds the first shown one.
  EXPECT_EQ(SaveLoader::GetBoughtToys(), (std::vector<std::int32_t>{5, 4}));
}

TEST_F(Chooser, TheSavedListComesBackAsBoughtAndIndexesWithoutAButtonAreSkipped) {
  // 99 and -3 have no button and the second 1 is a repeat, so 1, 0, 13 remain, in their saved
  // order.
  SaveWriter::SetBoughtToys({1, 0, 99, -3, 1, 13});
  Rebuild();
  EXPECT_EQ(popup->toyButtonRegistry()->boughtIndexes, (std::vector<int>{1, 0, 13}));
  EXPECT_TRUE(Button(ToyName::Tobbin)->IsBought());
  EXPECT_TRUE(Button(ToyName::BlueTeddy)->IsBought());
  EXPECT_TRUE(Button(ToyName::Pibbit)->IsBought());
  EXPECT_FALSE(Button(ToyName::Tobbin)->_buyButton->gameObject()->activeSelf());
  EXPECT_FALSE(Button(ToyName::Zellik)->IsBought());
  EXPECT_TRUE(world.logs().Contains(engine::LogLevel::Warning, "99"));
  // The last bought button of the colour is chosen first.
  Open(PortableType::BlueToy);
  // The order of the buttons counts, not that of the saved ids: 0 was saved after 1, but Tobbin
  // (1) stands after BlueTeddy (0) in the popup.
  EXPECT_EQ(catalogue->chosenToy()->toyName(), ToyName::Tobbin);
  EXPECT_TRUE(popup->_startProductionButton->interactable());
}

TEST_F(Chooser, ALineAfterALoadMakesTheBoughtToyWithTheHighestIdOfItsColour) {
  // The highest blue id, 2, comes before 0 in the list, so taking the last saved toy of the colour
  // would give BlueTeddy instead of Zellik.
  SaveWriter::SetBoughtToys({2, 0, 13});
  Rebuild();
  struct Case {
    PortableType colour;
    ToyName expected;
  };
  for (const Case& c :
       {Case{PortableType::BlueToy, ToyName::Zellik}, Case{PortableType::YellowToy, ToyName::Pibbit},
        Case{PortableType::RedToy, ToyName::TestToy}}) {
    ToyREF* model = catalogue->GetToyForColour(c.colour, false);
    // TestToy only marks the case with nothing bought in the colour; the catalogue answers that
    // with null, not with the TestToy model the popup falls back on.
    if (c.expected == ToyName::TestToy) {
      EXPECT_EQ(model, nullptr);
      continue;
    }
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->toyName(), c.expected);
    EXPECT_EQ(catalogue->IndexOf(model),
              ChoosedToy::BlockStart(c.colour) + (c.expected == ToyName::Zellik ? 2 : 1));
  }
  // With true the caller gets a separate object, not the catalogue's own model at index 2; it has
  // to be active, with its head at the local origin.
  ToyREF* copy = catalogue->GetToyForColour(PortableType::BlueToy, true);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(catalogue->IndexOf(copy), 2);
  EXPECT_TRUE(copy->gameObject()->activeInHierarchy());
  EXPECT_EQ(copy->_head->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
}

TEST_F(Chooser, ChoosingAToyThatIsNotShownIsAnError) {
  Open(PortableType::BlueToy);
  EXPECT_THROW(popup->ChooseToy(ToyName::RedTeddy), std::runtime_error);
  popup->ChooseToy(ToyName::Zellik);
  EXPECT_TRUE(Button(ToyName::Zellik)->_outline->enabled());
  EXPECT_EQ(catalogue->chosenToy()->toyName(), ToyName::Zellik);
}

TEST_F(Chooser, EveryChoiceReportsTheToyAndThePriceFollows) {
  int chosen = 0;
  auto c = catalogue->ToyChosen.AddLambda([&](ToyREF*) { ++chosen; });
  Open(PortableType::BlueToy);
  // Opening already chooses a toy, which gives the first report. The two taps on Hopwick bring the
  // count to 3: a repeated choice is reported again, although it leaves a running pulse alone.
  EXPECT_EQ(chosen, 1);
  TapToy(Button(ToyName::Hopwick));
  TapToy(Button(ToyName::Hopwick));
  EXPECT_EQ(chosen, 3);
  EXPECT_EQ(popup->_toyPriceView->shownPrice(), catalogue->chosenToy()->cost());
  EXPECT_EQ(popup->_toyPriceView->_priceText->text(), std::to_string(catalogue->chosenToy()->cost()));
}

}  // namespace
