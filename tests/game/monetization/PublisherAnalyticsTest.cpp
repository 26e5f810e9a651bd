/*
 * Checks how the publisher's analytics manager starts the metrics and attribution services, and
 * which error it logs when a service component, the manager itself or the metrics client is
 * missing. Tests that need a started manager build one with Make and call InitAnalytics directly,
 * without stepping the world in between. Results are read from the world's log and from the
 * service recorders.
 */
#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "game/monetization/publisher/AnalyticsManager.h"
#include "platform/AttributionService.h"
#include "platform/MetricsService.h"
#include "platform/SdkSettings.h"

namespace {

using engine::LogLevel;
using KelvoraAnalytics::AnalyticsManager;
using KelvoraAnalytics::AppMetricaComp;
using KelvoraAnalytics::AppsFlyerComp;

class PublisherAnalyticsTest : public ::testing::Test {
 protected:
  // Either service component can be left out to get a manager with a missing part. The manager is
  // added last, once its neighbours are on the object.
  AnalyticsManager* Make(bool metrica = true, bool flyer = true) {
    auto* go = world.Create("PublisherAnalytics");
    if (metrica) go->AddComponent<AppMetricaComp>();
    if (flyer) go->AddComponent<AppsFlyerComp>();
    return go->AddComponent<AnalyticsManager>();
  }
  engine::testing::World world;
};

TEST_F(PublisherAnalyticsTest, InitialisesBothServicesOnce) {
  auto* manager = Make();
  manager->InitAnalytics();
  EXPECT_TRUE(manager->analyticsInitialized());
  EXPECT_EQ(world.logs().Count(LogLevel::Info, "[Kelvora] AppMetrica is INITIALIZED!"), 1);
  EXPECT_EQ(world.logs().Count(LogLevel::Info, "[Kelvora] AppsFlyer is INITIALIZED!"), 1);
  EXPECT_TRUE(platform::AttributionService::Current().started());
  // A repeated call logs an error and starts nothing: the attribution service's start count stays
  // at 1.
  manager->InitAnalytics();
  EXPECT_EQ(world.logs().Count(
                LogLevel::Error,
                "[Kelvora] Analytics is trying to initialize for the second time. Check if there is a "
                "logic error!"),
            1);
  EXPECT_EQ(platform::AttributionService::Current().recorder().Count("start"), 1);
}

TEST_F(PublisherAnalyticsTest, MissingPartsAreNamedAndPaymentsRefused) {
  Make(false, false)->InitAnalytics();
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "[Kelvora] AppMetrica is NOT INITIALIZED!"), 1);
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "[Kelvora] AppsFlyer is NOT INITIALIZED!"), 1);
  // OnPayment is static and works through the current manager. Here a manager exists but has no
  // services, which gives a different error from having no manager at all.
  AnalyticsManager::OnPayment({});
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "[Kelvora] AppMetrica/AppsFlyer was not initialized!"), 1);
}

TEST_F(PublisherAnalyticsTest, WithoutAManagerAPaymentIsOnlyLogged) {
  AnalyticsManager::OnPayment({});
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "[Kelvora] Analytics Manager doesn't exist!"), 1);
  EXPECT_TRUE(platform::MetricsService::Current().recorder().calls().empty());
}

TEST_F(PublisherAnalyticsTest, MadeOnDemandWhenMissingAndASecondOneLeaves) {
  // Instance never comes back empty here: with no manager in the world it logs an error and
  // creates one on an object of its own.
  AnalyticsManager* made = AnalyticsManager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "AnalyticsManager wasn't created yet!"), 1);
  EXPECT_EQ(made->gameObject()->name(), "AnalyticsManager");
  // The Ref turns false once its target is destroyed, which shows that the later manager removed
  // itself within one step and left the first as the instance.
  engine::Ref<AnalyticsManager> second(Make());
  world.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(AnalyticsManager::Instance(), made);
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "Already have Analytics on scene!"), 1);
}

TEST_F(PublisherAnalyticsTest, EventsNeedTheClientAndCanBeEchoedToTheLog) {
  platform::SdkSettings::Current().metrics.clientAvailable = false;
  auto* manager = Make();
  manager->InitAnalytics();
  // Without a client the event is dropped with an error, not kept for later: the recorder stays
  // empty.
  manager->appMetricaComp->RateUs(4);
  EXPECT_EQ(world.logs().Count(LogLevel::Error, "YandexMetrica instance is null"), 1);
  EXPECT_TRUE(platform::MetricsService::Current().recorder().calls().empty());

  platform::SdkSettings::Current().metrics.clientAvailable = true;
  // This component has no manager beside it, so the test has to call Init itself before sending.
  auto* metrica = world.Create("Other")->AddComponent<AppMetricaComp>();
  metrica->Init();
  metrica->bLogEventsOnDevice = true;
  // The last argument asks for the event buffer to be sent at once. RateUs doesn't do so, which is
  // why two events leave just one sendEventsBuffer call. The echoed text puts each parameter on a
  // line of its own.
  metrica->SendEvent("video_ads_watch", {{"ad_type", "banner"}, {"connection", 1}}, true);
  metrica->RateUs(5);
  EXPECT_EQ(world.logs().Count(LogLevel::Info,
                               "Event: video_ads_watch and params: \nad_type: banner\nconnection: 1"),
            1);
  auto& rec = platform::MetricsService::Current().recorder();
  EXPECT_EQ(rec.Count("sendEventsBuffer"), 1);
  ASSERT_EQ(rec.Count("reportEvent", "rate_us"), 1);
  EXPECT_EQ(rec.Calls("reportEvent", "rate_us")[0].params, (platform::EventParams{{"rate_result", 5}}));
}

}  // namespace
