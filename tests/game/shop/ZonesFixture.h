#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Text.h"
#include "game/shop/BuyZoneEffector.h"
#include "game/shop/BuyZoneREF.h"
#include "game/shop/ContainerZoneVisual.h"
#include "game/shop/PlayerItemStack.h"
#include "game/shop/Wallet.h"
#include "game/shop/ZoneVisual.h"
#include "game/shop/ZonesCompositeRoot.h"
#include "tests/game/shop/ShopFixture.h"

// The shop floor's zones in small: buy zones built in code, a zones root over them (made by
// Compose, after the test has set the store up) and a player's stack with its wallet.
class ZonesFixture {
 public:
  explicit ZonesFixture(engine::testing::World& w, int money = 1000)
      : world(w),
        shop(w),
        wallet(money),
        playerStack(shop.Slots(10), 10, wallet, w.Create("MoneyPoint")->transform(), false) {
    templates = world.Create("Templates");
    templates->SetActive(false);
    root = world.Create("Zones")->AddComponent<ZonesCompositeRoot>();
    root->_movingItems.Reset(shop.flights);
  }

  // A buy zone at `at` with its label and an effector beside it that spawns `spawn` (may be
  // none) and shows `show`.
  BuyZoneREF* AddBuyZone(int cost, ZoneREF* spawn = nullptr, std::vector<engine::GameObject*> show = {},
                         engine::Vector3 at = {}) {
    const std::string n = std::to_string(root->_zones.size());
    auto* go = world.Create("Buy" + n);
    go->transform()->SetPosition(at);
    auto* zone = go->AddComponent<BuyZoneREF>();
    zone->PortableType = PortableType::Money;
    zone->_places = shop.Slots(1, at);
    zone->_timeToPut = 0.05f;
    zone->_canPlayerPutHere = true;
    zone->_zoneCost = cost;
    zone->_areaNumber = 1;
    auto* visual = world.Create("Visual" + n);
    visual->transform()->SetParent(go->transform(), false);
    zone->_zoneVisual.Reset(visual->AddComponent<ZoneVisual>());
    auto* label = world.Create("Label" + n);
    label->transform()->SetParent(go->transform(), false);
    auto* text = label->AddComponent<engine::Text>();
    auto* count = label->AddComponent<ContainerZoneVisual>();
    count->_countText.Reset(text);
    zone->_containerZoneVisual.Reset(count);
    auto* effector = world.Create("Effector" + n)->AddComponent<BuyZoneEffector>();
    effector->transform()->SetPosition(at);
    effector->_zoneToSpawn.Reset(spawn);
    for (auto* o : show) effector->_objectsToShow.emplace_back(o);
    zone->_zoneEffector.Reset(effector);
    root->_zones.emplace_back(zone);
    return zone;
  }

  void Compose() { root->ComposeRoot(); }
  void Load() { root->LoadState(); }

  engine::testing::World& world;
  ShopFixture shop;
  Wallet wallet;
  PlayerItemStack playerStack;
  ZonesCompositeRoot* root = nullptr;
  // Holds the zone templates that effectors copy.
  engine::GameObject* templates = nullptr;
};
