/*
 * Checks the order and lifetime of event handlers: duplicates, removal, additions during a call,
 * and entries that end with their receiver, their scoped connection or the event itself. Receiver
 * and Free log through the global calls pointer, so a test that uses them must first aim it at its
 * own vector, and resets it at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

std::vector<int>* calls = nullptr;

struct Receiver : Behaviour {
  int id = 0;
  // Packs receiver and argument into one number: 302 means that receiver 3 got 2. Free logs a
  // negated value, so the two can't be confused.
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
  // The order that remains shows which entry went: 101 before 201 means a's first one stayed. Had
  // that been removed, 201 would come first.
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
  // The lambda has no owner, so its connection has to be kept in a variable for as long as the
  // handler is needed.
  auto connection = e.AddLambda([&](int v) {
    seen.push_back(v);
    // Changes the list while Invoke is going through it. The new entry is first called by the next
    // Invoke, and the flag keeps it from being added again.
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
  // Held although it isn't used again: dropping the handle would take its handler out too, and n
  // would stay 0.
  auto kept = e.AddLambda([&] { n += 10; });
  h.Disconnect();
  e.Invoke();
  EXPECT_EQ(n, 10);
}

}  // namespace

namespace {

// A plain object a composition root would wire: no engine object, so it holds its connection.
struct PlainListener {
  int heard = 0;
  ScopedConnection connection;
  void On(int) { ++heard; }
};

TEST(ConnectionTest, DisconnectTakesOutItsOwnEntryAmongEqualOnes) {
  engine::testing::World world;
  std::vector<int> seen;
  calls = &seen;
  auto* a = world.Create()->AddComponent<Receiver>();
  a->id = 1;
  Event<int> e;
  Connection first = e.Add(a, &Receiver::On);
  e.Add(&Free);
  Connection second = e.Add(a, &Receiver::On);
  // Unlike Remove, which takes the last equal entry, this takes the very one it came from. What is
  // left is Free and then a, hence -2 before 102.
  first.Disconnect();
  EXPECT_FALSE(first.connected());
  EXPECT_TRUE(second.connected());
  e.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{-2, 102}));
  first.Disconnect();  // twice: nothing more goes
  EXPECT_EQ(e.Count(), 2);
  calls = nullptr;
}

TEST(ConnectionTest, ScopedMemberEndsWithItsOwnerAndOutlivesTheEventSafely) {
  Event<int> e;
  auto listener = std::make_unique<PlainListener>();
  listener->connection = e.Add(listener.get(), &PlainListener::On);
  e.Invoke(1);
  EXPECT_EQ(listener->heard, 1);
  listener.reset();
  EXPECT_EQ(e.Count(), 0);
  e.Invoke(2);  // would reach freed memory if the handler stayed

  auto survivor = std::make_unique<PlainListener>();
  {
    Event<int> shortLived;
    // The event is destroyed at the end of this block while the listener lives on, the reverse of
    // the case above.
    survivor->connection = shortLived.Add(survivor.get(), &PlainListener::On);
  }
  EXPECT_FALSE(survivor->connection.connected());
  survivor.reset();  // disconnecting from an event that has gone
}

TEST(ConnectionTest, LambdaWithoutOwnerLivesAsLongAsItsConnection) {
  Event<> e;
  int n = 0;
  {
    ScopedConnection held = e.AddLambda([&] { ++n; });
    e.Invoke();
    // The move hands the entry over without removing it, so the second Invoke still reaches the
    // lambda. It goes when the block ends, which leaves n at 2.
    ScopedConnection moved = std::move(held);
    e.Invoke();
  }
  e.Invoke();
  EXPECT_EQ(n, 2);
  EXPECT_TRUE(e.Empty());
}

TEST(ConnectionTest, HandlersOfDestroyedReceiversLeaveTheList) {
  engine::testing::World world;
  Event<> e;
  auto* owner = world.Create()->AddComponent<Receiver>();
  auto state = std::make_shared<int>(0);
  // The owner passed here ties the lambda's life to that component. The capture holds a second
  // reference to state, which is how the test can tell whether the lambda itself was freed.
  Connection c = e.AddLambda([state] { ++*state; }, owner);
  e.Invoke();
  EXPECT_EQ(*state, 1);
  Object::Destroy(owner->gameObject());
  world.Step();
  EXPECT_FALSE(c.connected());
  e.Invoke();
  EXPECT_EQ(*state, 1);
  // Only this test's handle is left on the captured state: the list let go of the lambda.
  EXPECT_EQ(state.use_count(), 1);
}

}  // namespace
