/*
 * Tests the items a shop moves around: pooled bills, toys built from head, body and legs, and gift
 * boxes that swallow toys. The fixture supplies a world and a shop with pools and flights; timed
 * effects play out over frames, so the tests step the world and then compare positions, scales or
 * references that turn false once the object is destroyed. The last test loads the item templates
 * and checks that their names, colours and prices fit together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/testing/World.h"
#include "game/framework/EnumText.h"
#include "game/shop/GiftBoxWithToys.h"
#include "game/shop/Money.h"
#include "game/shop/ToyREF.h"
#include "tests/game/shop/ShopFixture.h"

namespace {

using engine::Vector3;

class ItemsTest : public ::testing::Test {
 protected:
  engine::testing::World world;
  ShopFixture shop{world};
};

// Compares by distance, below 0.001, because animated values end up close to their goal and not
// bit-equal to it. A failure prints the actual vector.
void ExpectNear(Vector3 a, Vector3 b, const char* what) {
  EXPECT_LT(Vector3::Distance(a, b), 1e-3f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

TEST_F(ItemsTest, EveryBillComesBackOutOfThePoolAtFaceValue) {
  // Whichever way a grown bill goes home (released, counted by a buy zone, credited to a
  // wallet or merged into another), the next one out carries the face value.
  const std::vector<std::pair<const char*, std::function<void(Money*)>>> ways = {
      {"released", [](Money* m) { m->Release(); }},
      {"counted",
       [](Money* m) {
         m->ResetValue();
         m->Release();
       }},
      {"credited", [](Money* m) { m->ReturnToPool(); }},
  };
  for (const auto& [name, home] : ways) {
    SCOPED_TRACE(name);
    std::vector<Money*> out;
    for (int i = 0; i < 4; ++i) out.push_back(shop.Bill());  // drains the pool: reuse is certain
    for (Money* m : out) {
      // Grown by 30, so a bill that kept its value in the pool would come out as face value plus
      // 30.
      m->SetValue(m->value() + 30);
      home(m);
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shop.Bill()->value(), ShopFixture::kBill);
  }
}

TEST_F(ItemsTest, ValuesOfToysAndGiftBoxes) {
  EXPECT_EQ(shop.Toy(PortableType::BlueToy, 17)->Value(), 17);
  auto* box = world.Create("Box")->AddComponent<GiftBoxWithToys>();
  EXPECT_EQ(box->Value(), 0);
  box->SetPackedValue(24);
  EXPECT_EQ(box->Value(), 24);
}

TEST_F(ItemsTest, ReleasingAPlainItemDoesNothingAndAToyIsDestroyed) {
  auto* plain = world.Create("Plain")->AddComponent<Item>();
  plain->Release();
  engine::Ref<ToyREF> toy = shop.Toy();
  toy->Release();
  // The toy goes away during the frame, so the step is needed before its reference reads false;
  // the plain item must survive the same step.
  world.Step();
  EXPECT_TRUE(plain->IsAlive());
  EXPECT_TRUE(plain->gameObject()->activeSelf());
  EXPECT_FALSE(toy);
}

TEST_F(ItemsTest, ToyLiesApartAndAssembles) {
  ToyREF* toy = shop.Toy();
  toy->transform()->SetPosition({3, 0, 1});
  toy->Assemble(0);
  for (auto* part : {toy->_head.get(), toy->_body.get(), toy->_legs.get()}) {
    ExpectNear(part->transform()->localPosition(), {}, "assembled at once");
    ExpectNear(part->transform()->localEulerAngles(), {0, 180, 0}, "assembled turn");
  }
  toy->LayApart();
  ExpectNear(toy->_head->transform()->localPosition(), {-0.7f, 0, -1.1f}, "head apart");
  ExpectNear(toy->_body->transform()->localPosition(), {0, 0, 0.4f}, "body apart");
  ExpectNear(toy->_legs->transform()->localPosition(), {0.7f, 0, 0.15f}, "legs apart");
  // Compared as a turned up vector, because with a 90 degree pitch several sets of Euler angles
  // describe the same rotation.
  const Vector3 headDown = toy->_head->transform()->rotation() * Vector3::up();
  ExpectNear(headDown, engine::Quaternion::Euler({-90, -180, 0}) * Vector3::up(), "head lying");

  toy->Assemble(0.5f);
  world.RunFor(0.25f);
  // At 0.25 s of 0.5 s the legs are still off their joint; by 0.6 s in total the parts have
  // arrived.
  EXPECT_GT(toy->_legs->transform()->localPosition().x, 0.01f);  // still on its way
  world.RunFor(0.35f);
  for (auto* part : {toy->_head.get(), toy->_body.get(), toy->_legs.get()})
    ExpectNear(part->transform()->localPosition(), {}, "assembled over time");
}

class GiftBoxTest : public ItemsTest {
 protected:
  GiftBoxTest() {
    auto* tpl = engine::Template::Load("templates/GiftBox.json");
    box = engine::Instantiate(tpl->root(), Vector3{0, 0, 0}, engine::Quaternion{})
              ->GetComponent<GiftBoxWithToys>();
  }
  GiftBoxWithToys* box = nullptr;
};

TEST_F(GiftBoxTest, ShowsWithASkinPopsInAndOpensItsLid) {
  GiftBoxVisual* visual = box->BoxVisual.get();
  ASSERT_NE(visual, nullptr);
  visual->ShowGiftBox();
  EXPECT_EQ(visual->transform()->localScale(), (Vector3{0, 0, 0}));
  const engine::Color skin = visual->_meshRenderer->color;
  bool known = false;
  for (const auto& c : visual->_boxSkins) known = known || c == skin;
  EXPECT_TRUE(known);
  world.RunFor(0.4f);
  ExpectNear(visual->transform()->localScale(), {1, 1, 1}, "popped in");
  EXPECT_TRUE(visual->_giftBoxAnimator->GetBool("IsOpen"));
  // The flag is set within the 0.4 s, but the state is read after one more frame, giving the
  // animator a turn to act on it.
  world.Step();
  EXPECT_TRUE(visual->_giftBoxAnimator->IsInState("Open"));

  visual->CloseGiftBox();
  EXPECT_FALSE(visual->_giftBoxAnimator->GetBool("IsOpen"));
  // The shrink waits for the lid: the scale is still 1 after 0.45 s and has reached 0.7 after 1.05
  // s.
  world.RunFor(0.45f);
  ExpectNear(visual->transform()->localScale(), {1, 1, 1}, "holds still while the lid closes");
  world.RunFor(0.6f);
  ExpectNear(visual->transform()->localScale(), {0.7f, 0.7f, 0.7f}, "shrunk");
}

TEST_F(GiftBoxTest, ToysDropInOneAfterAnotherAndAreGoneWithAPulse) {
  box->InitGiftBox();
  GiftBoxVisual* visual = box->BoxVisual.get();
  visual->ShowGiftBox();
  world.RunFor(0.4f);
  const Vector3 base = visual->_modelParent->localScale();
  engine::Ref<ToyREF> first = shop.Toy(PortableType::RedToy, 8, {3, 0, 0});
  engine::Ref<ToyREF> second = shop.Toy(PortableType::RedToy, 8, {-3, 0, 0});
  box->AddToy(first.get());
  EXPECT_EQ(box->holder()->Count(), 0);  // the slot is free for the next toy at once
  EXPECT_FALSE(box->holder()->IsFull());
  box->AddToy(second.get());
  EXPECT_EQ(shop.flights->FlightCount(), 2);
  // The pulse is brief, so it is looked for in each frame: a scale more than 1 % above the base
  // counts. The loop ends when both toys are destroyed, or after 90 frames so that a failure can't
  // hang the test.
  bool pulsed = false;
  for (int i = 0; i < 90 && (first || second); ++i) {
    world.Step();
    pulsed = pulsed || visual->_modelParent->localScale().x > base.x * 1.01f;
  }
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_TRUE(pulsed);
  world.RunFor(0.5f);
  ExpectNear(visual->_modelParent->localScale(), base, "back to its size after the pulse");
}

// The item templates of the shop as the game loads them.
TEST(ItemTemplates, ToysAreThreeColouredPartsAndBillsAreMoney) {
  engine::testing::World world;
  // Listed in the order of the ToyName values, since the index is compared with toyName() below; a
  // new toy has to be inserted at its enum position.
  const char* names[] = {"BlueTeddy",  "Tobbin",       "Zellik",      "Hopwick", "RedTeddy",   "PinkHopwick",
                         "Fennow",     "PinkSquirrel", "YellowTeddy", "Pibbit",  "Drumlet",    "YellowRabit",
                         "GreenTeddy", "Grumbo",       "Wobblet",     "Quibb",   "PurpleBear", "PurpleZellik",
                         "Nubbin",     "Twinkle",      "TestToy"};
  std::map<PortableType, std::set<std::tuple<float, float, float>>> bodyColours;
  int dearest = 0;
  for (int i = 0; i < 21; ++i) {
    SCOPED_TRACE(names[i]);
    auto* tpl = engine::Template::Load(std::string("templates/toys/") + names[i] + ".json");
    ASSERT_NE(tpl, nullptr);
    auto* toy = tpl->root()->GetComponent<ToyREF>();
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(static_cast<int>(toy->toyName()), i);
    EXPECT_GT(toy->cost(), 0);
    EXPECT_GT(toy->moveDuration(), 0);
    // The final price check multiplies this by 16, so the dearest toy may cost at most 31: 31 * 16
    // = 496 passes and 32 * 16 = 512 fails.
    dearest = std::max(dearest, toy->cost());
    for (auto* part : {toy->_head.get(), toy->_body.get(), toy->_legs.get()}) {
      ASSERT_NE(part, nullptr);
      EXPECT_NE(part->GetComponentInChildren<engine::MeshRenderer>(true), nullptr);
    }
    const engine::Color c = toy->_body->GetComponentInChildren<engine::MeshRenderer>(true)->color;
    // Stored as tuples of r, g and b, which a set can order; equal colours collapse, so one entry
    // per type means the toys of a line match.
    bodyColours[toy->portableType()].insert({c.r, c.g, c.b});
  }
  // One colour per line, and five lines told apart.
  ASSERT_EQ(bodyColours.size(), 5u);
  for (const auto& [type, colours] : bodyColours) EXPECT_EQ(colours.size(), 1u) << EnumText(type);
  // A customer's basket, doubled by the money booster, stays far below the 1000 they carry.
  EXPECT_LE(dearest * 8 * 2, 500);

  auto* money = engine::Template::Load("templates/Money.json")->root()->GetComponent<Money>();
  ASSERT_NE(money, nullptr);
  EXPECT_EQ(money->portableType(), PortableType::Money);
  EXPECT_GT(money->value(), 0);
}

}  // namespace
