/*
 * Holds the one active ad service and the text forms of its formats, ads and errors. Current and
 * SetCurrent both work on a single slot that starts with a simulation and is refilled with one
 * when it is given null or on a static reset.
 */
#include "platform/AdMediation.h"

#include "engine/core/StaticReset.h"
#include "platform/SimulatedAdMediation.h"

namespace platform {

namespace {
// Created on first use, so it doesn't depend on the initialisation order of other files' statics.
// Returned by reference so that SetCurrent can replace the content.
std::unique_ptr<AdMediation>& Slot() {
  static std::unique_ptr<AdMediation> active = std::make_unique<SimulatedAdMediation>();
  return active;
}

engine::StaticReset reset([] { AdMediation::SetCurrent(nullptr); });
}  // namespace

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::Banner:
      return "banner";
  }
  return "unknown";
}

std::string AdInfo::ToString() const {
  return std::string("{adUnitId: ") + adUnitId + ", format: " + AdFormatName(format) +
         ", network: " + networkName + ", placement: " + placement + ", revenue: " + std::to_string(revenue) +
         "}";
}

std::string AdError::CodeName() const {
  switch (code) {
    case 204:
      return "NoFill";
    case -1:
      return "NotInitialized";
    case -23:
      return "FullscreenAdAlreadyShowing";
    case -24:
      return "FullscreenAdNotReady";
    case -5602:
      return "DontKeepActivitiesEnabled";
    default:
      return std::to_string(code);
  }
}

// The handler is copied for each of the three events, so state kept inside it isn't shared between
// formats. An empty handler fails only when an impression is paid, not here.
std::vector<engine::ScopedConnection> AdMediation::ListenToRevenue(RevenueHandler handler) {
  std::vector<engine::ScopedConnection> out;
  auto call = [handler](const std::string& id, const AdInfo& info) { handler(id, info); };
  out.push_back(interstitial.revenuePaid.AddLambda(call));
  out.push_back(rewarded.revenuePaid.AddLambda(call));
  out.push_back(banner.revenuePaid.AddLambda(call));
  return out;
}

std::string AdError::ToString() const {
  return "{code: " + std::to_string(code) + ", message: " + message + "}";
}

AdMediation& AdMediation::Current() {
  return *Slot();
}

// References obtained earlier from Current() dangle after this. The slot is empty while the old
// service is destroyed, so its destructor must not call Current().
void AdMediation::SetCurrent(std::unique_ptr<AdMediation> mediation) {
  // The old service's callbacks and screens go with it before the new one starts.
  Slot().reset();
  Slot() = mediation ? std::move(mediation) : std::make_unique<SimulatedAdMediation>();
}

}  // namespace platform
