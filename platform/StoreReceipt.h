#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The store's receipt of one purchase, in its JSON form:
//   {"Store": ..., "TransactionID": ..., "Payload": "<JSON text>"}
// where the payload text holds "json" (the purchase data) and "signature".
struct StoreReceipt {
  std::string store;
  std::string transactionId;
  std::string purchaseData;
  std::string signature;

  std::string ToJson() const;
  // Reads a receipt without ever throwing: empty, malformed or incomplete text gives nothing
  // and says why in `error`.
  static std::optional<StoreReceipt> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace platform
