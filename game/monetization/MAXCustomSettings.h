#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"

namespace Adwright {

// The ad-mediation account of the game: its SDK key, the ad unit ids of each format and
// which formats it uses. On Android the ids without the _IOS suffix are used.
class MAXCustomSettings : public engine::Asset {
 public:
  void Fields(engine::FieldVisitor& v) override;

  bool bUseRewardeds = true;
  bool bUseInters = true;
  bool bUseBanners = true;
  bool bShowMediationDebugger = false;
  std::string SDKKey;
  std::string BannerID;
  std::string InterstitialID;
  std::string RewardedID;
  std::string BannerID_IOS;
  std::string InterstitialID_IOS;
  std::string RewardedID_IOS;
  engine::Color BannerBackground{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace Adwright
