#include <gtest/gtest.h>

#include <limits>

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
  const Case cases[] = {
      {&linear, 0.25f, 0.5f}, {&linear, 1.0f, 2.0f},      {&linear, 1.7f, 2.0f}, {&linear, -3.0f, 0.0f},
      {&smooth, 0.5f, 0.5f},  {&smooth, 0.25f, 0.15625f}, {&smooth, 4.0f, 1.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f) << c.time;
}

TEST(AnimationCurveTest, KeysLoadedOutOfOrderAreSortedAndStepsHold) {
  AnimationCurve c;
  const float inf = std::numeric_limits<float>::infinity();
  c.SetKeys({{1.0f, 10.0f, inf, inf}, {0.0f, 4.0f, 0.0f, inf}, {2.0f, 0.0f, 0, 0}});
  EXPECT_EQ(c.keys().front().time, 0.0f);
  EXPECT_EQ(c.Evaluate(0.5f), 4.0f);
  EXPECT_EQ(c.Evaluate(1.5f), 10.0f);
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
  EXPECT_EQ(c.AddKey(0.5f, 7.0f), 1);
}

}  // namespace
