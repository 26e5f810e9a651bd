/*
 * Drives random play through the joystick and audits the shop's money by comparing totals taken at
 * two moments. Begin stores the baselines that Books later subtracts, so it has to run before the
 * play being audited. Settle belongs between Play and Books, because a collected bill still in
 * flight is already in the player's balance and would be counted a second time as an active bill.
 * The static helpers read the loaded scenes afresh on each call, so they keep working after a
 * restart has replaced the shop's objects.
 */
#include "tests/game/ShopSoak.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <numeric>
#include <sstream>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/CustomerBOT.h"
#include "game/characters/CustomerSpawner.h"
#include "game/characters/Player.h"
#include "game/framework/SaveWriter.h"
#include "game/shop/BuyZoneREF.h"
#include "game/shop/ContainerZoneREF.h"
#include "game/shop/ItemStack.h"
#include "game/shop/Money.h"
#include "game/shop/MoneySpawnerZone.h"
#include "game/shop/Wallet.h"
#include "game/shop/ZonesCompositeRoot.h"
#include "game/ui/ToyButton.h"
#include "game/ui/Tutorial.h"

namespace shopplay {

namespace {

// Every component of type T in the loaded scenes, switched off ones included.
template <class T>
std::vector<T*> AllInScenes(bool includeInactive) {
  std::vector<T*> out;
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
    if (engine::Scene* scene = engine::SceneManager::GetSceneAt(i))
      for (engine::GameObject* root : scene->GetRootGameObjects())
        root->GetComponentsInChildren<T>(out, includeInactive);
  return out;
}

}  // namespace

// Puts both sides of the balance in one line for a failed test: held 40 = at start 50 + earned 20
// - spent 30 is off by 0.
std::string MoneyBooks::Describe() const {
  std::ostringstream s;
  s << "held " << held << " = at start " << heldAtStart << " + earned " << earned << " - spent " << spent
    << " (off by " << Discrepancy() << ")";
  return s.str();
}

ShopSoak::ShopSoak(ShopPlay& play, std::uint64_t seed) : play_(play), random_(seed) {}

ZonesCompositeRoot* ShopSoak::Zones() {
  engine::GameObject* go = engine::GameObject::Find("Zones");
  return go ? go->GetComponent<ZonesCompositeRoot>() : nullptr;
}

bool ShopSoak::StoreFullShop(ShopPlay& play) {
  if (!play.Start()) return false;
  ZonesCompositeRoot* zones = Zones();
  if (!zones) return false;
  std::vector<std::int32_t> all(zones->_zones.size());
  // Bought zones are saved as positions in the root's list, so a list of three stores 0, 1, 2.
  std::iota(all.begin(), all.end(), 0);
  SaveWriter::SetBoughtZones(all);
  WriteTutorialDone();
  return play.Restart();
}

void ShopSoak::WriteTutorialDone() {
  engine::GameObject* go = engine::GameObject::Find("Tutorial");
  // The saved stage is one past the last index: stages 0 to 12 store 13. Without a Tutorial object
  // nothing is written.
  auto* tutorial = go ? go->GetComponent<Refactoring::tutorial::Tutorial>() : nullptr;
  if (tutorial) SaveWriter::SetTutorialStage(static_cast<int>(tutorial->_stages.size()));
}

void ShopSoak::Begin() {
  heldAtStart_ = Held();
  earnedAtStart_ = Earned();
  paidInAtStart_ = BuyZoneREF::MoneyPaidIn();
  toysForSale_.clear();
  // Buttons in switched off windows count too. Toys already bought are left out, so that Books
  // doesn't charge them as new spending.
  for (ToyButton* toy : AllInScenes<ToyButton>(true))
    if (!toy->IsBought()) toysForSale_.emplace_back(toy, toy->ToyCost());
}

void ShopSoak::Play(float seconds) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const double end = engine::Time::unscaledTimeAsDouble + seconds;
  while (engine::Time::unscaledTimeAsDouble < end && play_.player()) {
    windowsClosed_ += play_.CloseOpenWindows();
    // Measured after the windows are closed, since closing them uses up game time as well.
    const float left = static_cast<float>(end - engine::Time::unscaledTimeAsDouble);
    if (left <= 0.0f) break;
    const engine::Vector3 from = play_.playerPosition();
    if (unit(random_) < 0.75f) {
      const float angle = unit(random_) * 6.2831853f;
      // Three moves in four are pushes of 0.2 to 3 seconds, the rest pauses of 0.2 to 2.2. The
      // stick stays held between two pushes, and the cap by the time left keeps the last move from
      // running past the end.
      play_.Tilt({std::sin(angle), 0.0f, std::cos(angle)}, std::min(left, 0.2f + 2.8f * unit(random_)));
    } else {
      play_.LetGo();
      play_.Stand(std::min(left, 0.2f + 2.0f * unit(random_)));
    }
    if (play_.player()) {
      engine::Vector3 moved = play_.playerPosition() - from;
      moved.y = 0.0f;
      // Adds the straight line between the ends of one move, so a path bent along a wall counts
      // for less than was walked.
      metresWalked_ += moved.magnitude();
    }
  }
  play_.LetGo();
}

bool ShopSoak::Settle(float maxSeconds) {
  play_.LetGo();
  return play_.StandUntil([] { return BillsLoose() == 0; }, maxSeconds);
}

int ShopSoak::BillsLoose() {
  int loose = 0;
  if (ZonesCompositeRoot* zones = Zones())
    for (const auto& z : zones->_zones)
      if (auto* buy = dynamic_cast<BuyZoneREF*>(z.get());
          buy && !buy->IsBought() && buy->RemainingToSend() != buy->DisplayRemaining())
        ++loose;
  std::unordered_set<const Item*> piled;
  for (ContainerZoneREF* zone : AllInScenes<ContainerZoneREF>(true))
    if (ItemStack* stack = zone->Container())
      for (const auto& item : stack->Items()) piled.insert(item.get());
  // Only active bills are checked, against the items of every container, including containers that
  // are switched off.
  for (Money* bill : AllInScenes<Money>(false)) loose += piled.count(bill) == 0;
  return loose;
}

long ShopSoak::Held() const {
  long held = 0;
  if (Player* player = play_.player()) held += player->GetMoney();
  // Bills out of the pool are active: on a pile, in a till or in the air.
  for (Money* bill : AllInScenes<Money>(false)) held += bill->value();
  return held;
}

long ShopSoak::Earned() const {
  long earned = 0;
  if (CustomerSpawner* spawner = CustomerSpawner::Instance) earned += spawner->MoneyTakenFromCustomers();
  for (MoneySpawnerZone* safe : AllInScenes<MoneySpawnerZone>(true)) earned += safe->IncomeMade();
  return earned;
}

MoneyBooks ShopSoak::Books() const {
  MoneyBooks books;
  books.heldAtStart = heldAtStart_;
  books.held = Held();
  books.earned = Earned() - earnedAtStart_;
  books.spent = BuyZoneREF::MoneyPaidIn() - paidInAtStart_;
  // Uses the price noted by Begin, and skips a toy whose button no longer exists.
  for (const auto& [toy, price] : toysForSale_)
    if (toy && toy->IsBought()) books.spent += price;
  return books;
}

std::size_t ShopSoak::ObjectsBesideCustomers() {
  std::size_t objects = 0;
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
    if (engine::Scene* scene = engine::SceneManager::GetSceneAt(i)) objects += scene->objectCount();
  if (CustomerSpawner* spawner = CustomerSpawner::Instance)
    for (CustomerBOT* customer : spawner->Customers())
      objects -= customer->GetComponentsInChildren<engine::Transform>(true).size();
  return objects;
}

long ShopSoak::ResidentKilobytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  // The second field of statm is in pages: 300 pages of 4096 bytes give 1200. The result is 0 when
  // the file can't be opened or parsed.
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace shopplay
