#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Sprite.h"
#include "game/characters/Booster.h"
#include "game/characters/BoosterType.h"
#include "game/shop/IBoostersState.h"

class InGameBooster;
class OfferWindow;
class Player;

// The timed boosters sold for rewarded ads: a column of entries at the screen's edge, each
// sliding in on its own endless cycle. Tapping an entry (or walking into a floor booster)
// opens its offer; the ad's reward starts the booster for the offered minutes. A running
// entry stays in view with its countdown and offers two minutes more.
class Boosters : public engine::Behaviour, public IBoostersState {
 public:
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr const char* kTitle = "BOOSTER!";
  static constexpr int kRefreshMinutes = 2;
  static constexpr float kSpeedMultiplier = 1.5f;
  static constexpr float kMoneyMultiplier = 2.0f;

  static engine::Ref<Boosters> Instance;

  void Fields(engine::FieldVisitor& v) override;
  void OnDestroy() override;

  // The user-interface root calls it while composing.
  void Init(Player* player);
  // Once the tutorial is over (through the floor boosters' start).
  void StartOfferCycles();
  bool AllActive() const override;
  float MoneyMultiplier() const override { return moneyMultiplier; }
  bool IsActive(BoosterType kind) const { return activeBoosters.count(kind) > 0; }
  void OnFloorBoosterPicked(InGameBooster* floorBooster, int openedArea);

  void ShowBooster(Booster* entry);
  void HideBooster(Booster* entry);
  void OpenBoosterOffer(Booster* entry, InGameBooster* floorBooster);
  void OnBoosterEnded(Booster* entry);
  void OnAdsLoaded() { adsLoaded = true; }

  static const char* OfferText(BoosterType kind);
  // The instant money of a pickup: 250 in the first area, then 100 more per area.
  static int InstantMoneyFor(int openedArea);

  std::vector<engine::Ref<Booster>> _uiBoosters;
  engine::Ref<engine::Sprite> _moneyRackIcon;
  float _minTimeDelay = 30.0f;
  float _maxTimeDelay = 60.0f;
  float _timeToShowBooster = 10.0f;
  engine::Vector3 _showOffset;
  engine::Vector3 _hideOffset;
  engine::Ref<OfferWindow> _offerWindow;

  bool adsLoaded = false;
  std::set<BoosterType> activeBoosters;
  float moneyMultiplier = 1.0f;
  float moneyBoostSeconds = 0.0f;
  int startBonus = 0;

 private:
  engine::Routine OfferCycle(engine::Ref<Booster> entry);
  engine::Routine MoneyBoostRoutine(float multiplier, float seconds);
  void TakeOffer(engine::Ref<Booster> entry, engine::Ref<InGameBooster> floorBooster);
  void RefreshOffer(engine::Ref<Booster> entry, engine::Ref<InGameBooster> floorBooster);
  void DeclineOffer(engine::Ref<Booster> entry);
  void RequestBoosterAd(engine::Ref<Booster> entry, engine::Ref<InGameBooster> floorBooster,
                        bool isRefreshedClick, int minutes);
  void ApplyBooster(Booster* entry, InGameBooster* floorBooster, float seconds);
  void TakeInstantMoney(engine::Ref<InGameBooster> floorBooster, int bonus);

  engine::Ref<Player> player_;
  engine::RoutineHandle moneyBoost_;
  bool listeningToAds_ = false;
};
