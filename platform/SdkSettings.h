#pragma once

#include <filesystem>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "platform/AdMediationSettings.h"
#include "platform/StoreSettings.h"

namespace platform {

// The settings of the services that stand in for the phone's SDKs on the desktop, one
// section per service. They come from the data asset "sdk/SdkSettings" at start-up, and a
// run's --sdk-config file overrides any of their fields.
//
// A new stand-in: add its section here (a plain record with Fields, its defaults in code
// matching those of the asset) and to data/assets/sdk/SdkSettings.json; read it through
// SdkSettings::Current() at the moment it is needed, so a test can change it between calls;
// log every call and outcome through SdkCallLog::For("<service>"); deliver every callback
// through SdkDelivery; draw random choices from SdkRandom::For("<service>").
struct SdkSettings {
  AdMediationSettings ads;
  StoreSettings store;
  MetricsSettings metrics;
  SocialSettings social;

  void Fields(engine::FieldVisitor& v) {
    v.Field("ads", ads);
    v.Field("store", store);
    v.Field("metrics", metrics);
    v.Field("social", social);
  }

  // The settings of this run: the code defaults after the static reset (every test starts
  // there), the asset's values once LoadForRun has run.
  static SdkSettings& Current();

  // Loads the asset, then the override file when one is given: a JSON object of sections
  // whose fields replace the asset's ({"ads": {"loadDelay": 0.5}}). On failure the current
  // settings stay as they were and `error` says what is wrong and where.
  static bool LoadForRun(const std::filesystem::path& overrideFile, std::string& error);
};

}  // namespace platform
