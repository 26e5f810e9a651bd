/*
 * Hands the ad-mediation settings to a field visitor, each under a text name equal to its
 * member's.
 */
#include "game/monetization/MAXCustomSettings.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

namespace Adwright {

ENGINE_REGISTER_ASSET(MAXCustomSettings);

void MAXCustomSettings::Fields(engine::FieldVisitor& v) {
  // The names are separate strings: renaming a member leaves its visited name as it was until the
  // string is edited too.
  v.Field("bUseRewardeds", bUseRewardeds);
  v.Field("bUseInters", bUseInters);
  v.Field("bUseBanners", bUseBanners);
  v.Field("bShowMediationDebugger", bShowMediationDebugger);
  v.Field("SDKKey", SDKKey);
  v.Field("BannerID", BannerID);
  v.Field("InterstitialID", InterstitialID);
  v.Field("RewardedID", RewardedID);
  v.Field("BannerID_IOS", BannerID_IOS);
  v.Field("InterstitialID_IOS", InterstitialID_IOS);
  v.Field("RewardedID_IOS", RewardedID_IOS);
  v.Field("BannerBackground", BannerBackground);
}

}  // namespace Adwright
