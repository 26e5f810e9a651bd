/*
 * Checks two plain text conversions against tables of cases: seconds to a time span, and
 * milliseconds to a latency bucket.
 */
#include <gtest/gtest.h>

#include "game/monetization/TimeSpanText.h"
#include "game/monetization/publisher/AppMetricaComp.h"

namespace {

// Days and the seven-digit fraction appear only when they aren't zero: 26 h 3 min 4.5 s is one day
// and 2 h, so "1.02:03:04.5000000".
TEST(TimeSpanTextTest, MatchesTheDashboardsForm) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {0.0, "00:00:00"},
      {5.0, "00:00:05"},
      {65.25, "00:01:05.2500000"},
      {3600 * 26 + 3 * 60 + 4.5, "1.02:03:04.5000000"},
      {12.345, "00:00:12.3450000"},
      {0.0000001, "00:00:00.0000001"},
      {86400.0 * 10, "10.00:00:00"},
      {-61.0, "-00:01:01"},
  };
  for (const auto& c : cases) EXPECT_EQ(Refactoring::analytics::TimeSpanText(c.seconds), c.text) << c.seconds;
}

// The "1-5" bucket runs up to 5999 ms; later edges open the next bucket exactly, so 30000 gives
// "30-40".
TEST(LatencyBucketTest, EdgesFallIntoTheUpperBucket) {
  const struct {
    long long ms;
    const char* bucket;
  } cases[] = {{0, "<1"},        {999, "<1"},         {1000, "1-5"},      {5999, "1-5"},
               {6000, "5-10"},   {14999, "10-15"},    {29999, "25-30"},   {30000, "30-40"},
               {59999, "50-60"}, {60000, "60-90"},    {119999, "90-120"}, {179999, "120-180"},
               {180000, ">180"}, {10'000'000, ">180"}};
  for (const auto& c : cases)
    EXPECT_STREQ(KelvoraAnalytics::AppMetricaComp::LatencyBucket(c.ms), c.bucket) << c.ms;
}

}  // namespace
