/*
 * Builds the game's analytics events and sends each one to the metrics service and, when
 * _firebaseEvents is set, to Firebase as well. Purchases of zones, upgrades and toys are turned
 * into an item name and meet in SendBuy, which adds the balance and play time; the overloads that
 * take enums convert them to text and forward. Level changes go through SetLevel, which gathers
 * quick changes into one delayed report. SendEvent is the common way out for all of them.
 */
#include "game/monetization/Analytics.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Player.h"
#include "game/framework/EnumText.h"
#include "game/framework/SaveKeys.h"
#include "game/framework/SingleInstance.h"
#include "game/monetization/TimeSpanText.h"
#include "game/shop/Wallet.h"
#include "game/shop/ZoneREF.h"
#include "game/shop/ZonesRegistry.h"
#include "platform/MetricsService.h"
#include "platform/PlayerPrefs.h"

namespace Refactoring::analytics {

ENGINE_REGISTER_COMPONENT(Analytics);

engine::Ref<Analytics> Analytics::Instance;
static engine::StaticReset reset([] { Analytics::Instance.Reset(); });

namespace {
constexpr float kLevelReportDelay = 1.0f;

std::string ActiveSceneName() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene ? scene->name() : std::string();
}

// The player's money now; 0 before the shop has made the player.
int PlayerBalance() {
  Player* player = Player::Instance.get();
  Wallet* wallet = player ? player->wallet() : nullptr;
  return wallet ? wallet->Balance() : 0;
}
}  // namespace

void Analytics::Fields(engine::FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_firebaseEvents", _firebaseEvents);
}

void Analytics::Init() {
  ClaimSingleInstance(Instance, this);
}

void Analytics::SendEvent(std::string_view name, const platform::EventParams& params) {
  // The metrics service comes first and doesn't depend on the field, so an unset _firebaseEvents
  // costs only the Firebase copy.
  platform::MetricsService::Current().ReportEvent(name, params);
  if (_firebaseEvents)
    _firebaseEvents->LogFirebaseEvent(name, params);
  else
    engine::Log::Warning("Analytics: field \"_firebaseEvents\" is empty; \"" + std::string(name) +
                         "\" went to the metrics service only");
}

void Analytics::SetLevel(int area) {
  level = area;
  if (!canReport) return;  // the waiting routine reads the newest level when it wakes
  StartCoroutine(LevelRoutine());
}

engine::Routine Analytics::LevelRoutine() {
  // While this is false, SetLevel only overwrites level, so calls within the wait merge:
  // SetLevel(2) followed by SetLevel(3) reports the finish of 2 and the start of 3, and nothing
  // else. The wait runs on real time, so pausing game time doesn't hold the report back.
  canReport = false;
  co_await engine::WaitForSecondsRealtime{kLevelReportDelay};
  canReport = true;
  // Reaching a level implies the one before it was finished; level 1 has none before it, so it
  // sends only a start.
  if (level != 1) SendLevelEvent("level_finish", level - 1);
  SendLevelEvent("level_start", level);
}

void Analytics::SendLevelEvent(const char* name, int levelNumber) {
  platform::EventParams params{{"level_number", levelNumber}, {"level_name", ActiveSceneName()},
                               {"level_count", levelNumber},  {"level_diff", "normal"},
                               {"level_loop", levelNumber},   {"level_random", false},
                               {"level_type", "normal"},      {"game_mode", "classic"}};
  const bool finish = std::string_view(name) == "level_finish";
  // Only a finish carries an outcome, and it is always a win with full progress, because the event
  // is derived from reaching the next level.
  if (finish) {
    params.Set("result", "win");
    params.Set("time", 0);
    params.Set("progress", 100);
    params.Set("continue", 0);
  }
  SendEvent(name, params);
  engine::Log::Info(finish ? "Level finish" : "Level start");
  // Asks the service to send its buffer after each level event instead of leaving the event to
  // wait there.
  platform::MetricsService::Current().SendEventsBuffer();
}

void Analytics::SendBuy(std::string itemName, int cost, platform::EventParams extra) {
  spentTime = engine::Time::realtimeSinceStartupAsDouble;
  // The same text goes to the prefs and into the event, so the saved time matches the last
  // purchase reported.
  const std::string total = TimeSpanText(spentTime);
  platform::PlayerPrefs::SetString(SaveKeys::SpendTimeSpan, total);
  // The balance is read at this moment, so "Remains money" reflects the cost only if the caller
  // has already charged it.
  platform::EventParams params{{"Name", std::move(itemName)},
                               {"Cost", cost},
                               {"Remains money", PlayerBalance()},
                               {"Total time", total}};
  for (const auto& [k, v] : extra) params.Set(k, v);
  SendEvent("Buy", params);
}

void Analytics::SendZoneBuy(const ZoneREF& zone, int cost, ZonePayment paidWith) {
  const ZonesRegistry* registry = ZonesRegistry::Instance;
  // Without a registry the count is -1, so a zone named "Shelf" is reported as "Shelf_-1"; with a
  // count of 3 it is "Shelf_3".
  SendZoneBuy(zone.gameObject()->name(), registry ? registry->CountOfType(zone.TypeZone()) : -1, cost,
              paidWith);
}

void Analytics::SendZoneBuy(std::string_view zoneName, int countOfType, int cost, ZonePayment paidWith) {
  // Any payment other than Money is reported as a rewarded ad, so a new ZonePayment value needs
  // its own text here.
  SendBuy(std::string(zoneName) + "_" + std::to_string(countOfType), cost,
          {{"Paid with", paidWith == ZonePayment::Money ? "Money" : "Rewarded ad"}});
}

void Analytics::SendUpgradeBuy(UpgradeType type, int newLevel, int cost) {
  SendUpgradeBuy(EnumText(type), newLevel, cost);
}

void Analytics::SendUpgradeBuy(std::string_view upgradeTypeName, int newLevel, int cost) {
  // The new level becomes part of the item name, so each level of an upgrade is reported as a
  // separate item.
  SendBuy(std::string(upgradeTypeName) + "_" + std::to_string(newLevel), cost);
}

void Analytics::SendToyBuy(std::string_view toyName, std::string_view portableTypeName, int cost) {
  SendBuy(std::string(toyName) + "_" + std::string(portableTypeName), cost);
}

void Analytics::SendToyBuy(ToyName toy, PortableType type, int cost) {
  SendToyBuy(EnumText(toy), EnumText(type), cost);
}

void Analytics::SendProductionStarted(PortableType type) {
  SendProductionStarted(EnumText(type));
}

void Analytics::SendProductionStarted(std::string_view portableTypeName) {
  SendEvent("Production started", {{"Conveyor type", std::string(portableTypeName)}});
}

}  // namespace Refactoring::analytics
