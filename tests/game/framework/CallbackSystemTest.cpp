/*
 * Drives a CallbackSystem through subscribing, raising and unsubscribing, and checks the order of
 * the calls, the handling of unknown or repeated names and what happens when a handler throws or
 * its object is gone. The fixture declares two events on a bus, and handlers made by Record()
 * append to the shared list seen, which the tests compare with the expected sequence. Names must
 * be in events before InitEvents() is called, since that call makes them known to the bus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "game/framework/CallbackSystem.h"
#include "game/framework/IntCallbackArgs.h"

using engine::LogLevel;

namespace {

class CallbackSystemTest : public ::testing::Test {
 protected:
  CallbackSystemTest() {
    bus = world.Create("bus")->AddComponent<CallbackSystem>();
    bus->events = {EventWithCallback("onInput"), EventWithCallback("ShowZone")};
    bus->InitEvents();
  }
  // Makes a handler that logs its tag, followed by the integer when the argument is an
  // IntCallbackArgs. A raise without an argument passes null, for which dynamic_cast also gives
  // null, so the entry is the bare tag: "a:18" with an argument of 18, "a" without one.
  CallbackSystem::Handler Record(const std::string& tag) {
    return CallbackSystem::Handler::Lambda([this, tag](CallbackArgs* a) {
      auto* i = dynamic_cast<IntCallbackArgs*>(a);
      seen.push_back(tag + (i ? ":" + std::to_string(i->IntValue) : ""));
    });
  }
  engine::testing::World world;
  CallbackSystem* bus = nullptr;
  std::vector<std::string> seen;
};

TEST_F(CallbackSystemTest, HandlersRunInSubscriptionOrderWithTheArgument) {
  // Kept in variables because Unsubscribe must be given the same handler that was subscribed; a
  // second Record("a") would be a separate one.
  auto a = Record("a"), b = Record("b");
  bus->Subscribe("ShowZone", a);
  bus->Subscribe("ShowZone", b);
  IntCallbackArgs args(18);
  bus->Raise("ShowZone", &args);
  EXPECT_EQ(seen, (std::vector<std::string>{"a:18", "b:18"}));
  bus->Unsubscribe("ShowZone", a);
  bus->Raise("ShowZone");
  EXPECT_EQ(seen, (std::vector<std::string>{"a:18", "b:18", "b"}));
  EXPECT_TRUE(world.logs().entries().empty());
}

TEST_F(CallbackSystemTest, AHandlerSubscribedTwiceRunsTwiceAndUnsubscribingTakesTheLatestCopy) {
  auto a = Record("a"), b = Record("b");
  bus->Subscribe("onInput", a);
  bus->Subscribe("onInput", b);
  bus->Subscribe("onInput", a);
  bus->Raise("onInput");
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "a"}));
  seen.clear();
  // The list is a, b, a. Taking out the last copy leaves a, b, while taking out the first would
  // leave b, a, so the order tells the two apart.
  bus->Unsubscribe("onInput", a);
  bus->Raise("onInput");
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
  seen.clear();
  bus->Unsubscribe("onInput", a);
  bus->Unsubscribe("onInput", a);  // not subscribed any more: nothing changes
  bus->Unsubscribe("onInput", b);
  bus->Raise("onInput");  // the name stays known with no handler
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(bus->HasEvent("onInput"));
}

TEST_F(CallbackSystemTest, UndeclaredNames) {
  // Raising and unsubscribing fail, even with automatic adding on.
  struct Case {
    const char* what;
    std::function<void()> call;
  } cases[] = {
      {"raise", [&] { bus->Raise("onSwipeUp"); }},
      {"unsubscribe", [&] { bus->Unsubscribe("onSwipeUp", Record("x")); }},
  };
  // ADD_FAILURE is reached only if the call returns normally, so a missing exception fails the
  // test as surely as a wrong message does.
  for (auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.what << " of an undeclared name did not fail";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Event (onSwipeUp) not found") << c.what;
    }
  }
  // The failed calls must not leave the name behind, or the subscription below would find it and
  // log no warning.
  EXPECT_FALSE(bus->HasEvent("onSwipeUp"));

  // Subscribing adds it with the warning, and the handler then runs.
  bus->Subscribe("onSwipeUp", Record("late"));
  EXPECT_EQ(
      world.logs().Count(LogLevel::Warning,
                         "You trying to subscribe action on onSwipeUp event, but it is not found in event "
                         "dictionary. Event with this name will be added automatically"),
      1);
  bus->Raise("onSwipeUp");
  EXPECT_EQ(seen, (std::vector<std::string>{"late"}));

  // The subscription above relied on automatic adding, which the test had not switched on itself.
  // With it off, an unknown name is an error for Subscribe as well.
  bus->automaticallyAddEvents = false;
  EXPECT_THROW(bus->Subscribe("onSwipeDown", Record("y")), std::runtime_error);
}

TEST_F(CallbackSystemTest, DeclaredNameWithoutHandlersAndDuplicateDeclarations) {
  bus->Raise("onInput");  // nothing happens, nothing logged
  EXPECT_TRUE(world.logs().entries().empty());

  // The repeated name is accepted into the list and is rejected only when InitEvents() goes
  // through it.
  bus->events.push_back(EventWithCallback("onInput"));
  EXPECT_THROW(bus->InitEvents(), std::runtime_error);

  // Replacing the list and calling InitEvents() again recovers from the failed call above.
  // RemoveEventAt(0) must then take "a" out of both the lookup and the list.
  bus->events = {EventWithCallback("a"), EventWithCallback("b")};
  bus->InitEvents();
  bus->RemoveEventAt(0);
  EXPECT_FALSE(bus->HasEvent("a"));
  EXPECT_EQ(bus->events.size(), 1u);
}

TEST_F(CallbackSystemTest, AThrowingHandlerStopsTheRestAndHandlersOfDestroyedObjectsAreDropped) {
  // Counts its calls, so that a method bound to a component can be followed, unlike the free
  // lambdas from Record().
  struct Listener : engine::Behaviour {
    int calls = 0;
    void On(CallbackArgs*) { ++calls; }
  };
  auto* gone = world.Create("gone")->AddComponent<Listener>();
  auto* stays = world.Create("stays")->AddComponent<Listener>();
  bus->Subscribe("onInput", CallbackSystem::Handler(gone, &Listener::On));
  bus->Subscribe("onInput", CallbackSystem::Handler(stays, &Listener::On));
  // The step lets the destruction take effect before the raise. The handler bound to the destroyed
  // listener must then be gone from the count, leaving 1 of the 2 subscriptions.
  engine::Object::Destroy(gone->gameObject());
  world.Step();
  bus->Raise("onInput");
  EXPECT_EQ(stays->calls, 1);
  EXPECT_EQ(bus->HandlerCount("onInput"), 1);

  bus->Subscribe("onInput",
                 CallbackSystem::Handler::Lambda([](CallbackArgs*) { throw std::runtime_error("h"); }));
  bus->Subscribe("onInput", CallbackSystem::Handler(stays, &Listener::On));
  // The exception reaches the caller of Raise(). The counter stood at 1, so a full pass would make
  // it 3 and a pass cut off at the thrower makes it 2.
  EXPECT_THROW(bus->Raise("onInput"), std::runtime_error);
  EXPECT_EQ(stays->calls, 2);  // the first subscription ran, the one after the thrower did not
}

}  // namespace
