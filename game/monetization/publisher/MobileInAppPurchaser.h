#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/monetization/publisher/GamingServices.h"
#include "platform/StoreService.h"

namespace Kelvora::InApps {

// The publisher layer's wrapper of the store: registers the game's products, buys and
// restores them, answers price lookups and announces every completed purchase through
// OnPurchaseResult. Persistent single instance, made on demand when missing.
class MobileInAppPurchaser : public engine::Behaviour, public platform::IStoreListener {
 public:
  // The instance; when there is none it says so and makes one.
  static MobileInAppPurchaser* Instance();
  static bool Exists();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

  void Init(const std::string& adsFreeId, std::vector<std::string> otherNonConsumables,
            std::vector<std::string> consumables = {}, std::vector<std::string> subscriptions = {});
  // Whether a purchase was started.
  static bool Buy(const std::string& productId);
  void RestorePurchases();
  // The store's product, or null when the id is empty or the store has not initialised.
  const platform::StoreProduct* GetProduct(const std::string& productId) const;
  bool initialized() const { return storeInitialized_; }

  // Store callbacks.
  void OnInitialized() override;
  void OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message) override;
  platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreProduct& product) override;
  void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason,
                        const std::string& details) override;

  bool bInitOnStart = false;
  bool bDebugLogging = false;
  std::string adsFreeSKU;
  std::vector<std::string> otherNonConsumablesSKUs;
  std::vector<std::string> consumablesSKUs;
  std::vector<std::string> subscriptionsSKUs;
  engine::Ref<GamingServices> gamingServices;

  // Raised for each completed purchase, restored ones included.
  engine::Event<const platform::StoreProduct*> OnPurchaseResult;

 private:
  engine::Routine InitRoutine(std::vector<std::string> nonConsumables, std::vector<std::string> consumables,
                              std::vector<std::string> subscriptions);

  bool initStarted_ = false;
  bool storeInitialized_ = false;
  // Transactions whose payment was reported in this run.
  std::set<std::string> reported_;
};

}  // namespace Kelvora::InApps
