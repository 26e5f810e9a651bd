/*
 * Converts seconds to whole ticks once and derives every part from that integer, so the parts
 * can't disagree through rounding.
 */
#include "game/monetization/TimeSpanText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Refactoring::analytics {

std::string TimeSpanText(double seconds) {
  // Ticks of 100 ns, the unit the text form counts its fraction in.
  constexpr std::int64_t kTicksPerSecond = 10'000'000;
  const bool negative = seconds < 0;
  // The small addition lifts products that fall just short of a tick: 2999999.9999999 counts as
  // 3000000.
  const auto ticks = static_cast<std::int64_t>(std::floor(std::fabs(seconds) * kTicksPerSecond + 1e-3));
  // For 93784.5 seconds: 93784 whole, 1 day, 2 hours, 3 minutes, 4 seconds, fraction 5000000.
  const std::int64_t whole = ticks / kTicksPerSecond;
  const std::int64_t fraction = ticks % kTicksPerSecond;
  const std::int64_t days = whole / 86400;
  const int hours = static_cast<int>(whole / 3600 % 24);
  const int minutes = static_cast<int>(whole / 60 % 60);
  const int secs = static_cast<int>(whole % 60);
  // A negative value shorter than one tick gives "00:00:00" with no minus.
  std::string out = negative && ticks != 0 ? "-" : "";
  char buf[48];
  if (days != 0) out += std::to_string(days) + ".";
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hours, minutes, secs);
  out += buf;
  if (fraction != 0) {
    std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(fraction));
    out += buf;
  }
  return out;
}

}  // namespace Refactoring::analytics
