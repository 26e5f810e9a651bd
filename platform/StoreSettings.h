#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "platform/StoreProduct.h"

namespace platform {

// What the player answers when the store asks to confirm a purchase; headless runs answer
// for them.
enum class PurchaseAnswer { Confirm, Cancel, Decline };

// One product the store sells, with its price as the player's storefront shows it.
struct StoreCatalogueEntry {
  std::string id;
  StoreProductType type = StoreProductType::NonConsumable;
  std::string localizedPriceString;
  double price = 0.0;
  std::string isoCurrencyCode;
  std::string title;

  void Fields(engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("type", type);
    v.Field("localizedPriceString", localizedPriceString);
    v.Field("price", price);
    v.Field("isoCurrencyCode", isoCurrencyCode);
    v.Field("title", title);
  }
};

// The "store" section of the SDK settings.
struct StoreSettings {
  // The game's one product, as the asset also lists it.
  std::vector<StoreCatalogueEntry> catalogue{
      {"net.ferrowen.stallgame_no.ads", StoreProductType::NonConsumable, "$2.99", 2.99, "USD", "No ads"}};
  float initDelay = 0.5f;  // seconds from the store's initialise to its answer
  bool failOnlineServices = false;
  bool failInitialization = false;
  bool failRestore = false;
  PurchaseAnswer headlessAnswer = PurchaseAnswer::Confirm;

  void Fields(engine::FieldVisitor& v) {
    v.Field("catalogue", catalogue);
    v.Field("initDelay", initDelay);
    v.Field("failOnlineServices", failOnlineServices);
    v.Field("failInitialization", failInitialization);
    v.Field("failRestore", failRestore);
    v.Field("headlessAnswer", headlessAnswer);
  }
};

// The "social" section of the SDK settings.
struct SocialSettings {
  bool failInitialization = false;
  // Real seconds the SDK's own screen covers the game at start-up; 0 for none.
  float coverSeconds = 0.0f;

  void Fields(engine::FieldVisitor& v) {
    v.Field("failInitialization", failInitialization);
    v.Field("coverSeconds", coverSeconds);
  }
};

// The "metrics" section: without a client the publisher's analytics only log that it is
// missing, as on a phone whose metrics SDK failed to start.
struct MetricsSettings {
  bool clientAvailable = true;

  void Fields(engine::FieldVisitor& v) { v.Field("clientAvailable", clientAvailable); }
};

}  // namespace platform

namespace engine {
template <>
struct EnumInfo<platform::PurchaseAnswer> {
  static std::span<const EnumEntry> Entries();
};
template <>
struct EnumInfo<platform::StoreProductType> {
  static std::span<const EnumEntry> Entries();
};
}  // namespace engine
