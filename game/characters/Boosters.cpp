/*
 * Runs the booster offers from slide-in to reward. Each entry has its own cycle that slides it in
 * and out; a press or a floor pickup opens the offer window, taking the offer requests a rewarded
 * ad, and the ad's callback applies the booster. When the entry's countdown ends, its Ended event
 * clears the active state and slides the entry away. Init belongs before StartOfferCycles, as it
 * connects the buttons and loads the saved minutes.
 */
#include "game/characters/Boosters.h"

#include <stdexcept>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/characters/InGameBooster.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerMotor.h"
#include "game/framework/EnumText.h"
#include "game/framework/SaveWriter.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/AdsManager.h"
#include "game/shop/Wallet.h"
#include "game/ui/OfferWindow.h"

ENGINE_REGISTER_COMPONENT(Boosters);

engine::Ref<Boosters> Boosters::Instance;
static engine::StaticReset reset([] { Boosters::Instance.Reset(); });

using Refactoring::ads::AdManager;

void Boosters::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_uiBoosters", _uiBoosters);
  v.Field("_moneyRackIcon", _moneyRackIcon);
  v.Field("_minTimeDelay", _minTimeDelay, {0.0f, 3600.0f});
  v.Field("_maxTimeDelay", _maxTimeDelay, {0.0f, 3600.0f});
  v.Field("_timeToShowBooster", _timeToShowBooster, {0.0f, 3600.0f});
  v.Field("_showOffset", _showOffset);
  v.Field("_hideOffset", _hideOffset);
  v.Field("_offerWindow", _offerWindow);
}

void Boosters::Init(Player* player) {
  for (const auto& ref : _uiBoosters) {
    Booster* entry = ref.get();
    if (!entry) continue;
    // The handler keeps the Ref and resolves it at the press; OpenBoosterOffer ignores an empty
    // one.
    if (engine::Button* button = entry->button())
      button->onClick.AddLambda([this, ref] { OpenBoosterOffer(ref.get(), nullptr); }, this);
    entry->Ended.Add(this, &Boosters::OnBoosterEnded);
    entry->LoadMinutes();
  }
  player_.Reset(player);
  if (AdManager* ads = AdManager::Instance.get()) {
    ads->AnyAdsLoaded.Add(this, &Boosters::OnAdsLoaded);
    listeningToAds_ = true;
  }
  // The publisher's ads outlive the scene and may have loaded before this scene began; that
  // load was announced to nobody here.
  if (Adwright::AdsManager::IsAnyAdReady()) adsLoaded = true;
  Instance.Reset(this);
  IBoostersState::Instance.Reset(this);
}

void Boosters::OnDestroy() {
  for (const auto& ref : _uiBoosters)
    if (Booster* entry = ref.get()) entry->Ended.Remove(this, &Boosters::OnBoosterEnded);
  // The flag tells whether Init subscribed at all, and the manager is looked up again because it
  // may be gone by now.
  if (listeningToAds_)
    if (AdManager* ads = AdManager::Instance.get()) ads->AnyAdsLoaded.Remove(this, &Boosters::OnAdsLoaded);
}

void Boosters::StartOfferCycles() {
  for (const auto& entry : _uiBoosters)
    if (entry) StartCoroutine(OfferCycle(entry));
}

// The delay is drawn anew each round, so entries do not move in step. The reference is tested
// after each wait, since the entry may have gone meanwhile. The cycle keeps turning while a
// booster runs, because ShowBooster and HideBooster both skip an active entry.
engine::Routine Boosters::OfferCycle(engine::Ref<Booster> entry) {
  while (entry) {
    co_await engine::WaitForSeconds{engine::Random::Range(_minTimeDelay, _maxTimeDelay)};
    if (!entry) co_return;
    ShowBooster(entry.get());
    co_await engine::WaitForSeconds{_timeToShowBooster};
    if (!entry) co_return;
    HideBooster(entry.get());
  }
}

// Empty references are skipped, so a list without entries counts as all active.
bool Boosters::AllActive() const {
  for (const auto& entry : _uiBoosters)
    if (entry && !entry->IsActive()) return false;
  return true;
}

void Boosters::ShowBooster(Booster* entry) {
  if (!entry || entry->IsActive()) return;
  engine::Tween::LocalMoveX(entry->transform(), _showOffset.x, kSlideSeconds);
  if (engine::Button* button = entry->button()) button->SetInteractable(true);
}

void Boosters::HideBooster(Booster* entry) {
  if (!entry || entry->IsActive()) return;
  // The offer grows as the entry leaves, so the minutes do not change while it is still on screen.
  entry->GrowDeclinedDuration();
  engine::Tween::LocalMoveX(entry->transform(), _hideOffset.x, kSlideSeconds);
}

// The money rack has no text here: OnFloorBoosterPicked writes its offer itself.
const char* Boosters::OfferText(BoosterType kind) {
  switch (kind) {
    case BoosterType::SpeedBooster:
      return "Fast Speed";
    case BoosterType::MoneyBooster:
      return "Increase your income x2";
    case BoosterType::StackBooster:
      return "Infinity stack";
    default:
      return "Unknown type";
  }
}

void Boosters::OpenBoosterOffer(Booster* entry, InGameBooster* floorBooster) {
  OfferWindow* window = _offerWindow.get();
  if (!entry || !window) return;
  // The window's callbacks run later, so they hold references they can test instead of raw
  // pointers.
  engine::Ref<Booster> entryRef(entry);
  engine::Ref<InGameBooster> floorRef(floorBooster);
  engine::Sprite* icon = nullptr;
  if (BoosterVisual* visual = entry->_boosterVisual.get())
    if (engine::Image* image = visual->_boosterImage.get()) icon = image->spriteAs<engine::Sprite>();
  const char* text = OfferText(entry->_boosterType);
  // A running booster is offered a fixed extension and has no decline handler, so closing that
  // window never lengthens the next offer.
  if (entry->IsActive()) {
    window->ShowOffer(
        icon, kTitle, text, "REFRESH", false, "+" + std::to_string(kRefreshMinutes) + " minutes",
        [this, entryRef, floorRef] { RefreshOffer(entryRef, floorRef); }, nullptr);
  } else {
    window->ShowOffer(
        icon, kTitle, text, "GET", false, std::to_string(entry->offeredMinutes) + " minutes",
        [this, entryRef, floorRef] { TakeOffer(entryRef, floorRef); },
        [this, entryRef] { DeclineOffer(entryRef); });
  }
  window->SetAdReady(adsLoaded);
}

void Boosters::TakeOffer(engine::Ref<Booster> entry, engine::Ref<InGameBooster> floorBooster) {
  if (!entry) return;
  RequestBoosterAd(entry, floorBooster, false, entry->offeredMinutes);
  // Takes back an earlier decline from the same showing: an offer closed, reopened and then taken
  // does not grow.
  entry->declined = false;
}

void Boosters::RefreshOffer(engine::Ref<Booster> entry, engine::Ref<InGameBooster> floorBooster) {
  RequestBoosterAd(entry, floorBooster, true, kRefreshMinutes);
}

// Only notes the choice; HideBooster turns it into a longer offer when the entry slides out.
void Boosters::DeclineOffer(engine::Ref<Booster> entry) {
  // An offer closed while no ad could be shown was no real choice.
  if (entry) entry->declined = adsLoaded;
}

void Boosters::RequestBoosterAd(engine::Ref<Booster> entry, engine::Ref<InGameBooster> floorBooster,
                                bool isRefreshedClick, int minutes) {
  if (!entry) return;
  float boosterDuration = static_cast<float>(minutes * 60);
  // A refresh adds the whole seconds still left: 2 minutes with 45.7 s remaining give 120 + 45 =
  // 165 s. The sum is fixed when the ad is requested.
  if (isRefreshedClick)
    if (BoosterVisual* visual = entry->_boosterVisual.get())
      boosterDuration += static_cast<float>(static_cast<int>(visual->remainingSeconds));
  // -1 marks an offer that was not opened from a floor pickup.
  int area = floorBooster ? floorBooster->AreaNumber() : -1;
  AdManager* ads = AdManager::Instance.get();
  if (!ads) return;
  // The booster starts only from this callback. The entry is tested again because it may be gone
  // by then, while an empty floor pickup is fine: ApplyBooster tests for it.
  ads->ShowRewarded(area, entry->KindName(), [this, entry, floorBooster, boosterDuration] {
    if (entry) ApplyBooster(entry.get(), floorBooster.get(), boosterDuration);
  });
}

void Boosters::ApplyBooster(Booster* entry, InGameBooster* floorBooster, float seconds) {
  // Has to come before SetActiveState, because ShowBooster ignores an active entry. It brings the
  // entry back if its cycle slid it out in the meantime.
  ShowBooster(entry);
  entry->SetActiveState(true);
  PlayerMotor* motor = player_ ? player_->motor() : nullptr;
  switch (entry->_boosterType) {
    case BoosterType::SpeedBooster:
      if (motor) motor->ApplySpeedBooster(kSpeedMultiplier, seconds);
      break;
    case BoosterType::MoneyBooster:
      // Two routines would drain moneyBoostSeconds twice as fast, and the first to finish would
      // reset the multiplier. Nothing is lost on a refresh, whose seconds already include the time
      // left.
      if (moneyBoost_) StopCoroutine(moneyBoost_);
      moneyBoost_ = StartCoroutine(MoneyBoostRoutine(kMoneyMultiplier, seconds));
      break;
    case BoosterType::StackBooster:
      if (motor) motor->ApplyStackBooster(seconds);
      break;
    default:
      break;
  }
  // The pickup is used up here, with the reward, so an offer that is closed or an ad that does not
  // pay leaves it on the floor.
  if (floorBooster) floorBooster->Consume();
  activeBoosters.insert(entry->_boosterType);
  entry->StartBooster(seconds);
}

engine::Routine Boosters::MoneyBoostRoutine(float multiplier, float seconds) {
  moneyMultiplier = multiplier;
  moneyBoostSeconds = seconds;
  while (moneyBoostSeconds > 0.0f) {
    moneyBoostSeconds -= engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
  moneyBoostSeconds = 0.0f;
  moneyMultiplier = 1.0f;
  // Keeps the next money booster from stopping a routine that has already finished.
  moneyBoost_ = {};
}

void Boosters::OnBoosterEnded(Booster* entry) {
  activeBoosters.erase(entry->_boosterType);
  // Cleared before HideBooster, which would leave an active entry on screen.
  entry->SetActiveState(false);
  HideBooster(entry);
}

// Area 2 pays 350 and area 3 pays 450. The formula would also give 250 for area 1; the lower bound
// keeps area 0 from paying 150.
int Boosters::InstantMoneyFor(int openedArea) {
  return openedArea < 2 ? 250 : openedArea * 100 + 150;
}

// A money rack builds its own offer and needs no entry. The other kinds go through the first
// on-screen entry of the same kind, whose minutes and running state decide what is offered.
void Boosters::OnFloorBoosterPicked(InGameBooster* floorBooster, int openedArea) {
  if (!floorBooster) return;
  if (floorBooster->_boosterType == BoosterType::OnceMoneyRack) {
    OfferWindow* window = _offerWindow.get();
    if (!window) return;
    startBonus = InstantMoneyFor(openedArea);
    // The amount and the pickup travel with this offer: a later pickup must not change what
    // an offer already on screen pays.
    engine::Ref<InGameBooster> floorRef(floorBooster);
    int bonus = startBonus;
    window->ShowOffer(
        _moneyRackIcon.get(), kTitle, "Instant Money!", "GET", false, "+" + std::to_string(bonus) + " money",
        [this, floorRef, bonus] { TakeInstantMoney(floorRef, bonus); }, nullptr);
    window->SetAdReady(adsLoaded);
    return;
  }
  for (const auto& ref : _uiBoosters) {
    if (ref && ref->_boosterType == floorBooster->_boosterType) {
      // Slides the entry in outside its cycle, so the booster being offered is also visible on
      // screen.
      ShowBooster(ref.get());
      OpenBoosterOffer(ref.get(), floorBooster);
      return;
    }
  }
  // Reached only when no entry has the pickup's kind, which is a mistake in the scene's setup
  // rather than a state of play.
  throw std::logic_error(std::string("No booster entry for ") + EnumText(floorBooster->_boosterType));
}

void Boosters::TakeInstantMoney(engine::Ref<InGameBooster> floorBooster, int bonus) {
  int area = floorBooster ? floorBooster->AreaNumber() : -1;
  if (AdManager* ads = AdManager::Instance.get()) {
    // Captures only the amount and looks the player up when the ad pays, so the reward does not
    // depend on this object or the pickup still existing.
    ads->ShowRewarded(area, "Instant money", [bonus] {
      Player* player = Player::Instance.get();
      Wallet* wallet = player ? player->wallet() : nullptr;
      if (!wallet) return;
      wallet->AddMoney(bonus);
      // Saved with the reward: quitting before the next save must not lose it.
      SaveWriter::SetPlayerMoney(wallet->Balance());
    });
  }
  if (InGameBooster* picked = floorBooster.get()) picked->Consume();
}
