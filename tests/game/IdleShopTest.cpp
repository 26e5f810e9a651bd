// The shop running itself: with a cashier, a carrier and two lines hired and their toys chosen,
// minutes pass without a touch of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "game/characters/CarrierBOT.h"
#include "game/characters/CarrierSpawner.h"
#include "game/characters/CustomerBOT.h"
#include "game/characters/CustomerSpawner.h"
#include "game/characters/Player.h"
#include "game/framework/PoolStorage.h"
#include "game/framework/SaveWriter.h"
#include "game/shop/CashMachineMarker.h"
#include "game/shop/Money.h"
#include "game/shop/ShelfMarker.h"
#include "game/shop/StorageZone.h"
#include "game/shop/ZonesRegistry.h"
#include "tests/game/ShopPlay.h"

namespace {

template <class Marker>
std::vector<StorageZone*> ZonesWith() {
  std::vector<StorageZone*> out;
  for (ZoneREF* found :
       ZonesRegistry::Instance->FindAll([](ZoneREF* z) { return z->GetComponent<Marker>(); }))
    if (auto* storage = dynamic_cast<StorageZone*>(found)) out.push_back(storage);
  return out;
}

// What every customer has paid so far, by how far its wallet went down, also for customers
// who have since left.
struct Payments {
  struct Seen {
    engine::Ref<CustomerBOT> customer;
    int paid = 0;
  };
  void Look() {
    for (CustomerBOT* c : CustomerSpawner::Instance->Customers()) {
      bool known = false;
      for (const Seen& s : seen) known = known || s.customer.get() == c;
      if (!known) seen.push_back({engine::Ref<CustomerBOT>(c), 0});
    }
    for (Seen& s : seen)
      if (CustomerBOT* c = s.customer.get()) s.paid = CustomerBOT::kWalletMoney - c->GetWallet()->Balance();
  }
  int Total() const {
    int sum = 0;
    for (const Seen& s : seen) sum += s.paid;
    return sum;
  }
  int Served() const {
    int n = 0;
    for (const Seen& s : seen) n += s.paid > 0;
    return n;
  }
  std::vector<Seen> seen;
};

TEST(IdleShopTest, TheHiredShopRestocksSellsAndFillsTheTillWithoutInput) {
  engine::testing::World world;
  // Blue shelf, cash desk, blue line, cashier, red shelf, red line, carrier; both lines' first
  // toys bought, the tutorial long done.
  SaveWriter::SetBoughtZones({0, 1, 2, 3, 4, 5, 6});
  SaveWriter::SetBoughtToys({0, 4});
  SaveWriter::SetTutorialStage(100);
  SaveWriter::SetPlayerMoney(0);
  shopplay::ShopPlay play(world);
  ASSERT_TRUE(play.Start());
  ASSERT_NE(CarrierSpawner::Instance, nullptr);
  ASSERT_EQ(CarrierSpawner::Instance->carriers().size(), 1u);
  // The finished tutorial lets customers in as the shop starts.
  if (!CustomerSpawner::Instance->SpawningEnabled()) CustomerSpawner::Instance->EnableSpawning();

  const auto shelves = ZonesWith<ShelfMarker>();
  const auto tills = ZonesWith<CashMachineMarker>();
  ASSERT_EQ(shelves.size(), 2u);
  ASSERT_EQ(tills.size(), 1u);
  StorageZone* till = tills[0];
  for (StorageZone* shelf : shelves) ASSERT_EQ(shelf->Count(), 0);
  const int bill = static_cast<Money*>(PoolStorage::Instance->_moneyPrefab.get())->_oneMoneyRackValue;

  Payments payments;
  int restocked = 0;  // toys that reached a shelf
  std::vector<int> last(shelves.size(), 0);
  bool conserved = true;
  int tillPeak = 0;
  for (int frame = 0; frame < 4 * 60 * 60; ++frame) {
    play.Step();
    payments.Look();
    for (std::size_t i = 0; i < shelves.size(); ++i) {
      restocked += std::max(0, shelves[i]->Count() - last[i]);
      last[i] = shelves[i]->Count();
    }
    tillPeak = std::max(tillPeak, till->Count());
    // Bills count in the till from the moment they leave the customer; a full till merges what
    // comes after into bills it holds, so its count keeps the books only until then.
    if (!till->IsFull() && payments.Total() != till->Count() * bill) conserved = false;
  }
  EXPECT_GE(restocked, 10) << "the carrier keeps bringing toys";
  EXPECT_GE(payments.Served(), 5);
  EXPECT_GT(tillPeak, 5);
  EXPECT_TRUE(conserved) << "paid " << payments.Total() << ", till " << till->Count() * bill;
  EXPECT_EQ(play.player()->GetMoney(), 0) << "nobody took the till";
  EXPECT_TRUE(play.SaveRecordingIfAsked("idle-shop"));
}

}  // namespace
