#pragma once

#include <string>

namespace platform {

enum class StoreProductType { Consumable, NonConsumable, Subscription };

struct StoreProductDefinition {
  std::string id;
  // The id the store itself knows the product by; the same as `id` here.
  std::string storeSpecificId;
  StoreProductType type = StoreProductType::NonConsumable;
};

struct StoreProductMetadata {
  std::string localizedPriceString;
  double localizedPrice = 0.0;
  std::string isoCurrencyCode;
  std::string localizedTitle;
};

// A product as the store knows it in this run: what it is, what it costs, and, once bought,
// the receipt of its purchase in the store's JSON form.
struct StoreProduct {
  StoreProductDefinition definition;
  StoreProductMetadata metadata;
  bool availableToPurchase = false;
  bool hasReceipt = false;
  std::string receipt;
  std::string transactionID;
  // True when this delivery replays a purchase that was already completed (a restore): the
  // payment behind it was reported when it was first made.
  bool previouslyCompleted = false;
};

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseProcessingResult { Complete, Pending };

const char* ToString(PurchaseFailureReason reason);
const char* ToString(InitializationFailureReason reason);
const char* ToString(StoreProductType type);

}  // namespace platform
