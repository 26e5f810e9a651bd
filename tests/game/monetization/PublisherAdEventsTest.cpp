/*
 * Plays simulated ads through the static ads facade and compares what the metrics, attribution and
 * event-log recorders then hold with the parameters expected for each step. The fixture puts the
 * listening components in place before Start, so a test first sets fill results, load delay or
 * component switches, then calls Start, shows ads and runs the world's clock past their end. Loads
 * and a first banner already happen within Start, so their events come ahead of those of any ad
 * that a test asks for.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/monetization/FirebaseEvents.h"
#include "game/monetization/publisher/AnalyticsManager.h"
#include "platform/AttributionService.h"
#include "platform/EventLogService.h"
#include "platform/MetricsService.h"
#include "tests/game/monetization/AdsFixture.h"

namespace {

using Adwright::AdsManager;
using engine::LogLevel;
using platform::AdFillResult;
using platform::AdFillStep;
using platform::EventParams;

// The boot scene's ads manager and publisher analytics, with the shop's event-log forwarder:
// what every ad does reaches the metrics, attribution and event-log services.
class PublisherAdEventsTest : public adstest::AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // With no cooldown, the pause between interstitials can't turn down one that a test asks for
    // right after Start.
    manager->CooldownBetweenInterstitials = 0;
    // Both service components share one object with AnalyticsManager and are added before it. A
    // manager on an object without them reports both services as not initialized.
    analyticsGo = world.Create("KelvoraAnalytics");
    metrica = analyticsGo->AddComponent<KelvoraAnalytics::AppMetricaComp>();
    analyticsGo->AddComponent<KelvoraAnalytics::AppsFlyerComp>();
    analyticsGo->AddComponent<KelvoraAnalytics::AnalyticsManager>();
    firebase = world.Create("FirebaseEvents")->AddComponent<Refactoring::analytics::FirebaseEvents>();
  }
  static platform::SdkCallRecorder& Metrics() { return platform::MetricsService::Current().recorder(); }
  // Gives the parameters of every recorded reportEvent call with this name, in call order, so
  // comparing the whole vector also checks that no extra event went out. A name that was never
  // sent gives an empty vector.
  static std::vector<EventParams> Sent(const char* name) {
    std::vector<EventParams> out;
    for (const auto& c : Metrics().Calls("reportEvent", name)) out.push_back(c.params);
    return out;
  }
  // The parameters shared by the three video_ads events. The connection is the integer 1, so a
  // step that reports another connection value doesn't compare equal.
  static EventParams AdStep(const char* type, const char* placement, const char* result) {
    return {{"ad_type", type}, {"placement", placement}, {"connection", 1}, {"result", result}};
  }
  // An interstitial shown and watched to its end.
  void WatchInter(const char* placement) {
    // A refused show ends only this helper, because ASSERT_TRUE returns from the function it
    // stands in; the calling test goes on to its own expectations.
    ASSERT_TRUE(AdsManager::ShowInterWithFallback(2, caller, Closing(), placement));
    // The half second past the ad's length leaves time for the close and its events.
    world.RunFor(sdk().adLength + 0.5f);
  }

  engine::GameObject* analyticsGo = nullptr;
  KelvoraAnalytics::AppMetricaComp* metrica = nullptr;
  Refactoring::analytics::FirebaseEvents* firebase = nullptr;
};

// The three event names follow one ad from available through started to watch. Banner entries lead
// the first two lists because Start brings the banner up before the interstitial is asked for.
TEST_F(PublisherAdEventsTest, EveryStepOfAnAdIsAMetricsEvent) {
  Start();
  WatchInter("Popup closed");
  EXPECT_EQ(Sent("video_ads_available"),
            (std::vector<EventParams>{AdStep("banner", "banner", "available"),
                                      AdStep("interstitial", "Popup closed", "available")}));
  EXPECT_EQ(Sent("video_ads_started"),
            (std::vector<EventParams>{AdStep("banner", "banner", "available"),
                                      AdStep("interstitial", "Popup closed", "available")}));
  // The banner is missing here: being on screen is not enough for a watch event. The result also
  // differs by format, with "available" for a watched interstitial and "watched" for a rewarded
  // ad.
  EXPECT_EQ(Sent("video_ads_watch"),
            std::vector<EventParams>{AdStep("interstitial", "Popup closed", "available")});

  ASSERT_TRUE(AdsManager::ShowRewardedWithFallback(2, caller, Closing(), "BuyZone"));
  world.RunFor(sdk().adLength + 0.5f);
  EXPECT_EQ(Sent("video_ads_watch").back(), AdStep("rewarded", "BuyZone", "watched"));

  // A paid banner impression counts as a banner watched.
  AdsManager::ToggleBanner(true);
  world.Step(2);
  EXPECT_EQ(Sent("video_ads_watch").back(), AdStep("banner", "banner", "available"));
}

// The ad loads but fails when it is to appear. The show request is still accepted, as WatchInter
// asserts, so the failure shows up in the event and not in the return value. Code -5602 is
// reported under its name, not as a number.
TEST_F(PublisherAdEventsTest, ADisplayErrorNamesTheNetworkAndTheError) {
  sdk().interstitialFill = {AdFillStep{AdFillResult::FillFailsToDisplay, -5602}};
  Start();
  WatchInter("Upgrade");
  EXPECT_EQ(Sent("ad_display_error"),
            (std::vector<EventParams>{{{"network", "Simulated network"},
                                       {"error_message", "The ad failed to display"},
                                       {"error_code", "DontKeepActivitiesEnabled"},
                                       {"ad_load_failure_info", "NULL"},
                                       {"placement", "Upgrade"}}}));
}

// A load time in seconds and the latency label that both the loaded and the failed event must
// carry for it.
struct LatencyCase {
  float loadDelay;
  const char* bucket;
};

class AdLoadLatencyTest : public PublisherAdEventsTest, public ::testing::WithParamInterface<LatencyCase> {};

TEST_P(AdLoadLatencyTest, LoadsAndFailedLoadsReportTheirLatencyBucket) {
  sdk().loadDelay = GetParam().loadDelay;
  // The first rewarded load fails and the second, a default step, succeeds. One run therefore
  // yields both a failure event and a loaded event for that format.
  sdk().rewardedFill = {AdFillStep{AdFillResult::Fail, 204}, AdFillStep{}};
  sdk().waterfallTestName = "B";
  Start();
  // Leaves room for the reload wait and the second rewarded load, with 0.1 s to spare: a load
  // delay of 2 s runs the clock for kReloadDelay + 2.1 s.
  world.RunFor(Adwright::AppLovinComp::kReloadDelay + GetParam().loadDelay + 0.1f);
  const char* bucket = GetParam().bucket;
  EXPECT_EQ(
      Sent("on_ad_load_fail"),
      (std::vector<EventParams>{{{"latency", bucket}, {"waterfall_name", "B"}, {"ad_type", "rewarded"}}}));
  const auto loaded = Sent("on_ad_loaded");
  EXPECT_EQ(loaded.size(), 3u) << "the interstitial, the banner and the rewarded ad on its second try";
  EXPECT_EQ(loaded.at(0),
            (EventParams{{"latency", bucket}, {"waterfall_name", "B"}, {"ad_type", "interstitial"}}));
}

// Each delay lies well inside its bucket: 0.5 s is under 1, 2 s falls between 1 and 5, and 6 s
// between 5 and 10.
INSTANTIATE_TEST_SUITE_P(Buckets, AdLoadLatencyTest,
                         ::testing::Values(LatencyCase{0.5f, "<1"}, LatencyCase{2.0f, "1-5"},
                                           LatencyCase{6.0f, "5-10"}));

TEST_F(PublisherAdEventsTest, LatencyAndRevenueCanBeSwitchedOff) {
  // Both switches must be off before Start, since the first ads load there and would already
  // report their latency.
  metrica->bSendLatencyEvents = false;
  metrica->bSendAdRevenue = false;
  Start();
  WatchInter("P");
  EXPECT_EQ(Metrics().Count("reportEvent", "on_ad_loaded"), 0);
  EXPECT_EQ(Metrics().Count("reportAdRevenue"), 0);
  EXPECT_EQ(Metrics().Count("reportEvent", "video_ads_watch"), 1) << "the ad steps still go";
}

TEST_F(PublisherAdEventsTest, PaidImpressionsReachAllThreeServices) {
  Start();
  WatchInter("P");
  const auto impressions = platform::EventLogService::Current().recorder().Calls("logEvent", "ad_impression");
  // Stops the test here if the count is wrong, because the next line indexes the first entry.
  ASSERT_EQ(impressions.size(), 1u);
  const EventParams& p = impressions[0].params;
  // The amount is read back from the event log and then expected in the metrics and attribution
  // records too, so all three services must report the same revenue for one impression. std::get
  // throws if the value is not held as a double.
  const double value = std::get<double>(*p.Find("value"));
  EXPECT_GT(value, 0.0);
  EXPECT_EQ(p, (EventParams{{"adUnitIdentifier", adstest::kInterId},
                            {"currency", "USD"},
                            {"networkName", "Simulated network"},
                            {"value", value},
                            {"Location", "US"}}));
  EXPECT_TRUE(world.logs().Contains(LogLevel::Info, "!!!ad_impression    [adUnitIdentifier: inter-unit, "));

  const auto revenue = Metrics().Calls("reportAdRevenue");
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_EQ(revenue[0].params, (EventParams{{"amount", value}, {"currency", "USD"}}));
  const auto attributed = platform::AttributionService::Current().recorder().Calls("logAdRevenue");
  ASSERT_EQ(attributed.size(), 1u);
  EXPECT_EQ(attributed[0].params, (EventParams{{"network", "Simulated network"},
                                               {"revenue", value},
                                               {"currency", "USD"},
                                               {"custom_AdUnitIdentifier", adstest::kInterId}}));

  // A notice without revenue is no impression, and nothing paid is no revenue.
  platform::AdInfo unpaid{adstest::kInterId, platform::AdFormat::Interstitial, "Net", "", -1.0, {}};
  // Raises the mediation's paid signal directly with a revenue of -1.0. Both counts must stay at
  // the 1 that the watched interstitial left.
  mediation->interstitial.revenuePaid.Invoke(adstest::kInterId, unpaid);
  EXPECT_EQ(platform::EventLogService::Current().recorder().Count("logEvent", "ad_impression"), 1);
  EXPECT_EQ(Metrics().Count("reportAdRevenue"), 1);
}

TEST_F(PublisherAdEventsTest, NothingGoesOutOnceTheListenersAreGone) {
  Start();
  engine::Object::DestroyImmediate(analyticsGo);
  engine::Object::DestroyImmediate(firebase->gameObject());
  // Start has already sent load and banner events to the metrics service, so that record is
  // emptied first. The other two are not cleared: they must be empty for the whole test, as no
  // paid impression comes before the listeners are destroyed.
  Metrics().Clear();
  WatchInter("P");
  EXPECT_TRUE(Metrics().calls().empty());
  EXPECT_EQ(platform::AttributionService::Current().recorder().Count("logAdRevenue"), 0);
  EXPECT_EQ(platform::EventLogService::Current().recorder().Count("logEvent"), 0);
}

TEST_F(PublisherAdEventsTest, AdStepsBeforeTheAnalyticsStartedAreRefusedWithAReason) {
  // Has to be set before Start, which would otherwise let the manager initialize the services by
  // itself.
  analyticsGo->GetComponent<KelvoraAnalytics::AnalyticsManager>()->bUseAutoInit = false;
  Start();
  WatchInter("P");
  // At least three refusals, because the interstitial alone goes through available, started and
  // watch.
  EXPECT_GE(world.logs().Count(LogLevel::Error, "[Kelvora] AppMetrica was not initialized!"), 3);
  EXPECT_EQ(Metrics().Count("reportEvent", "video_ads_watch"), 0);
}

}  // namespace
