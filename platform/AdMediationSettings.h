#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace platform {

// What one load of an ad unit yields: an ad, a failed load with an error code, or an ad that
// loads but refuses its first show with an error code (it stays loaded for a second try).
enum class AdFillResult { Fill, Fail, FillFailsToDisplay };

// How a shown ad ends when nobody is there to close it.
enum class AdHeadlessOutcome { Watched, ClosedEarly };

// Where the consent rules of the player's country put them; the values are the ones the
// phone's mediation SDK reports.
enum class ConsentGeography { Unknown = 0, Gdpr = 1, Other = 2 };

struct AdFillStep {
  AdFillResult result = AdFillResult::Fill;
  int errorCode = 204;  // the mediation's "no fill"

  void Fields(engine::FieldVisitor& v) {
    v.Field("result", result);
    v.Field("errorCode", errorCode);
  }
};

// The "ads" section of the SDK settings: how the simulated ad mediation behaves.
struct AdMediationSettings {
  float initDelay = 1.0f;  // seconds from initialise to initialised
  float loadDelay = 2.0f;  // seconds from a load request to its outcome
  // Each load takes the next step of its format's script, cycling; an empty script fills.
  std::vector<AdFillStep> interstitialFill{AdFillStep{}};
  std::vector<AdFillStep> rewardedFill{AdFillStep{}};
  std::vector<AdFillStep> bannerFill{AdFillStep{}};
  float adLength = 5.0f;               // seconds a shown ad runs before it can be closed with its reward
  double revenuePerImpression = 0.01;  // in dollars; each impression varies around it
  float bannerRefresh = 30.0f;         // seconds between banner reloads while it shows
  std::string countryCode = "US";
  std::string waterfallTestName = "Control";  // the test group every load reports
  ConsentGeography consentGeography = ConsentGeography::Other;
  AdHeadlessOutcome headlessOutcome = AdHeadlessOutcome::Watched;

  void Fields(engine::FieldVisitor& v) {
    v.Field("initDelay", initDelay);
    v.Field("loadDelay", loadDelay);
    v.Field("interstitialFill", interstitialFill);
    v.Field("rewardedFill", rewardedFill);
    v.Field("bannerFill", bannerFill);
    v.Field("adLength", adLength);
    v.Field("revenuePerImpression", revenuePerImpression);
    v.Field("bannerRefresh", bannerRefresh);
    v.Field("countryCode", countryCode);
    v.Field("waterfallTestName", waterfallTestName);
    v.Field("consentGeography", consentGeography);
    v.Field("headlessOutcome", headlessOutcome);
  }
};

}  // namespace platform

namespace engine {
template <>
struct EnumInfo<platform::AdFillResult> {
  static std::span<const EnumEntry> Entries();
};
template <>
struct EnumInfo<platform::AdHeadlessOutcome> {
  static std::span<const EnumEntry> Entries();
};
template <>
struct EnumInfo<platform::ConsentGeography> {
  static std::span<const EnumEntry> Entries();
};
}  // namespace engine
