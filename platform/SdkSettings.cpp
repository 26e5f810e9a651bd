/*
 * Holds the one set of service settings for the run and fills it at start-up. LoadForRun gathers
 * the asset's values and then the override file's in a local copy, and replaces the current
 * settings only when both have been read. The tables at the top give the names and numbers of the
 * settings' enums to the engine.
 */
#include "platform/SdkSettings.h"

#include <fstream>
#include <sstream>

#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/DataError.h"
#include "engine/scene/Json.h"
#include "engine/scene/JsonFieldReader.h"
#include "platform/SdkSettingsAsset.h"

namespace engine {
namespace {
// The numbers in these tables must equal the enumerators' own values, since lookups such as
// GeographyName compare them with the cast enum.
constexpr EnumEntry kFillResults[] = {{"Fill", 0}, {"Fail", 1}, {"FillFailsToDisplay", 2}};
constexpr EnumEntry kHeadlessOutcomes[] = {{"Watched", 0}, {"ClosedEarly", 1}};
constexpr EnumEntry kGeographies[] = {{"Unknown", 0}, {"Gdpr", 1}, {"Other", 2}};
constexpr EnumEntry kPurchaseAnswers[] = {{"Confirm", 0}, {"Cancel", 1}, {"Decline", 2}};
constexpr EnumEntry kProductTypes[] = {{"Consumable", 0}, {"NonConsumable", 1}, {"Subscription", 2}};
}  // namespace
std::span<const EnumEntry> EnumInfo<platform::AdFillResult>::Entries() {
  return kFillResults;
}
std::span<const EnumEntry> EnumInfo<platform::AdHeadlessOutcome>::Entries() {
  return kHeadlessOutcomes;
}
std::span<const EnumEntry> EnumInfo<platform::ConsentGeography>::Entries() {
  return kGeographies;
}
std::span<const EnumEntry> EnumInfo<platform::PurchaseAnswer>::Entries() {
  return kPurchaseAnswers;
}
std::span<const EnumEntry> EnumInfo<platform::StoreProductType>::Entries() {
  return kProductTypes;
}
}  // namespace engine

namespace platform {

ENGINE_REGISTER_ASSET(SdkSettingsAsset);

namespace {
// Assigns to the same object, so references obtained from Current() stay valid and see the
// defaults.
engine::StaticReset reset([] { SdkSettings::Current() = SdkSettings{}; });
}  // namespace

SdkSettings& SdkSettings::Current() {
  static SdkSettings settings;
  return settings;
}

bool SdkSettings::LoadForRun(const std::filesystem::path& overrideFile, std::string& error) {
  SdkSettings loaded;
  try {
    // The cast gives null for an asset of another type, which is reported as an error and not
    // used.
    auto* asset =
        dynamic_cast<SdkSettingsAsset*>(engine::AssetDatabase::Get().LoadAsset(SdkSettingsAsset::kAssetName));
    if (!asset) {
      error = std::string("the asset ") + SdkSettingsAsset::kAssetName + " is not SDK settings";
      return false;
    }
    // A copy, so the override below changes this run's settings and leaves the loaded asset alone.
    loaded = asset->settings;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  if (!overrideFile.empty()) {
    const std::string file = overrideFile.string();
    std::ifstream in(overrideFile, std::ios::binary);
    if (!in) {
      error = "can't read the SDK settings file '" + file + "'";
      return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
      engine::Json doc = engine::ParseDataJson(text.str(), file);
      if (!doc.is_object()) {
        error = file + ": expected an object of settings sections, got " + engine::DescribeJson(doc);
        return false;
      }
      // Reads on top of the asset's values, so the order matters: fields that the file doesn't
      // name keep what the asset gave them.
      engine::JsonFieldReader().ReadInto(doc, loaded);
    } catch (const engine::DataError& e) {
      // A DataError takes the file name through WithFile; other exceptions get it as a prefix
      // below.
      error = e.WithFile(file).what();
      return false;
    } catch (const std::exception& e) {
      error = file + ": " + e.what();
      return false;
    }
  }
  Current() = std::move(loaded);
  return true;
}

}  // namespace platform
