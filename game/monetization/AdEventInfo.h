#pragma once

#include <string>

#include "game/monetization/AdType.h"

namespace Adwright {

// One ad request as the publisher analytics report it: where it was asked for, what kind,
// whether the device was online, and how far it got ("available", "not_available",
// "waited", "watched", "canceled").
struct AdEventInfo {
  int area = -1;
  std::string placement;
  AdType adType = AdType::INTER;
  bool hasConnection = true;
  std::string result;
};

}  // namespace Adwright
