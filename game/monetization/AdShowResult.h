#pragma once

namespace Adwright {

// Why an ad request was refused, or OK when the ad was started.
enum class AdShowResult { OK = 0, NOT_LOADED = 1, ADS_FREE = 2, ON_COOLDOWN = 3, ERROR = 4 };

}  // namespace Adwright
