#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/testing/World.h"
#include "engine/ui/Text.h"
#include "game/characters/Player.h"
#include "game/framework/PoolStorage.h"
#include "game/shop/Money.h"
#include "game/shop/MovingItems.h"
#include "game/shop/PlayerItemStack.h"
#include "game/shop/ToyREF.h"
#include "game/shop/Wallet.h"
#include "tests/game/ShopPlay.h"

namespace {

const engine::Text* MoneyLabel() {
  engine::GameObject* go = engine::GameObject::Find("MoneyText");
  return go ? go->GetComponent<engine::Text>() : nullptr;
}

// The real shop from a fresh install: the player walks where the stick points, the camera
// keeps it in view from above, and the money label shows the balance as it changes.
TEST(PlayerInShopTest, TheStickWalksThePlayerUnderTheCameraAndTheLabelShowsTheBalance) {
  engine::testing::World world;
  shopplay::ShopPlay play(world);
  ASSERT_TRUE(play.Start());
  Player* player = play.player();
  const engine::Text* label = MoneyLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), std::to_string(player->GetMoney()));
  EXPECT_GT(player->GetMoney(), 0) << "a new game starts with money to spend";
  ASSERT_NE(player->itemStack(), nullptr);
  EXPECT_GE(player->itemStack()->Slots().size(), 100u) << "room for the stack booster's 100 items";

  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 start = play.playerPosition();
  const engine::Vector3 offset = camera->transform()->position() - start;
  EXPECT_GT(offset.y, 5.0f) << "from above";
  EXPECT_LT(offset.z, 0.0f) << "and from the front of the shop";

  play.Tilt({1.0f, 0.0f, 0.0f}, 0.5f);
  EXPECT_FALSE(player->IsIdle()) << "the stick is held";
  EXPECT_GT(play.playerPosition().x, start.x + 0.5f) << "to the right of the screen is +x";
  play.LetGo();
  EXPECT_TRUE(player->IsIdle()) << "as soon as the stick is let go";
  ASSERT_TRUE(play.WalkTo(start + engine::Vector3{3.0f, 0.0f, 2.0f}));
  play.Stand(1.0f);
  const engine::Vector3 moved = camera->transform()->position() - play.playerPosition();
  EXPECT_NEAR(moved.x, offset.x, 0.05f) << "the camera came along";
  EXPECT_NEAR(moved.z, offset.z, 0.05f);

  player->wallet()->AddMoney(1234 - player->GetMoney());
  EXPECT_EQ(label->text(), "1234");
  EXPECT_TRUE(play.SaveRecordingIfAsked("player-walk"));
}

// What reaches the player in the real shop flies there: a toy to its slot on the player's
// stack, a bill to the pocket and back into the money pool, credited on the way.
TEST(PlayerInShopTest, ItemsReachingThePlayerFlyToItAndBillsGoBackToThePool) {
  engine::testing::World world;
  shopplay::ShopPlay play(world);
  ASSERT_TRUE(play.Start());
  Player* player = play.player();
  ASSERT_NE(MovingItems::Instance, nullptr);
  auto* toy =
      engine::Instantiate(engine::Template::Load("templates/toys/BlueTeddy.json"))->GetComponent<ToyREF>();
  ASSERT_NE(toy, nullptr);
  toy->transform()->SetPosition(play.playerPosition() + engine::Vector3{3, 0, 3});
  auto* bill = dynamic_cast<Money*>(PoolStorage::Instance->GetMoney());
  ASSERT_NE(bill, nullptr);
  const int before = player->GetMoney();
  ASSERT_TRUE(player->itemStack()->TryAddItem(toy));
  ASSERT_TRUE(player->itemStack()->TryAddItem(bill));
  EXPECT_TRUE(MovingItems::Instance->IsFlying(toy));
  EXPECT_TRUE(MovingItems::Instance->IsFlying(bill));
  EXPECT_EQ(player->GetMoney(), before + bill->value());
  play.Stand(1.5f);
  EXPECT_LT(
      engine::Vector3::Distance(toy->transform()->position(), player->itemStack()->Slots()[0]->position()),
      0.01f);
  EXPECT_FALSE(bill->gameObject()->activeSelf()) << "back in the pool";
}

}  // namespace

namespace {

// The shop's doorway is open for the customers' doors but ends at the street: a player pushing
// out through it, or along the front wall, stays on the floor instead of falling off the world.
TEST(PlayerInShopTest, ThePlayerCannotWalkOutOfTheShop) {
  engine::testing::World world;
  shopplay::ShopPlay play(world);
  ASSERT_TRUE(play.Start());
  const engine::Vector3 directions[] = {
      {0, 0, -1}, {-0.3f, 0, -1}, {0.3f, 0, -1}, {-1, 0, -0.2f}, {1, 0, -0.2f}};
  for (const engine::Vector3& d : directions) {
    ASSERT_TRUE(play.WalkTo({0, 0, -17}, 0.5f));
    play.Tilt(d, 8.0f);
    play.LetGo();
    const engine::Vector3 at = play.playerPosition();
    EXPECT_GT(at.z, -20.0f) << "pushed towards " << d.x << ", " << d.z;
    EXPECT_NEAR(at.y, 0.0f, 0.2f) << "pushed towards " << d.x << ", " << d.z;
  }
}

}  // namespace
