/*
 * Follows the no-ads product from the button through the offer window, the in-app manager and the
 * purchaser to the simulated store, and back again to the save flag, the button and the payment
 * reports. The fixture installs the store in the world's data directory and wires the objects by
 * hand. A test usually starts the store, waits for it to initialise, triggers a purchase or a
 * restore and steps a few frames for the answer. Purchases and restores are refused until
 * initialisation is done. What the player owns lives in the store's own file, apart from
 * PlayerPrefs, so clearing the preferences doesn't lose it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "game/framework/SaveKeys.h"
#include "game/framework/SaveLoader.h"
#include "game/monetization/InAppManager.h"
#include "game/monetization/NoAdsButton.h"
#include "game/monetization/publisher/AnalyticsManager.h"
#include "game/monetization/publisher/MobileInAppPurchaser.h"
#include "game/ui/OfferWindow.h"
#include "platform/AttributionService.h"
#include "platform/MetricsService.h"
#include "platform/PlayerPrefs.h"
#include "platform/SdkSettings.h"
#include "platform/StoreReceipt.h"
#include "platform/StoreService.h"

namespace {

using engine::LogLevel;
using Kelvora::InApps::MobileInAppPurchaser;
using platform::StoreService;
using Refactoring::InApp::InAppManager;
using Refactoring::InApp::NoAdsButton;
constexpr const char* kNoAds = InAppManager::kNoAdsProductId;

// Returned by reference so that tests can change the store's behaviour. Start-up settings must be
// changed before InitPurchases, answers before the purchase they apply to.
platform::StoreSettings& StoreSettings() {
  return platform::SdkSettings::Current().store;
}

// The boot scene's publisher objects and the shop's in-app manager with its two buttons.
class NoAdsPurchaseTest : public ::testing::Test {
 protected:
  NoAdsPurchaseTest() {
    // Installed before the components that reach the store through Current().
    StoreService::Install(world.dataDir());
    auto* pub = world.Create("Publisher");
    pub->AddComponent<Kelvora::InApps::GamingServices>();
    purchaser = pub->AddComponent<MobileInAppPurchaser>();
    auto* analyticsGo = world.Create("PublisherAnalytics");
    analyticsGo->AddComponent<KelvoraAnalytics::AppMetricaComp>();
    analyticsGo->AddComponent<KelvoraAnalytics::AppsFlyerComp>()->monetizaionPubKey = "PUBLIC-KEY";
    analyticsGo->AddComponent<KelvoraAnalytics::AnalyticsManager>()->InitAnalytics();

    auto* ui = world.Create("UI");
    auto* buttonGo = world.Create("NoAds");
    openButton = buttonGo->AddComponent<engine::Button>();
    // The component sits on the UI object, not on the button it controls, so it stays active when
    // the button's object is switched off.
    noAdsButton = ui->AddComponent<NoAdsButton>();
    noAdsButton->_openPopupButton.Reset(openButton);
    restoreButton = world.Create("Restore")->AddComponent<engine::Button>();
    manager = ui->AddComponent<InAppManager>();
    manager->_noAdsButton.Reset(noAdsButton);
    manager->_restorePurchases.Reset(restoreButton);
    offer = world.Create("Offer")->AddComponent<OfferWindow>();
    manager->_offerWindow.Reset(offer);
  }
  // Waits the configured delay plus a 0.1 s margin. A failed ASSERT here leaves only this helper,
  // so the calling test still runs on.
  void StartAndWaitForStore() {
    manager->InitPurchases();
    world.RunFor(StoreSettings().initDelay + 0.1f);
    ASSERT_TRUE(purchaser->initialized());
  }
  static int Payments() {
    return platform::MetricsService::Current().recorder().Count("reportEvent", "payment_succeed");
  }
  static platform::SdkCallRecorder& Attribution() {
    return platform::AttributionService::Current().recorder();
  }
  std::string LogText() const {
    std::string all;
    for (const auto& e : world.logs().entries()) all += e.message + "\n";
    return all;
  }

  // Declared first, so it exists before the constructor body creates objects in it. The pointers
  // below refer to components that live in this world and aren't owned by the fixture.
  engine::testing::World world;
  MobileInAppPurchaser* purchaser = nullptr;
  InAppManager* manager = nullptr;
  NoAdsButton* noAdsButton = nullptr;
  engine::Button* openButton = nullptr;
  engine::Button* restoreButton = nullptr;
  OfferWindow* offer = nullptr;
};

TEST_F(NoAdsPurchaseTest, AConfirmedPurchaseSwitchesAdsOffAndIsReportedOnce) {
  StartAndWaitForStore();
  EXPECT_TRUE(manager->priceText.empty());  // asked before the store answered
  openButton->Press();
  EXPECT_EQ(manager->priceText, "$2.99");
  ASSERT_TRUE(offer->isShowing) << "the button opens the offer, not the store";
  EXPECT_FALSE(StoreService::Current().purchaseOpen());
  offer->Get();
  EXPECT_TRUE(StoreService::Current().purchaseOpen());
  // The answer arrives over the next frames, not inside Get(), which is why the purchase could be
  // seen open just above.
  world.Step(5);
  EXPECT_TRUE(SaveLoader::IsNoAdsBought());
  // Covers the button's shrink animation, after which its object is deactivated.
  world.RunFor(0.6f);
  EXPECT_FALSE(openButton->gameObject()->activeSelf());

  EXPECT_EQ(Payments(), 1);
  auto payment = platform::MetricsService::Current().recorder().Calls("reportEvent", "payment_succeed")[0];
  EXPECT_EQ(payment.params,
            (platform::EventParams{{"inapp_id", kNoAds}, {"currency", "USD"}, {"price", 2.99}}));
  EXPECT_EQ(platform::MetricsService::Current().recorder().Count("reportRevenue", kNoAds), 1);
  // Sent for the first purchase of an installation; the FirstPurchaseWas flag checked below is
  // what holds it back afterwards.
  EXPECT_EQ(Attribution().Count("sendEvent", "Unique_PU"), 1);
  EXPECT_EQ(Attribution().Count("validateAndSendInAppPurchase"), 1);
  EXPECT_EQ(platform::PlayerPrefs::GetInt(SaveKeys::FirstPurchaseWas), 1);

  // The account keeps it, completed, in its own file.
  std::ifstream in(world.dataDir() / StoreService::kOwnershipFileName);
  std::stringstream text;
  text << in.rdbuf();
  // The acknowledged mark is what separates a completed purchase from one the store has to deliver
  // again.
  EXPECT_NE(text.str().find("\"acknowledged\": true"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find(kNoAds), std::string::npos);
}

TEST_F(NoAdsPurchaseTest, ACancelledOrDeclinedPurchaseChangesNothing) {
  StartAndWaitForStore();
  // Both answers share one store, so the first attempt has to be closed before the second begins;
  // otherwise the second would fail as ExistingPurchasePending and not as PaymentDeclined.
  for (auto answer : {platform::PurchaseAnswer::Cancel, platform::PurchaseAnswer::Decline}) {
    StoreSettings().headlessAnswer = answer;
    manager->BuyNoAds();
    world.Step(5);
    EXPECT_FALSE(SaveLoader::IsNoAdsBought());
    EXPECT_FALSE(StoreService::Current().purchaseOpen());
  }
  EXPECT_TRUE(world.logs().Contains(LogLevel::Warning, "Purchase failure reason: UserCancelled"));
  EXPECT_TRUE(world.logs().Contains(LogLevel::Warning, "Purchase failure reason: PaymentDeclined"));
  EXPECT_EQ(Payments(), 0);
  EXPECT_TRUE(openButton->gameObject()->activeSelf());
  EXPECT_TRUE(StoreService::Current().ownership().purchases().empty());
}

TEST_F(NoAdsPurchaseTest, ADeclinedOfferBuysNothing) {
  StartAndWaitForStore();
  openButton->Press();
  ASSERT_TRUE(offer->isShowing);
  offer->Exit();
  // Gives a purchase opened by mistake the frames it would need to go through.
  world.Step(5);
  EXPECT_FALSE(offer->isShowing);
  EXPECT_FALSE(StoreService::Current().purchaseOpen());
  EXPECT_FALSE(SaveLoader::IsNoAdsBought());
}

// Opened before the store answered, the offer has no price and its purchase is refused.
TEST_F(NoAdsPurchaseTest, AnOfferTakenBeforeTheStoreAnswersIsRefused) {
  // No time is run after this, so the store is still within its initialisation delay when the
  // button is pressed.
  manager->InitPurchases();
  openButton->Press();
  EXPECT_TRUE(manager->priceText.empty());
  offer->Get();
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "[MobileInAppPurchaser] BuyProductID FAIL. Not initialized."),
            1);
  world.RunFor(1.0f);
  // Each press asks for the price again, so a window first opened without one recovers.
  openButton->Press();
  EXPECT_EQ(manager->priceText, "$2.99") << "opened later it has the store's price";
}

TEST_F(NoAdsPurchaseTest, BuyingBeforeTheStoreAnswersIsRefused) {
  manager->InitPurchases();
  EXPECT_FALSE(MobileInAppPurchaser::Buy(kNoAds));
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "[MobileInAppPurchaser] BuyProductID FAIL. Not initialized."),
            1);
  EXPECT_EQ(purchaser->GetProduct(kNoAds), nullptr);
  world.RunFor(1.0f);
  EXPECT_EQ(purchaser->GetProduct(""), nullptr);
  // With the store ready the refusal has another cause, an id that isn't in the catalogue, and
  // another message.
  EXPECT_FALSE(MobileInAppPurchaser::Buy("unknown.product"));
  EXPECT_TRUE(world.logs().Contains(LogLevel::Error, "either is not found or is not available for purchase"));
}

TEST_F(NoAdsPurchaseTest, ASecondPurchaseWhileOneIsOpenAnswersPending) {
  StartAndWaitForStore();
  manager->BuyNoAds();
  // The second request is turned away and leaves the first one alone, which then completes and
  // counts as the single payment.
  manager->BuyNoAds();
  world.Step(5);
  EXPECT_TRUE(world.logs().Contains(LogLevel::Warning, "Purchase failure reason: ExistingPurchasePending"));
  EXPECT_TRUE(SaveLoader::IsNoAdsBought());
  EXPECT_EQ(Payments(), 1);
}

// The restore replays the purchase so no-ads comes back, but its payment was counted when it
// was made.
TEST_F(NoAdsPurchaseTest, RestoreBringsNoAdsBackWithoutAnotherPayment) {
  StartAndWaitForStore();
  manager->BuyNoAds();
  world.Step(5);
  // The no-ads flag is gone after this, so only the restore can bring it back. The payment count
  // can't depend on a stored preference either, as it still stays at 1.
  platform::PlayerPrefs::DeleteAll();  // the debug reset keeps the account's file
  restoreButton->Press();
  world.Step(5);
  EXPECT_TRUE(SaveLoader::IsNoAdsBought());
  restoreButton->Press();
  world.Step(5);
  EXPECT_EQ(Payments(), 1);
  EXPECT_EQ(Attribution().Count("validateAndSendInAppPurchase"), 1);
  // One delivery for the purchase and one for each of the two restores: 1 + 2 = 3, against a
  // single payment.
  EXPECT_EQ(StoreService::Current().recorder().Count("processPurchase", kNoAds), 3);
}

TEST_F(NoAdsPurchaseTest, FailedStoreStartAndFailedRestoreAreLoggedOnly) {
  // Has to be set before InitPurchases, which starts the initialisation that fails.
  StoreSettings().failInitialization = true;
  manager->InitPurchases();
  world.RunFor(1.0f);
  EXPECT_FALSE(purchaser->initialized());
  EXPECT_TRUE(world.logs().Contains(LogLevel::Warning,
                                    "[MobileInAppPurchaser] INIT FAILED! Reason: PurchasingUnavailable"));
  // Without a store the restore stops at a warning; a restore that the store itself refuses is
  // logged as an error, as the next test shows.
  restoreButton->Press();
  EXPECT_EQ(
      world.logs().Count(LogLevel::Warning, "[MobileInAppPurchaser] RestorePurchases FAIL. Not initialized."),
      1);
}

TEST_F(NoAdsPurchaseTest, ARefusedRestoreIsAnError) {
  StartAndWaitForStore();
  StoreSettings().failRestore = true;
  restoreButton->Press();
  world.Step(5);
  EXPECT_EQ(
      world.logs().Count(LogLevel::Error, "[MobileInAppPurchaser] RestorePurchases Restoration failed."), 1);
  EXPECT_FALSE(SaveLoader::IsNoAdsBought());
}

TEST_F(NoAdsPurchaseTest, TheStoreIsInitialisedOnceAcrossSceneRestarts) {
  StartAndWaitForStore();
  // The restarted shop's manager asks again; the purchaser that survived keeps its store.
  auto* second = world.Create("UI2")->AddComponent<InAppManager>();
  // The purchaser is ready already, so this manager gets its price without a further
  // initialisation, unlike the first one, which asked too early. It has no button or offer wired,
  // and its purchase must work without them.
  second->InitPurchases();
  world.RunFor(1.0f);
  EXPECT_EQ(StoreService::Current().recorder().Count("initialize"), 1);
  EXPECT_EQ(second->priceText, "$2.99");
  second->BuyNoAds();
  world.Step(5);
  EXPECT_TRUE(SaveLoader::IsNoAdsBought());
}

TEST_F(NoAdsPurchaseTest, TheAdsFreeIdIsRegisteredOnce) {
  purchaser->Init(kNoAds, {kNoAds, "other.item"}, {"coins"});
  world.RunFor(1.0f);
  auto init = StoreService::Current().recorder().Calls("initialize");
  ASSERT_EQ(init.size(), 1u);
  // The ads-free id is passed both on its own and in the first list but counts once: the no-ads
  // id, "other.item" and "coins" make 3, not 4.
  EXPECT_EQ(std::get<int>(*init[0].params.Find("products")), 3);
  EXPECT_EQ(purchaser->adsFreeSKU, kNoAds);
}

TEST_F(NoAdsPurchaseTest, APurchaserMadeOnDemandSaysSoAndStillWorks) {
  // Destroyed at once and not at the end of the frame, so that the Instance() call below finds
  // none and has to create one.
  engine::Object::DestroyImmediate(purchaser->gameObject());
  MobileInAppPurchaser* made = MobileInAppPurchaser::Instance();
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "MobileInAppPurchaser wasn't created yet!"), 1);
  EXPECT_EQ(made->gameObject()->name(), "MobileInAppPurchaser");
  // StartAndWaitForStore looks at this field, which would otherwise still point at the destroyed
  // component.
  purchaser = made;
  StartAndWaitForStore();
  manager->BuyNoAds();
  world.Step(5);
  EXPECT_TRUE(SaveLoader::IsNoAdsBought());
}

TEST_F(NoAdsPurchaseTest, AStoredFlagAppliesNoAdsAtStart) {
  // Stored before InitPurchases, which applies the flag without a purchase being made.
  platform::PlayerPrefs::SetInt(SaveKeys::NoAdsBought, 1);
  openButton->gameObject()->SetActive(true);
  manager->InitPurchases();
  world.RunFor(0.6f);
  EXPECT_FALSE(openButton->gameObject()->activeSelf());
}

TEST_F(NoAdsPurchaseTest, TheButtonPopsInWhenShown) {
  openButton->gameObject()->SetActive(false);
  noAdsButton->Show();
  EXPECT_TRUE(openButton->gameObject()->activeSelf());
  // The object is active from the first moment but starts at scale 0, so it can't be seen until
  // the animation has run.
  EXPECT_EQ(openButton->transform()->localScale().x, 0.0f);
  world.RunFor(0.6f);
  EXPECT_FLOAT_EQ(openButton->transform()->localScale().x, 1.0f);
}

// A receipt the purchaser can't read must not cost the player the purchase.
TEST_F(NoAdsPurchaseTest, AnUnreadableReceiptStillCompletesThePurchase) {
  StartAndWaitForStore();
  purchaser->bDebugLogging = true;
  for (const char* receipt : {"", "{broken"}) {
    // A copy, so the altered receipt doesn't touch the store's own product. It goes straight to
    // ProcessPurchase, without passing through the store.
    platform::StoreProduct product = *purchaser->GetProduct(kNoAds);
    product.hasReceipt = true;
    product.receipt = receipt;
    // A different id for each pass makes these two separate purchases, hence the two payments
    // counted below.
    product.transactionID = std::string("T-") + receipt;
    // Complete tells the store that the purchase is finished; any other answer would leave it open
    // to be delivered again.
    EXPECT_EQ(purchaser->ProcessPurchase(product), platform::PurchaseProcessingResult::Complete);
  }
  EXPECT_TRUE(SaveLoader::IsNoAdsBought());
  EXPECT_EQ(Payments(), 2);
  // Validation needs the contents of the receipt, so it is skipped while the payment is still
  // counted.
  EXPECT_EQ(Attribution().Count("validateAndSendInAppPurchase"), 0);
  EXPECT_TRUE(world.logs().Contains(LogLevel::Error, "can't be read"));
}

TEST_F(NoAdsPurchaseTest, TheLogNamesTheReceiptButNeverItsSecrets) {
  StartAndWaitForStore();
  // Switched on so that the receipt is mentioned in the log at all.
  purchaser->bDebugLogging = true;
  manager->BuyNoAds();
  world.Step(5);
  const auto* product = purchaser->GetProduct(kNoAds);
  ASSERT_TRUE(product && product->hasReceipt);
  auto receipt = platform::StoreReceipt::Parse(product->receipt);
  ASSERT_TRUE(receipt);
  const std::string log = LogText();
  // This positive check gives the two below their meaning: the receipt was logged, yet neither its
  // signature nor its token appears.
  EXPECT_NE(log.find("Receipt: transaction " + receipt->transactionId), std::string::npos) << log;
  EXPECT_EQ(log.find(receipt->signature), std::string::npos);
  EXPECT_EQ(log.find("token."), std::string::npos);
}

TEST_F(NoAdsPurchaseTest, TheSecondPaymentOfAnInstallationIsNotAFirstPurchase) {
  // Stands for an earlier purchase. The payment itself is still reported; only the first-purchase
  // event is held back.
  platform::PlayerPrefs::SetInt(SaveKeys::FirstPurchaseWas, 1);
  StartAndWaitForStore();
  manager->BuyNoAds();
  world.Step(5);
  EXPECT_EQ(Payments(), 1);
  EXPECT_EQ(Attribution().Count("sendEvent", "Unique_PU"), 0);
}

// A purchase paid for but never completed (the game quit in between) comes again at the next
// start, applies no-ads and is counted then.
class RedeliveryTest : public NoAdsPurchaseTest {};

TEST_F(RedeliveryTest, AnUncompletedPurchaseIsDeliveredAgainAtTheNextStart) {
  {
    // Written and saved before a store reads it. The last field is the acknowledged mark, left
    // false as for a purchase that was never completed.
    platform::StoreOwnership file(world.dataDir() / StoreService::kOwnershipFileName);
    file.Add({kNoAds, "DESKTOP.7", "token.x", false});
    ASSERT_TRUE(file.Save());
  }
  // The fixture has already installed a store, before this file existed; installing again makes
  // one that loads it.
  StoreService::Install(world.dataDir());
  StartAndWaitForStore();
  // Nothing was bought in this test: the purchase was delivered while the store initialised.
  EXPECT_TRUE(SaveLoader::IsNoAdsBought());
  EXPECT_EQ(Payments(), 1);
  ASSERT_EQ(StoreService::Current().ownership().purchases().size(), 1u);
  EXPECT_TRUE(StoreService::Current().ownership().purchases()[0].acknowledged);
  // The product carries the transaction on file.
  EXPECT_EQ(StoreService::Current().GetProduct(kNoAds)->transactionID, "DESKTOP.7");
}

}  // namespace
