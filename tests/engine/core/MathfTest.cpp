#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Mathf.h"

using namespace engine;

namespace {

// Within a unit in the last place of the library's value, also where that value is tiny.
void ExpectSinCos(float x) {
  float s = 0, c = 0;
  Mathf::SinCos(x, s, c);
  const float rs = std::sin(x), rc = std::cos(x);
  constexpr float eps = std::numeric_limits<float>::epsilon();
  constexpr float tiny = std::numeric_limits<float>::denorm_min();
  EXPECT_NEAR(s, rs, std::fabs(rs) * eps + tiny) << "sin " << x;
  EXPECT_NEAR(c, rc, std::fabs(rc) * eps + tiny) << "cos " << x;
}

TEST(MathfTest, SinCosMatchesTheLibrary) {
  const float halfPi = Mathf::PI / 2;
  const float cases[] = {0.0f,          1e-30f,    1e-7f,      0.1f,       Mathf::PI / 4, halfPi,
                         halfPi * 1.5f, Mathf::PI, -Mathf::PI, 3 * halfPi, 2 * Mathf::PI, -0.3f,
                         -halfPi,       -2.5f,     7.0f,       100.0f,     -1000.0f,      8191.0f,
                         -8191.9f,      8192.0f,   1e6f,       -3e7f,      1e30f};
  for (float x : cases) ExpectSinCos(x);
  // Every quarter turn and the angles just around it, over several turns either way.
  for (int q = -16; q <= 16; ++q) {
    const float at = static_cast<float>(q) * halfPi;
    ExpectSinCos(std::nextafter(at, -1e9f));
    ExpectSinCos(at);
    ExpectSinCos(std::nextafter(at, 1e9f));
  }
  for (int i = -20000; i <= 20000; ++i) ExpectSinCos(static_cast<float>(i) * 0.000731f * 100.0f);
}

TEST(MathfTest, SinCosOfNaNAndInfinityIsNaN) {
  float s = 0, c = 0;
  Mathf::SinCos(std::numeric_limits<float>::quiet_NaN(), s, c);
  EXPECT_TRUE(std::isnan(s));
  EXPECT_TRUE(std::isnan(c));
  Mathf::SinCos(std::numeric_limits<float>::infinity(), s, c);
  EXPECT_TRUE(std::isnan(s));
}

}  // namespace
