#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

struct Priced {
  virtual ~Priced() = default;
  virtual int Price() const = 0;
};
struct Plain : Behaviour {};
struct Shelf : Behaviour, Priced {
  int Price() const override { return 5; }
};
struct CornerShelf : Shelf {
  int Price() const override { return 7; }
};

// Lookups by type remember which concrete types convert: each type must still be told apart,
// whichever was met first, through a base class, an interface on the side and a derived type.
TEST(ComponentLookupTest, LookupsByTypeTellEveryConcreteTypeApart) {
  engine::testing::World world;
  GameObject* go = world.Create("go");
  EXPECT_EQ(go->GetComponent<Priced>(), nullptr);
  auto* plain = go->AddComponent<Plain>();
  EXPECT_EQ(go->GetComponent<Priced>(), nullptr) << "a type that doesn't convert";
  auto* corner = go->AddComponent<CornerShelf>();
  auto* shelf = go->AddComponent<Shelf>();
  ASSERT_NE(go->GetComponent<Priced>(), nullptr);
  EXPECT_EQ(go->GetComponent<Priced>()->Price(), 7) << "the first that converts, seen through the interface";
  EXPECT_EQ(go->GetComponent<Shelf>(), corner);
  EXPECT_EQ(go->GetComponent<CornerShelf>(), corner);
  EXPECT_EQ(go->GetComponents<Shelf>(), (std::vector<Shelf*>{corner, shelf}));
  EXPECT_EQ(go->GetComponents<Behaviour>(), (std::vector<Behaviour*>{plain, corner, shelf}));
  std::vector<int> prices;
  for (Priced* p : go->GetComponents<Priced>()) prices.push_back(p->Price());
  EXPECT_EQ(prices, (std::vector<int>{7, 5}));
  Object::Destroy(corner);
  world.Step();
  EXPECT_EQ(go->GetComponent<Priced>()->Price(), 5);
  EXPECT_EQ(go->GetComponent<CornerShelf>(), nullptr);
}

}  // namespace
