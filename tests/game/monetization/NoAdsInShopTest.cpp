/*
 * Plays the no-ads purchase through the running shop's own interface, from the tap on the button
 * to the store's confirmation, then checks that the ads are off.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "game/framework/SaveLoader.h"
#include "game/framework/SaveWriter.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/NoAdsButton.h"
#include "game/ui/OfferWindow.h"
#include "platform/SimulatedAdMediation.h"
#include "tests/game/ShopPlay.h"

namespace {

// A player past the tutorial taps the no-ads button, takes the offer and confirms in the store:
// the banner goes at once, interstitials stop, and the button shrinks away.
TEST(NoAdsInShopTest, TheOfferBoughtInPlaySwitchesTheShopsAdsOff) {
  engine::testing::World world;
  // Stored before the shop starts, since the button is offered only to a player who has finished
  // the tutorial.
  SaveWriter::SetTutorialStage(100);
  shopplay::ShopPlay play(world);
  ASSERT_TRUE(play.Start());
  auto* mediation = dynamic_cast<platform::SimulatedAdMediation*>(&platform::AdMediation::Current());
  ASSERT_NE(mediation, nullptr);
  // The banner has to be up first; otherwise its absence at the end would prove nothing.
  ASSERT_TRUE(play.StandUntil([mediation] { return mediation->bannerStrip() != nullptr; }, 5.0f))
      << "the banner shows once the ad SDK has it";
  auto* button = shopplay::Find<Refactoring::InApp::NoAdsButton>("NoAds");
  auto* offer = shopplay::Find<OfferWindow>("Window");
  ASSERT_TRUE(button && offer);
  // Gives the button time to finish growing in before it is tapped.
  play.Stand(0.6f);
  ASSERT_TRUE(button->_openPopupButton->gameObject()->activeInHierarchy())
      << "shown once the tutorial is done";

  ASSERT_TRUE(play.TapElement(button->_openPopupButton->gameObject()));
  play.Stand(0.6f);
  ASSERT_TRUE(offer->isShowing);
  EXPECT_EQ(offer->_mainButtonText->text(), "$2.99");
  ASSERT_TRUE(play.TapElement(offer->_getButton->gameObject()));
  ASSERT_TRUE(play.StandUntil([] { return SaveLoader::IsNoAdsBought(); }, 5.0f)) << "the store confirmed";
  // The save flag is set before the animations end; the button's object is switched off only when
  // its shrinking is over.
  play.Stand(0.6f);
  EXPECT_FALSE(mediation->bannerStrip());
  EXPECT_FALSE(Adwright::AdsManager::Instance()->intersEnabled);
  EXPECT_FALSE(button->_openPopupButton->gameObject()->activeSelf());
  EXPECT_FALSE(offer->isShowing);
}

}  // namespace
