#pragma once

#include "engine/core/Asset.h"
#include "platform/SdkSettings.h"

namespace platform {

// The data asset that holds the SDK stand-ins' settings ("sdk/SdkSettings").
class SdkSettingsAsset : public engine::Asset {
 public:
  static constexpr const char* kAssetName = "sdk/SdkSettings";

  void Fields(engine::FieldVisitor& v) override { settings.Fields(v); }

  SdkSettings settings;
};

}  // namespace platform
