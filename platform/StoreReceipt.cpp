/*
 * Turns a purchase receipt into nested JSON text and reads such text back. Both directions treat
 * the payload as a string holding JSON of its own, so writing dumps twice and reading parses
 * twice. Reading stops at the first problem and puts its reason in the caller's error text.
 */
#include "platform/StoreReceipt.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {
using Json = nlohmann::json;

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

bool ReadString(const Json& obj, const char* key, std::string& out, std::string* error, const char* where) {
  // The type check comes before the conversion because nlohmann's get would throw on a number or
  // an object.
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_string())
    return Fail(error, std::string(where) + " has no text \"" + key + "\"");
  out = it->get<std::string>();
  return true;
}
}  // namespace

std::string StoreReceipt::ToJson() const {
  Json payload = {{"json", purchaseData}, {"signature", signature}};
  Json receipt = {{"Store", store}, {"TransactionID", transactionId}, {"Payload", payload.dump()}};
  return receipt.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<StoreReceipt> StoreReceipt::Parse(std::string_view text, std::string* error) {
  if (text.empty()) {
    Fail(error, "the receipt is empty");
    return std::nullopt;
  }
  // With exceptions turned off, malformed text yields a discarded value, which the next check
  // catches together with valid non-objects such as [1].
  Json receipt = Json::parse(text, nullptr, false);
  if (receipt.is_discarded() || !receipt.is_object()) {
    Fail(error, "the receipt is not a JSON object");
    return std::nullopt;
  }
  StoreReceipt out;
  std::string payloadText;
  // The chain short-circuits, so the error names the first missing field: {"Store":"x"} reports
  // "TransactionID".
  if (!ReadString(receipt, "Store", out.store, error, "the receipt") ||
      !ReadString(receipt, "TransactionID", out.transactionId, error, "the receipt") ||
      !ReadString(receipt, "Payload", payloadText, error, "the receipt"))
    return std::nullopt;
  Json payload = Json::parse(payloadText, nullptr, false);
  if (payload.is_discarded() || !payload.is_object()) {
    Fail(error, "the receipt's payload is not a JSON object");
    return std::nullopt;
  }
  if (!ReadString(payload, "json", out.purchaseData, error, "the receipt's payload") ||
      !ReadString(payload, "signature", out.signature, error, "the receipt's payload"))
    return std::nullopt;
  return out;
}

}  // namespace platform
