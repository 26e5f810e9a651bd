#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/monetization/FirebaseEvents.h"
#include "game/shop/PortableType.h"
#include "game/shop/ToyName.h"
#include "game/ui/UpgradeType.h"
#include "platform/EventParams.h"

class ZoneREF;

namespace Refactoring::analytics {

// How a zone was bought: the dashboards tell zones paid with money from zones taken for a
// rewarded ad.
enum class ZonePayment { Money, RewardedAd };

// The game's own analytics: one operation per game event, each sent under one name to both
// the metrics service and the event log. Lives in the shop scene, initialised by the root
// order.
class Analytics : public engine::Behaviour {
 public:
  static engine::Ref<Analytics> Instance;

  void Fields(engine::FieldVisitor& v) override;

  void Init();
  // A new area opened: after a second of real time its predecessor finishes and it starts.
  void SetLevel(int area);
  // The zone is named by its object's name and how many zones of its type the zone registry
  // has registered (-1 when none ever did).
  void SendZoneBuy(const ZoneREF& zone, int cost, ZonePayment paidWith = ZonePayment::Money);
  void SendZoneBuy(std::string_view zoneName, int countOfType, int cost,
                   ZonePayment paidWith = ZonePayment::Money);
  void SendUpgradeBuy(UpgradeType type, int newLevel, int cost);
  void SendUpgradeBuy(std::string_view upgradeTypeName, int newLevel, int cost);
  void SendToyBuy(ToyName toy, PortableType type, int cost);
  void SendToyBuy(std::string_view toyName, std::string_view portableTypeName, int cost);
  void SendProductionStarted(PortableType type);
  void SendProductionStarted(std::string_view portableTypeName);
  void SendEvent(std::string_view name, const platform::EventParams& params);

  engine::Ref<FirebaseEvents> _firebaseEvents;

  int level = 1;
  bool canReport = true;
  // Real seconds since the app started, taken at the last purchase report.
  double spentTime = 0.0;

 private:
  engine::Routine LevelRoutine();
  void SendLevelEvent(const char* name, int levelNumber);
  void SendBuy(std::string itemName, int cost, platform::EventParams extra = {});
};

}  // namespace Refactoring::analytics
