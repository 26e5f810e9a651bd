#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "platform/SdkCallRecorder.h"
#include "platform/SdkDelivery.h"
#include "platform/StoreOwnership.h"
#include "platform/StoreProduct.h"
#include "platform/StoreSettings.h"

namespace platform {

// Who the store reports to, as the phone's purchasing module calls its listener.
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason,
                                const std::string& details) = 0;
};

// Simulates the phone's store purchasing service on the desktop. It knows a catalogue of
// products with their prices, asks the player to confirm each purchase, keeps what the account
// owns in a file of its own, hands each purchase to its listener with a receipt, and delivers
// a purchase that was never completed again at the next start. Every answer comes on a later
// frame, never inside the call that asked.
class StoreService {
 public:
  // Asks the player to confirm a purchase (a dialog in the window); calls `answer` once.
  using Confirmation =
      std::function<void(const StoreProduct& product, std::function<void(PurchaseAnswer)> answer)>;

  static StoreService& Current();
  // A fresh store with the account file in `dataDir` (none: memory only). Its settings are
  // the "store" section of the SDK settings, read when they are needed.
  static void Install(const std::filesystem::path& dataDir);
  static const char* kOwnershipFileName;

  explicit StoreService(const std::filesystem::path& dataDir = {});

  void Initialize(engine::Ref<IStoreListener> listener, std::vector<StoreProductDefinition> products);
  bool initialized() const { return initialized_; }
  // The product with this id once the store has initialised, else null.
  const StoreProduct* GetProduct(const std::string& id) const;
  void InitiatePurchase(const std::string& id);
  // The desktop store can always replay the account's purchases.
  bool CanRestore() const { return true; }
  void RestoreTransactions(std::function<void(bool ok, const std::string& message)> done);
  // Completes a purchase its listener left pending.
  void ConfirmPendingPurchase(const std::string& id);

  // A confirmation of the caller's own; without one the store asks in a dialog when it is
  // interactive (the window) and gives the configured answer when not.
  void SetConfirmation(Confirmation confirmation) { confirmation_ = std::move(confirmation); }
  void SetInteractive(bool on) { interactive_ = on; }
  const StoreOwnership& ownership() const { return ownership_; }
  SdkCallRecorder& recorder() { return recorder_; }
  // Whether a purchase is waiting for the player's answer or for its listener.
  bool purchaseOpen() const { return !openPurchase_.empty(); }

 private:
  void Later(std::function<void()> fn, double afterSeconds = 0.0);
  void FinishInitialize(std::vector<StoreProductDefinition> products);
  void Answer(const std::string& id, PurchaseAnswer answer);
  void Deliver(StoreProduct& product, bool previouslyCompleted);
  void Fail(const std::string& id, PurchaseFailureReason reason, const std::string& details);
  void SaveOwnership();
  StoreProduct* Find(const std::string& id);

  SdkDelivery::Owner delivery_;
  StoreOwnership ownership_;
  SdkCallRecorder recorder_{"store"};
  engine::Ref<IStoreListener> listener_;
  std::vector<StoreProduct> products_;
  Confirmation confirmation_;
  bool interactive_ = false;
  bool initializing_ = false;
  bool initialized_ = false;
  std::string openPurchase_;
  int nextTransaction_ = 1;
};

}  // namespace platform
