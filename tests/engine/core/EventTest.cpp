#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

std::vector<int>* calls = nullptr;

struct Receiver : Behaviour {
  int id = 0;
  void On(int v) { calls->push_back(id * 100 + v); }
};

void Free(int v) {
  calls->push_back(-v);
}

TEST(EventTest, OrderDuplicatesAndRemoveTakesLastOccurrence) {
  engine::testing::World world;
  std::vector<int> seen;
  calls = &seen;
  auto* a = world.Create()->AddComponent<Receiver>();
  auto* b = world.Create()->AddComponent<Receiver>();
  a->id = 1;
  b->id = 2;
  Event<int> e;
  e.Add(a, &Receiver::On);
  e.Add(&Free);
  e.Add(b, &Receiver::On);
  e.Add(a, &Receiver::On);
  e.Invoke(5);
  EXPECT_EQ(seen, (std::vector<int>{105, -5, 205, 105}));

  seen.clear();
  e.Remove(a, &Receiver::On);  // the last one
  e.Remove(&Free);
  e.Invoke(1);
  EXPECT_EQ(seen, (std::vector<int>{101, 201}));
  e.Remove(&Free);  // not there: no change
  EXPECT_EQ(e.Count(), 2);
  calls = nullptr;
}

TEST(EventTest, HandlersAddedDuringInvokeWaitAndDestroyedReceiversAreSkipped) {
  engine::testing::World world;
  std::vector<int> seen;
  calls = &seen;
  Event<int> e;
  auto* r = world.Create()->AddComponent<Receiver>();
  r->id = 3;
  bool added = false;
  e.AddLambda([&](int v) {
    seen.push_back(v);
    if (!added) e.Add(r, &Receiver::On);
    added = true;
  });
  e.Invoke(1);
  EXPECT_EQ(seen, (std::vector<int>{1}));
  seen.clear();
  e.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{2, 302}));

  seen.clear();
  Object::Destroy(r->gameObject());
  world.Step();
  e.Invoke(4);
  EXPECT_EQ(seen, (std::vector<int>{4}));
  calls = nullptr;
}

TEST(EventTest, LambdaIsRemovedByItsHandle) {
  Event<> e;
  int n = 0;
  auto h = e.AddLambda([&] { ++n; });
  e.AddLambda([&] { n += 10; });
  e.Remove(h);
  e.Invoke();
  EXPECT_EQ(n, 10);
}

}  // namespace
