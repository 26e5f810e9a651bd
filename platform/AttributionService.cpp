/*
 * Turns each call of the attribution interface into one entry of the service's recorder, with the
 * arguments as named parameters. No method checks the order of calls: Start only raises the flag
 * that started() reports, and events or revenue are recorded before it just the same. Current()
 * reaches the shared instance, which a static reset replaces together with its flag and recorder.
 */
#include "platform/AttributionService.h"

#include <memory>

#include "platform/CurrentService.h"

namespace platform {

namespace {
// EventValue holds an int but no size_t, so a length has to be narrowed before it can become a
// parameter.
int Length(std::string_view s) {
  return static_cast<int>(s.size());
}
}  // namespace

AttributionService& AttributionService::Current() {
  return CurrentService<AttributionService>::Get();
}

void AttributionService::SetDebug(bool on) {
  recorder_.Record("setDebug", "", {{"on", on}});
}

// The key is the account's secret: only whether one was given goes into the log.
void AttributionService::Init(std::string_view devKey, std::string_view appId) {
  recorder_.Record("init", "", {{"devKeyLength", Length(devKey)}, {"appId", std::string(appId)}});
}

void AttributionService::EnableTcfDataCollection(bool on) {
  recorder_.Record("enableTcfDataCollection", "", {{"on", on}});
}

void AttributionService::Start() {
  started_ = true;
  recorder_.Record("start", "");
}

void AttributionService::StartAdRevenue(bool debug) {
  recorder_.Record("startAdRevenue", "", {{"debug", debug}});
}

void AttributionService::LogAdRevenue(std::string_view network, double revenue, std::string_view currency,
                                      const EventParams& extra) {
  EventParams params{
      {"network", std::string(network)}, {"revenue", revenue}, {"currency", std::string(currency)}};
  // Set replaces a value whose name is already there, so an extra called "revenue" takes over the
  // second entry instead of adding a fourth; new names follow in their own order.
  for (const auto& [k, v] : extra) params.Set(k, v);
  recorder_.Record("logAdRevenue", "", std::move(params));
}

void AttributionService::SendEvent(std::string_view name, const EventParams& params) {
  recorder_.Record("sendEvent", name, params);
}

void AttributionService::ValidateAndSendInAppPurchase(std::string_view publicKey, std::string_view signature,
                                                      std::string_view purchaseData, std::string_view price,
                                                      std::string_view currency) {
  recorder_.Record("validateAndSendInAppPurchase", "",
                   {{"publicKeyLength", Length(publicKey)},
                    {"signatureLength", Length(signature)},
                    {"purchaseDataLength", Length(purchaseData)},
                    {"price", std::string(price)},
                    {"currency", std::string(currency)}});
}

}  // namespace platform
