// The shop floor as a player sees it: a shelf zone holding a stack of toys and a till zone
// holding a pile of bills, each on its pad with its count label, through the player's camera.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "game/framework/PoolStorage.h"
#include "game/shop/GiftBoxWithToys.h"
#include "game/shop/Money.h"
#include "game/shop/StorageZone.h"
#include "game/shop/ToyREF.h"
#include "tests/window/WindowFixture.h"

namespace {

using engine::Vector3;

class ShopFloorTest : public windowtest::WindowTest {
 protected:
  // A storage zone on the pad template with a column of `places` slots and a count label.
  StorageZone* Zone(const std::string& name, Vector3 at, PortableType type, int places, float spacing,
                    engine::Color inner) {
    auto* go = world->Create(name);
    go->transform()->SetPosition(at);
    auto* pad = engine::Instantiate(engine::Template::Load("templates/zones/ZonePad.json"), go->transform());
    pad->transform()->Find("Bounds/Inner")->gameObject()->GetComponent<engine::MeshRenderer>()->color = inner;
    auto* label =
        engine::Instantiate(engine::Template::Load("templates/zones/CountLabel.json"), go->transform());
    label->transform()->SetLocalPosition({0, 0.45f, -1.6f});
    auto* zone = go->AddComponent<StorageZone>();
    zone->_zoneVisual.Reset(pad->GetComponent<ZoneVisual>());
    zone->_itemsCountText.Reset(label->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>());
    zone->PortableType = type;
    for (int i = 0; i < places; ++i) {
      auto* slot = engine::GameObject::Create("Slot" + std::to_string(i), go->transform());
      slot->transform()->SetLocalPosition({0, 0.06f + spacing * static_cast<float>(i), 0});
      zone->_places.emplace_back(slot->transform());
    }
    zone->Init(false);
    return zone;
  }
};

TEST_F(ShopFloorTest, AStackOfToysAndAPileOfBillsOnTheirPads) {
  engine::Camera* cam = AddCamera({0, 8.5f, -7.5f}, {45, 0, 0});
  cam->backgroundColor = {0.55f, 0.78f, 0.95f, 1};
  auto* floor = world->Create("Floor");
  floor->AddComponent<engine::MeshRenderer>()->primitive = engine::PrimitiveType::Plane;
  floor->GetComponent<engine::MeshRenderer>()->color = {0.86f, 0.8f, 0.7f, 1};
  auto* light = world->Create("Light");
  (void)light;

  auto* pools = world->Create("Pools")->AddComponent<PoolStorage>();
  pools->_moneyPrefab.Reset(engine::Template::Load("templates/Money.json")->root()->GetComponent<Money>());
  pools->_moneySpawnParent.Reset(world->Create("MoneyPool")->transform());
  pools->ComposeRoot();

  StorageZone* shelf = Zone("Shelf", {-1.7f, 0, 0}, PortableType::RedToy, 12, 0.75f, {0.92f, 0.3f, 0.3f, 1});
  StorageZone* till = Zone("Till", {1.7f, 0, 0}, PortableType::Money, 30, 0.11f, {0.25f, 0.7f, 0.35f, 1});
  for (const char* toy : {"RedTeddy", "PinkHopwick", "Fennow", "PinkSquirrel", "RedTeddy", "Fennow"}) {
    auto* t = engine::Instantiate(engine::Template::Load(std::string("templates/toys/") + toy + ".json"))
                  ->GetComponent<ToyREF>();
    t->Assemble(0);
    shelf->Put(t, true);
  }
  for (int i = 0; i < 18; ++i) till->Put(static_cast<Item*>(pools->GetMoney()), true);
  // One toy of each line on the floor in front, and a gift box with its lid open.
  const char* lines[] = {"BlueTeddy", "RedTeddy", "YellowTeddy", "GreenTeddy", "PurpleBear"};
  for (int i = 0; i < 5; ++i) {
    auto* t =
        engine::Instantiate(engine::Template::Load(std::string("templates/toys/") + lines[i] + ".json"),
                            Vector3{-2.4f + 1.2f * static_cast<float>(i), 0, -2.6f}, engine::Quaternion{})
            ->GetComponent<ToyREF>();
    t->Assemble(0);
  }
  auto* box = engine::Instantiate(engine::Template::Load("templates/GiftBox.json"), Vector3{0, 0, 0.2f},
                                  engine::Quaternion{})
                  ->GetComponent<GiftBoxWithToys>();
  box->BoxVisual->ShowGiftBox();
  world->RunFor(0.5f);  // the pads pop in

  auto shot = Frame();
  windowtest::KeepShot(shot, "shop_floor_stacks.png");

  EXPECT_EQ(shelf->_itemsCountText->text(), "6/12");
  EXPECT_EQ(till->_itemsCountText->text(), "18/30");
  auto px = [&](Vector3 w) {
    Vector3 s = cam->WorldToScreenPoint(w);
    return shot.At(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  // Red toys up the shelf's column, green bills on the till's pile.
  auto toy = px(shelf->_places[2]->position() + Vector3{0, 0.3f, 0});
  EXPECT_GT(toy[0], 120);
  EXPECT_LT(toy[1], 110);
  auto bill = px(till->_places[9]->position());
  EXPECT_GT(bill[1], bill[0]);
  EXPECT_GT(bill[1], bill[2]);
}

}  // namespace
