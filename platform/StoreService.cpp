/*
 * Runs a purchase through posted steps: a request is checked, the player's answer is collected,
 * the purchase is written to the account, and the listener is handed the product. Initialize has
 * to succeed first, because it builds the product list that the later steps look up by id. The id
 * of the open purchase acts as a lock that admits one purchase at a time, and both delivery and
 * failure release it. A purchase stays unacknowledged on the account until the listener returns
 * Complete or ConfirmPendingPurchase is called. Restoring replays the acknowledged ones. Steps and
 * outcomes also go to the recorder.
 */
#include "platform/StoreService.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/CurrentService.h"
#include "platform/SdkDialog.h"
#include "platform/SdkSettings.h"
#include "platform/StoreReceipt.h"

namespace platform {

const char* StoreService::kOwnershipFileName = "store-purchases.json";

namespace {
const StoreSettings& Settings() {
  return SdkSettings::Current().store;
}

// A stand-in for the account's purchase token: unique per purchase, worthless anywhere else.
std::string TokenFor(const std::string& transactionId) {
  return "token." + std::to_string(std::hash<std::string>{}(transactionId + ".desktop-store"));
}

// Receipts are rebuilt from the purchase record whenever one is needed, so the signature is
// recomputed from the purchase data each time.
std::string ReceiptFor(const StoreOwnership::Purchase& p) {
  StoreReceipt r;
  r.store = "DesktopStore";
  r.transactionId = p.transactionId;
  r.purchaseData = "{\"orderId\":\"" + p.transactionId + "\",\"productId\":\"" + p.productId +
                   "\",\"purchaseToken\":\"" + p.purchaseToken + "\"}";
  r.signature = "sig." + std::to_string(std::hash<std::string>{}(r.purchaseData));
  return r.ToJson();
}

const char* AnswerName(PurchaseAnswer a) {
  switch (a) {
    case PurchaseAnswer::Confirm:
      return "confirm";
    case PurchaseAnswer::Cancel:
      return "cancel";
    case PurchaseAnswer::Decline:
      return "decline";
  }
  return "confirm";
}
}  // namespace

StoreService& StoreService::Current() {
  return CurrentService<StoreService>::Get();
}

void StoreService::Install(const std::filesystem::path& dataDir) {
  CurrentService<StoreService>::Replace(std::make_unique<StoreService>(dataDir));
}

StoreService::StoreService(const std::filesystem::path& dataDir)
    : ownership_(dataDir.empty() ? std::filesystem::path() : dataDir / kOwnershipFileName) {
  std::string error;
  if (!ownership_.Load(&error))
    engine::Log::Error("Store: the account's purchases can't be read (" + error +
                       "); the store starts empty");
  for (const auto& p : ownership_.purchases()) {
    // Ids go on after the highest one on file, so a new purchase never repeats an old id.
    const auto dot = p.transactionId.rfind('.');
    // An id ending in 7 after its last dot moves the counter to 8; taking the maximum makes the
    // order of the purchases irrelevant.
    if (dot != std::string::npos) {
      // std::stoi throws when the tail isn't a number or doesn't fit an int; such an id is skipped
      // and leaves the counter as it was.
      try {
        nextTransaction_ = std::max(nextTransaction_, std::stoi(p.transactionId.substr(dot + 1)) + 1);
      } catch (const std::exception&) {
      }
    }
  }
}

void StoreService::Later(std::function<void()> fn, double afterSeconds) {
  delivery_.Post(std::move(fn), afterSeconds);
}

// A repeated call still replaces the listener; only its product list is dropped. After a failed
// initialisation both flags are false, so the call can be made again.
void StoreService::Initialize(engine::Ref<IStoreListener> listener,
                              std::vector<StoreProductDefinition> products) {
  recorder_.Record("initialize", "", {{"products", static_cast<int>(products.size())}});
  listener_ = listener;
  if (initializing_ || initialized_) {
    engine::Log::Warning("Store: already initialised; the second request is ignored");
    return;
  }
  initializing_ = true;
  // The lambda is mutable so that the captured list can be moved out when the step runs.
  Later([this, products = std::move(products)]() mutable { FinishInitialize(std::move(products)); },
        Settings().initDelay);
}

void StoreService::FinishInitialize(std::vector<StoreProductDefinition> products) {
  initializing_ = false;
  // May be null; the outcome is then recorded without anyone being told.
  IStoreListener* listener = listener_.get();
  if (Settings().failInitialization) {
    recorder_.Record("initializeFailed", "",
                     {{"reason", ToString(InitializationFailureReason::PurchasingUnavailable)}});
    if (listener)
      listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                   "the store is switched off in the settings");
    return;
  }
  products_.clear();
  // Products missing from the catalogue stay in the list, marked unavailable. The match is by id
  // alone, and the type is taken from the caller's definition rather than from the catalogue
  // entry.
  for (const auto& def : products) {
    StoreProduct product;
    product.definition = def;
    if (product.definition.storeSpecificId.empty()) product.definition.storeSpecificId = def.id;
    for (const auto& entry : Settings().catalogue)
      if (entry.id == def.id) {
        product.availableToPurchase = true;
        product.metadata = {entry.localizedPriceString, entry.price, entry.isoCurrencyCode, entry.title};
      }
    if (const auto* owned = ownership_.Find(def.id); owned && def.type != StoreProductType::Consumable) {
      product.hasReceipt = true;
      product.receipt = ReceiptFor(*owned);
      product.transactionID = owned->transactionId;
    }
    products_.push_back(std::move(product));
  }
  // One sellable product is enough: with three requested and one in the catalogue, initialisation
  // succeeds.
  bool anyAvailable = false;
  for (const auto& p : products_) anyAvailable = anyAvailable || p.availableToPurchase;
  if (!anyAvailable) {
    recorder_.Record("initializeFailed", "",
                     {{"reason", ToString(InitializationFailureReason::NoProductsAvailable)}});
    if (listener)
      listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable,
                                   "none of the products is in the store's catalogue");
    return;
  }
  // Set before the listener is told, so that OnInitialized can already look products up and start
  // a purchase.
  initialized_ = true;
  recorder_.Record("initialized", "", {{"products", static_cast<int>(products_.size())}});
  if (listener) listener->OnInitialized();
  // A purchase the game never completed (it quit, or left it pending) comes again.
  for (const auto& owned : ownership_.purchases())
    if (!owned.acknowledged)
      if (StoreProduct* product = Find(owned.productId)) {
        // Purchases of products that weren't requested in this run don't get here and stay on the
        // account untouched. The delivery is marked as not previously completed, because the game
        // never finished handling it.
        recorder_.Record("redeliver", owned.productId, {{"transactionId", owned.transactionId}});
        Deliver(*product, false);
      }
}

// Unlike GetProduct, this ignores whether the store is initialised. The pointer refers into the
// product list and holds until FinishInitialize rebuilds it.
StoreProduct* StoreService::Find(const std::string& id) {
  for (auto& p : products_)
    if (p.definition.id == id) return &p;
  return nullptr;
}

const StoreProduct* StoreService::GetProduct(const std::string& id) const {
  // The list can be filled while the store is not initialised, as after a NoProductsAvailable
  // failure; lookups from outside still give null then.
  if (!initialized_ || id.empty()) return nullptr;
  for (const auto& p : products_)
    if (p.definition.id == id) return &p;
  return nullptr;
}

// The checks run in order and the first that fails decides the reason, so an unknown id asked for
// while another purchase is open reports ExistingPurchasePending. Refusals are posted too, which
// keeps the listener from being called inside this call.
void StoreService::InitiatePurchase(const std::string& id) {
  recorder_.Record("purchase", id);
  if (!initialized_)
    return Later([this, id] {
      Fail(id, PurchaseFailureReason::PurchasingUnavailable, "the store is not initialised");
    });
  if (!openPurchase_.empty())
    return Later(
        [this, id] { Fail(id, PurchaseFailureReason::ExistingPurchasePending, "another purchase is open"); });
  StoreProduct* product = Find(id);
  if (!product || !product->availableToPurchase)
    return Later([this, id] { Fail(id, PurchaseFailureReason::ProductUnavailable, "no such product"); });
  if (product->definition.type != StoreProductType::Consumable && ownership_.Find(id))
    return Later(
        [this, id] { Fail(id, PurchaseFailureReason::DuplicateTransaction, "the account owns it already"); });
  // Taken at once rather than in the posted step; otherwise a second request made before that step
  // ran would pass the check above.
  openPurchase_ = id;
  Later([this, id] {
    // Looked up again by id, since the step runs later and holds no pointer into the list.
    StoreProduct* p = Find(id);
    if (!p) return;
    // The answer is posted as well, so a confirmation that replies immediately doesn't run the
    // rest of the purchase inside its own call.
    auto answer = [this, id](PurchaseAnswer a) { Later([this, id, a] { Answer(id, a); }); };
    if (confirmation_)
      confirmation_(*p, answer);
    else if (interactive_)
      SdkDialog::Open(
          "Confirm purchase", {p->metadata.localizedTitle, "Price: " + p->metadata.localizedPriceString},
          {"Buy", "Cancel"},
          [answer](int choice) { answer(choice == 0 ? PurchaseAnswer::Confirm : PurchaseAnswer::Cancel); });
    else
      answer(Settings().headlessAnswer);
  });
}

// Cancel and Decline end in Fail, which releases the open purchase. Confirm creates the purchase
// and puts it on the account, then delivers it.
void StoreService::Answer(const std::string& id, PurchaseAnswer answer) {
  recorder_.Record("answer", id, {{"answer", AnswerName(answer)}});
  StoreProduct* product = Find(id);
  if (!product) return;
  if (answer == PurchaseAnswer::Cancel)
    return Fail(id, PurchaseFailureReason::UserCancelled, "the player cancelled");
  if (answer == PurchaseAnswer::Decline)
    return Fail(id, PurchaseFailureReason::PaymentDeclined, "the payment was declined");
  StoreOwnership::Purchase purchase;
  purchase.productId = id;
  // With the counter at 8 this gives "DESKTOP.8" and leaves 9. The constructor reads the number
  // after the last dot, so the id must keep ending that way.
  purchase.transactionId = "DESKTOP." + std::to_string(nextTransaction_++);
  purchase.purchaseToken = TokenFor(purchase.transactionId);
  // Written before the game hears of it: a purchase the game never completes is not lost.
  ownership_.Add(purchase);
  // A failed save is only logged; the delivery goes ahead with the purchase held in memory.
  SaveOwnership();
  // The product must carry the new receipt and transaction id before delivery, because Deliver
  // passes it to the listener and acknowledging goes by its transaction id.
  product->hasReceipt = true;
  product->receipt = ReceiptFor(purchase);
  product->transactionID = purchase.transactionId;
  Deliver(*product, false);
}

void StoreService::Deliver(StoreProduct& product, bool previouslyCompleted) {
  product.previouslyCompleted = previouslyCompleted;
  IStoreListener* listener = listener_.get();
  const std::string id = product.definition.id;
  const std::string transaction = product.transactionID;
  // Pending is the starting value, so a missing listener or an exception leaves the purchase
  // unacknowledged.
  PurchaseProcessingResult result = PurchaseProcessingResult::Pending;
  if (listener) {
    try {
      result = listener->ProcessPurchase(product);
    } catch (const std::exception& e) {
      // Left pending: the purchase stays on the account and comes again at the next start.
      engine::Log::Error("Store: processing '" + id + "' failed (" + e.what() + "); it stays pending");
    }
  }
  recorder_.Record("processPurchase", id,
                   {{"transactionId", transaction},
                    {"restored", previouslyCompleted},
                    {"result", result == PurchaseProcessingResult::Complete ? "complete" : "pending"}});
  // Runs after the record above, so the log shows processPurchase before acknowledge.
  if (result == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(id);
  // Released even when the result is pending, so another purchase can start meanwhile. A
  // redelivery or restore of a different product leaves the open purchase alone. Until this line a
  // purchase requested from inside ProcessPurchase is refused if this one is open.
  if (openPurchase_ == id) openPurchase_.clear();
}

// Called by Deliver on Complete, or from outside once a pending purchase has been handled. Unknown
// products and those without a transaction are ignored. An already acknowledged transaction
// returns early, so confirming twice, or completing a restored purchase, neither records nor saves
// again.
void StoreService::ConfirmPendingPurchase(const std::string& id) {
  StoreProduct* product = Find(id);
  if (!product || product->transactionID.empty()) return;
  for (const auto& p : ownership_.purchases())
    if (p.transactionId == product->transactionID && p.acknowledged) return;
  ownership_.Acknowledge(product->transactionID);
  recorder_.Record("acknowledge", id, {{"transactionId", product->transactionID}});
  SaveOwnership();
}

void StoreService::RestoreTransactions(std::function<void(bool ok, const std::string& message)> done) {
  recorder_.Record("restore", "");
  Later([this, done = std::move(done)] {
    // Checked when the step runs, not when the restore was requested.
    if (!initialized_ || Settings().failRestore) {
      const std::string why = initialized_ ? "the store refused to restore" : "the store is not initialised";
      recorder_.Record("restoreFailed", "", {{"message", why}});
      if (done) done(false, why);
      return;
    }
    int restored = 0;
    for (const auto& owned : ownership_.purchases())
      if (owned.acknowledged)
        if (StoreProduct* product = Find(owned.productId);
            product && product->definition.type != StoreProductType::Consumable) {
          // Counted whatever the listener returns, so the total is the number of deliveries made.
          // An account with nothing to restore still reports success, with a count of 0.
          Deliver(*product, true);
          ++restored;
        }
    recorder_.Record("restored", "", {{"count", restored}});
    if (done) done(true, std::to_string(restored) + " purchase(s) restored");
  });
}

void StoreService::Fail(const std::string& id, PurchaseFailureReason reason, const std::string& details) {
  recorder_.Record("purchaseFailed", id, {{"reason", ToString(reason)}, {"details", details}});
  // A refusal because of an open purchase must not release it: asking twice for the same product
  // fails the second request while the first goes on. Clearing comes before the listener call, so
  // OnPurchaseFailed may start a new purchase.
  if (openPurchase_ == id && reason != PurchaseFailureReason::ExistingPurchasePending) openPurchase_.clear();
  // The listener gets a copy of the known product, or for an unknown id a blank one carrying just
  // that id.
  StoreProduct product;
  if (StoreProduct* known = Find(id))
    product = *known;
  else
    product.definition.id = id;
  if (IStoreListener* listener = listener_.get()) listener->OnPurchaseFailed(product, reason, details);
}

void StoreService::SaveOwnership() {
  std::string error;
  if (!ownership_.Save(&error))
    engine::Log::Error("Store: the account's purchases can't be saved (" + error + ")");
}

// These names go into the recorder's entries, so changing one changes what is recorded. The return
// after the switch covers values outside the enumerators.
const char* ToString(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
      return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
      return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
      return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
      return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

const char* ToString(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
      return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
      return "AppNotKnown";
  }
  return "Unknown";
}

const char* ToString(StoreProductType type) {
  switch (type) {
    case StoreProductType::Consumable:
      return "Consumable";
    case StoreProductType::NonConsumable:
      return "NonConsumable";
    case StoreProductType::Subscription:
      return "Subscription";
  }
  // A value outside the enumerators is named like the default type of a product definition.
  return "NonConsumable";
}

}  // namespace platform
