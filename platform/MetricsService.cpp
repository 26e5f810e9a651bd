/*
 * Records metrics calls as entries of the service's recorder, with no check of ClientAvailable:
 * that answer is for the caller to act on. The shared instance and its recorder are replaced at a
 * static reset.
 */
#include "platform/MetricsService.h"

#include <memory>

#include "platform/CurrentService.h"
#include "platform/SdkSettings.h"

namespace platform {

MetricsService& MetricsService::Current() {
  return CurrentService<MetricsService>::Get();
}

bool MetricsService::ClientAvailable() {
  // Read from the settings at each call, not remembered, so a change of settings shows at the next
  // question.
  return SdkSettings::Current().metrics.clientAvailable;
}

void MetricsService::ReportEvent(std::string_view name, const EventParams& params) {
  recorder_.Record("reportEvent", name, params);
}

void MetricsService::SendEventsBuffer() {
  recorder_.Record("sendEventsBuffer", "");
}

void MetricsService::ReportAdRevenue(double amount, std::string_view currency) {
  recorder_.Record("reportAdRevenue", "", {{"amount", amount}, {"currency", std::string(currency)}});
}

void MetricsService::ReportRevenue(double price, std::string_view currency, int quantity,
                                   std::string_view productId, std::string_view receiptData,
                                   std::string_view signature) {
  // The product id serves as the entry's name, not as a parameter. An absent receipt or signature
  // shows as length 0.
  recorder_.Record("reportRevenue", productId,
                   {{"price", price},
                    {"currency", std::string(currency)},
                    {"quantity", quantity},
                    {"receiptDataLength", static_cast<int>(receiptData.size())},
                    {"signatureLength", static_cast<int>(signature.size())}});
}

}  // namespace platform
