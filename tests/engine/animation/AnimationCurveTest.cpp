/*
 * Checks curve values against numbers worked out by hand: straight and eased curves, general
 * Hermite stretches with their own slopes, and stepped ones. Also covers what happens outside the
 * keys, with unsorted keys and with none.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "engine/animation/AnimationCurve.h"

using namespace engine;

namespace {

TEST(AnimationCurveTest, EvaluatesBetweenKeysAndClampsOutsideTheirRange) {
  AnimationCurve linear;
  AnimationCurve::MakeLinear(linear, 0.0f, 0.0f, 1.0f, 2.0f);
  AnimationCurve smooth;
  AnimationCurve::MakeEaseInOut(smooth, 0.0f, 0.0f, 1.0f, 1.0f);
  struct Case {
    const AnimationCurve* curve;
    float time;
    float expected;
  };
  // Eased, a quarter of the way gives 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  const Case cases[] = {
      {&linear, 0.25f, 0.5f}, {&linear, 1.0f, 2.0f},      {&linear, 1.7f, 2.0f}, {&linear, -3.0f, 0.0f},
      {&smooth, 0.5f, 0.5f},  {&smooth, 0.25f, 0.15625f}, {&smooth, 4.0f, 1.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f) << c.time;
}

// Three keys with slopes: each stretch is the Hermite cubic of its two keys, also after a key
// is added or the keys are replaced.
TEST(AnimationCurveTest, EachStretchFollowsItsOwnKeysAndSlopes) {
  AnimationCurve c;
  // Each key is time, value, slope coming in, slope going out.
  c.SetKeys({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, -1.0f, 0.5f}, {3.0f, -2.0f, 0.0f, 0.0f}});
  const std::pair<float, float> cases[] = {{0.25f, 0.484375f}, {0.5f, 0.875f},  {1.0f, 1.0f},
                                           {1.5f, 0.671875f},  {2.0f, -0.375f}, {2.9f, -1.975875f}};
  for (auto [time, expected] : cases) EXPECT_NEAR(c.Evaluate(time), expected, 1e-5f) << time;
  c.AddKey(2.0f, 5.0f);
  EXPECT_NEAR(c.Evaluate(2.0f), 5.0f, 1e-6f);
  // The added key is flat, so halfway to the next flat key lies the mean of 5 and -2.
  EXPECT_NEAR(c.Evaluate(2.5f), 1.5f, 1e-5f);
  c.SetKeys({{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 0.0f, 0.0f}});
  EXPECT_NEAR(c.Evaluate(0.5f), 2.0f, 1e-6f);
}

TEST(AnimationCurveTest, KeysLoadedOutOfOrderAreSortedAndStepsHold) {
  AnimationCurve c;
  const float inf = std::numeric_limits<float>::infinity();
  // An infinite slope holds the earlier key's value up to the next key: 4 until time 1, then 10
  // until time 2.
  c.SetKeys({{1.0f, 10.0f, inf, inf}, {0.0f, 4.0f, 0.0f, inf}, {2.0f, 0.0f, 0, 0}});
  EXPECT_EQ(c.keys().front().time, 0.0f);
  EXPECT_EQ(c.Evaluate(0.5f), 4.0f);
  EXPECT_EQ(c.Evaluate(1.5f), 10.0f);
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
  // AddKey returns the new key's place in the sorted keys.
  EXPECT_EQ(c.AddKey(0.5f, 7.0f), 1);
}

}  // namespace
