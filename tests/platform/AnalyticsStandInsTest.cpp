#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "platform/AttributionService.h"
#include "platform/MetricsService.h"
#include "platform/SdkCallLog.h"

namespace {

// The line of one call keeps the parameters' order and kinds, and bad text is replaced.
TEST(AnalyticsStandInsTest, EachCallIsOneLineWithItsParameters) {
  engine::testing::World world;
  // One step is taken so that the logged frame number is 1.
  world.Step();
  platform::MetricsService::Current().ReportEvent(
      "Buy", {{"Name", "Zone\xff_1"}, {"Cost", 150}, {"flag", true}, {"price", 2.5}});
  auto entries = platform::SdkCallLog::For("metrics").Entries();
  ASSERT_EQ(entries.size(), 1u);
  const auto& line = entries[0];
  EXPECT_EQ(line["frame"], 1);
  EXPECT_EQ(line["call"], "reportEvent");
  EXPECT_EQ(line["name"], "Buy");
  // The keys are collected by iterating, because lookups by name would not show their order. A
  // sorted object would give Cost, Name, flag, price.
  std::vector<std::string> keys;
  for (auto it = line["params"].begin(); it != line["params"].end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"Name", "Cost", "flag", "price"}));
  EXPECT_TRUE(line["params"]["Cost"].is_number_integer());
  EXPECT_TRUE(line["params"]["flag"].is_boolean());
  EXPECT_EQ(line["params"]["price"], 2.5);
  // The byte ff can't occur in UTF-8, so it comes back as the three bytes of U+FFFD.
  EXPECT_EQ(line["params"]["Name"], "Zone\xEF\xBF\xBD_1");
}

TEST(AnalyticsStandInsTest, ReceiptsAndKeysAppearAsLengthsOnly) {
  engine::testing::World world;
  platform::MetricsService::Current().ReportRevenue(2.99, "USD", 1, "no.ads",
                                                    "{\"purchaseToken\":\"SECRET\"}", "SIG");
  platform::AttributionService::Current().Init("DEVKEY-123", "app");
  platform::AttributionService::Current().ValidateAndSendInAppPurchase("PUBKEY", "SIG", "SECRET-DATA", "2.99",
                                                                       "USD");
  // The search runs over the raw lines, so a leak in any field would be found, and DEVKEY also
  // catches the longer DEVKEY-123.
  for (const char* service : {"metrics", "attribution"})
    for (const auto& line : platform::SdkCallLog::For(service).lines())
      for (const char* secret : {"SECRET", "SIG", "DEVKEY", "PUBKEY"})
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
  auto revenue = platform::SdkCallLog::For("metrics").Entries()[0];
  // The receipt text is 26 characters long once its escapes are resolved: 15 for the quoted key, 8
  // for the quoted value, and 3 for the colon and braces.
  EXPECT_EQ(revenue["params"]["receiptDataLength"], 26);
  EXPECT_EQ(revenue["params"]["signatureLength"], 3);
}

}  // namespace
