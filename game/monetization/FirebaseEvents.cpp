/*
 * Sends two streams to the event log: game events handed in by a caller, and paid-revenue notices,
 * which Awake subscribes to and OnAdRevenuePaid turns into ad impressions. Game events have their
 * values written as text, while the revenue amount stays a number. The subscription lasts from
 * Awake to OnDestroy.
 */
#include "game/monetization/FirebaseEvents.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/BuildInfo.h"
#include "platform/EventLogService.h"

namespace Refactoring::analytics {

ENGINE_REGISTER_COMPONENT(FirebaseEvents);

namespace {
std::string ParametersText(const std::vector<platform::EventLogService::Parameter>& parameters) {
  std::string text = "[";
  for (const auto& p : parameters) {
    // The opening bracket is one character, so a longer text means an entry is already there.
    // Parameters a = "x" and b = "y" give "[a: x, b: y]", and an empty list gives "[]".
    if (text.size() > 1) text += ", ";
    text += p.name + ": ";
    if (const auto* s = std::get_if<std::string>(&p.value))
      text += *s;
    else
      text += platform::EventValueText(platform::EventValue(std::get<double>(p.value)));
  }
  return text + "]";
}
}  // namespace

void FirebaseEvents::Awake() {
  revenueListeners_ = platform::AdMediation::Current().ListenToRevenue(
      [this](const std::string& adUnitId, const platform::AdInfo& info) { OnAdRevenuePaid(adUnitId, info); });
}

void FirebaseEvents::OnDestroy() {
  // The listeners capture this as a bare pointer, so they are disconnected before the component
  // goes away.
  revenueListeners_.clear();
}

void FirebaseEvents::LogFirebaseEvent(std::string_view name, const platform::EventParams& params) {
  std::vector<platform::EventLogService::Parameter> parameters;
  parameters.reserve(params.size());
  for (const auto& [key, value] : params) parameters.push_back({key, platform::EventValueText(value)});
  platform::EventLogService::Current().LogEvent(name, parameters);
}

void FirebaseEvents::OnAdRevenuePaid(const std::string&, const platform::AdInfo& info) {
  // A notice without an amount is dropped whole, neither logged nor sent.
  if (info.revenue == platform::AdInfo::kNoRevenue) return;
  const std::vector<platform::EventLogService::Parameter> parameters{
      {"adUnitIdentifier", info.adUnitId},
      {"currency", std::string("USD")},
      {"networkName", info.networkName},
      {"value", info.revenue},
      {"Location", platform::AdMediation::Current().configuration().countryCode}};
  const char* name = platform::EventLogService::kEventAdImpression;
  engine::Log::Info(std::string("!!!") + name + "    " + ParametersText(parameters) + "   " +
                    BuildInfo::applicationVersion);
  platform::EventLogService::Current().LogEvent(name, parameters);
}

}  // namespace Refactoring::analytics
