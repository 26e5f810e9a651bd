#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "game/shop/ContainerZoneREF.h"
#include "game/shop/IZonePlayer.h"
#include "game/shop/PlayerItemStack.h"
#include "game/shop/Wallet.h"
#include "tests/game/shop/ShopFixture.h"

// The player as zones see it: a stack to trade with and a stick that may be held.
class ZoneTestPlayer : public engine::Behaviour, public IZonePlayer {
 public:
  ItemStack* CarriedStack() const override { return stack; }
  bool IsIdle() const override { return idle; }
  ItemStack* stack = nullptr;
  bool idle = true;
};

// Zones on a small floor: a player with a wallet and a 20-slot stack, and the zones root's
// part that these tests need (every item placed in a zone flies to its slot, then the zone's
// arrival step runs).
class ZoneFixture : public ShopFixture {
 public:
  explicit ZoneFixture(engine::testing::World& w, int money = 100) : ShopFixture(w), wallet(money) {
    auto* go = world.Create("Player");
    player = go->AddComponent<ZoneTestPlayer>();
    stack = std::make_unique<PlayerItemStack>(Slots(20, {0, 1, 0}), 20, wallet, go->transform(), false);
    player->stack = stack.get();
    arrivals = ContainerZoneREF::ItemArrived.AddLambda([this](ContainerZoneREF*, Item* item,
                                                              engine::Transform* target,
                                                              ContainerZoneREF::ArrivalAction done) {
      flights->MoveItem(item, target, item->moveDuration(), done, MotionType::BasedOnAnimationCurve);
    });
  }

  // A zone of kind T with `places` slots on a pad at `at`, initialised.
  template <class T>
  T* Zone(int places, ::PortableType type, engine::Vector3 at = {5, 0, 0}, bool init = true) {
    auto* go = world.Create("Zone" + std::to_string(++made));
    go->transform()->SetPosition(at);
    auto* pad = world.Create("Pad");
    pad->transform()->SetParent(go->transform(), false);
    auto* visual = pad->AddComponent<ZoneVisual>();
    auto* bounds = world.Create("Bounds");
    bounds->transform()->SetParent(pad->transform(), false);
    bounds->transform()->SetLocalScale({2, 0.05f, 2});
    visual->_visualBounds.Reset(bounds->transform());
    T* zone = go->AddComponent<T>();
    zone->_zoneVisual.Reset(visual);
    zone->PortableType = type;
    for (auto& slot : Slots(places, at)) zone->_places.push_back(slot);
    if (init) zone->Init(false);
    return zone;
  }

  Wallet wallet;
  ZoneTestPlayer* player = nullptr;
  std::unique_ptr<PlayerItemStack> stack;
  engine::ScopedConnection arrivals;
};
