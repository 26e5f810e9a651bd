/*
 * Builds the money pool and flight service that shop component tests share, inside a world
 * supplied by the test. The constructor wires each service's fields before calling its start
 * method, after which the helpers create bills, toys and slots on demand.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "game/framework/PoolStorage.h"
#include "game/shop/ItemStack.h"
#include "game/shop/Money.h"
#include "game/shop/MovingItems.h"
#include "game/shop/ToyREF.h"

// A small shop floor for the shop's component tests: a money pool of bills worth `kBill`, a
// started flight service with a straight-line curve, and helpers that make toys and rows of
// slot positions.
class ShopFixture {
 public:
  static constexpr int kBill = 5;

  explicit ShopFixture(engine::testing::World& w) : world(w) {
    auto* billObject = world.Create("BillTemplate");
    // Deactivated before Money is added, so the template itself does not act as a bill on the
    // floor.
    billObject->SetActive(false);
    billTemplate = billObject->AddComponent<Money>();
    billTemplate->_portableType = PortableType::Money;
    billTemplate->_oneMoneyRackValue = kBill;
    billTemplate->_moveDuration = 0.2f;
    pools = world.Create("Pools")->AddComponent<PoolStorage>();
    pools->_moneyPrefab.Reset(billTemplate);
    pools->_moneyStartCount = 2;
    pools->_moneySpawnParent.Reset(world.Create("MoneyPool")->transform());
    pools->ComposeRoot();
    engine::AnimationCurve::MakeLinear(curve, 0, 0, 1, 1);
    flights = world.Create("MovingItems")->AddComponent<MovingItems>();
    // Points at this fixture's own curve, so the fixture must stay alive and in place while the
    // world is stepped.
    flights->_moveCurve.Reset(&curve);
    flights->InitMovingItems();
  }

  // The cast relies on the pool being built from a Money prefab, as the constructor does.
  Money* Bill() { return static_cast<Money*>(pools->GetMoney()); }

  // The three parts are bare child objects, enough to give head, body and legs something to refer
  // to.
  ToyREF* Toy(PortableType type = PortableType::RedToy, int cost = 8, engine::Vector3 at = {}) {
    auto* go = world.Create("Toy" + std::to_string(++toysMade));
    go->transform()->SetPosition(at);
    auto* toy = go->AddComponent<ToyREF>();
    toy->_portableType = type;
    toy->_cost = cost;
    toy->_moveDuration = 0.25f;
    for (auto* part : {&toy->_head, &toy->_body, &toy->_legs}) {
      auto* p = world.Create("Part");
      p->transform()->SetParent(go->transform(), false);
      part->Reset(p);
    }
    return toy;
  }

  // `n` slot positions in a column above `base`, 0.3 apart.
  ItemStack::Points Slots(int n, engine::Vector3 base = {}) {
    auto* holder = world.Create("Slots" + std::to_string(++made));
    holder->transform()->SetPosition(base);
    ItemStack::Points points;
    for (int i = 0; i < n; ++i) {
      auto* slot = world.Create("Slot" + std::to_string(i));
      slot->transform()->SetParent(holder->transform(), false);
      slot->transform()->SetLocalPosition({0, 0.3f * static_cast<float>(i), 0});
      points.emplace_back(slot->transform());
    }
    return points;
  }

  // Both conditions matter: a bill that is hidden elsewhere, or still active under the pool's
  // parent, does not count as returned. The item must not be null.
  bool InPool(const Item* item) const {
    return item->transform()->parent() == pools->_moneySpawnParent.get() && !item->gameObject()->activeSelf();
  }

  // Borrowed from the test, so it must outlive the fixture.
  engine::testing::World& world;
  Money* billTemplate = nullptr;
  PoolStorage* pools = nullptr;
  engine::AnimationCurve curve;
  MovingItems* flights = nullptr;
  int made = 0;
  int toysMade = 0;
};
