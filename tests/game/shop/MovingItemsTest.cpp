/*
 * Tests the service that flies an item to a target over several frames and then runs a callback.
 * MoveItem registers one flight per item, stepping the world advances it, and completion puts the
 * item on the target and reports. The tests cover the three motion types, targets that move, and
 * the ways a flight can end: arrival, replacement, destruction of the item, a silent stop and an
 * unknown type. The fixture's done list records which callbacks ran and in what order.
 */
#include "game/shop/MovingItems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "tests/game/shop/ShopFixture.h"

namespace {

class MovingItemsTest : public ::testing::Test {
 protected:
  MovingItemsTest() {
    target = world.Create("Target")->transform();
    target->SetPosition({4, 1, 0});
    target->SetEulerAngles({0, 90, 0});
  }
  // Copies the text into the callback, which runs in a later frame when the caller's string is
  // gone.
  std::function<void()> Note(const std::string& what) {
    return [this, what] { done.push_back(what); };
  }
  engine::testing::World world;
  ShopFixture shop{world};
  engine::Transform* target = nullptr;
  std::vector<std::string> done;
};

TEST_F(MovingItemsTest, EveryMotionArrivesOnTheTargetAndRunsItsCallbackOnce) {
  for (MotionType type : {MotionType::BasedOnAnimationCurve, MotionType::Magnet, MotionType::QuadLerp}) {
    SCOPED_TRACE(static_cast<int>(type));
    done.clear();
    ToyREF* toy = shop.Toy();
    shop.flights->MoveItem(toy, target, 0.3f, Note("arrived"), type);
    EXPECT_TRUE(shop.flights->IsFlying(toy));
    world.RunFor(1.0f);
    EXPECT_EQ(done, (std::vector<std::string>{"arrived"}));
    EXPECT_LT(engine::Vector3::Distance(toy->transform()->position(), target->position()), 0.05f);
    EXPECT_EQ(shop.flights->FlightCount(), 0);
  }
}

TEST_F(MovingItemsTest, CurveFlightTakesItsDurationAndSnapsOneFrameLater) {
  world.SetFrameTime(0.1f);
  ToyREF* toy = shop.Toy();
  shop.flights->MoveItem(toy, target, 0.3f, Note("arrived"), MotionType::BasedOnAnimationCurve);
  // Two frames of 0.1 s out of 0.3 s give 2/3 of the path: x = 4 * 2/3, about 2.667. The third
  // frame places the toy on the target, and the fourth finishes the flight.
  world.Step(2);
  // The straight curve: two thirds of the way after 0.2 s.
  EXPECT_NEAR(toy->transform()->position().x, 4.0f * 2 / 3, 1e-3);
  world.Step();  // elapsed reaches the duration: on the target, not yet done
  EXPECT_TRUE(done.empty());
  world.Step();
  EXPECT_EQ(done.size(), 1u);
  EXPECT_NEAR(toy->transform()->eulerAngles().y, 90.0f, 1e-2);
}

TEST_F(MovingItemsTest, AnItemUnderItsSlotFliesTheSameWayAsALooseOne) {
  // Holders turned and scaled: a slot on a holder that is itself under another one.
  for (engine::Vector3 scale : {engine::Vector3{2, 2, 2}, engine::Vector3{1, 2, 0.5f}}) {
    SCOPED_TRACE(scale.y);
    auto* holder = world.Create("Holder")->transform();
    holder->SetPosition({3, 1, 2});
    holder->SetEulerAngles({0, 40, 0});
    // The second scale is uneven, which together with the slot's 30 degree turn would skew a path
    // worked out in local space.
    holder->SetLocalScale(scale);
    auto* slot = world.Create("Slot")->transform();
    slot->SetParent(holder, false);
    slot->SetLocalPosition({0, 0.5f, 0});
    slot->SetLocalEulerAngles({0, 30, 0});
    ToyREF* loose = shop.Toy(PortableType::RedToy, 8, {-2, 0, -1});
    ToyREF* held = shop.Toy(PortableType::RedToy, 8, {-2, 0, -1});
    // The true keeps the world pose while reparenting, so both toys start from the same point.
    held->transform()->SetParent(slot, true);
    shop.flights->MoveItem(loose, slot, 0.5f, nullptr, MotionType::BasedOnAnimationCurve);
    shop.flights->MoveItem(held, slot, 0.5f, nullptr, MotionType::BasedOnAnimationCurve);
    for (int i = 0; i < 12; ++i) {
      world.Step();
      EXPECT_LT(engine::Vector3::Distance(loose->transform()->position(), held->transform()->position()),
                1e-3f);
      // Facing is compared as direction vectors, so different Euler angles for one rotation don't
      // count as a difference.
      const engine::Vector3 a = loose->transform()->rotation() * engine::Vector3::forward();
      const engine::Vector3 b = held->transform()->rotation() * engine::Vector3::forward();
      EXPECT_LT(engine::Vector3::Distance(a, b), 1e-3f);
    }
  }
}

// Wherever the holder has moved or turned to (or stayed), the item is the curve's share of the
// way from where it started to the slot as the slot stands this frame, loose or under the slot.
TEST_F(MovingItemsTest, AFlightFollowsAHolderThatMovesAndTurns) {
  using engine::Vector3;
  world.SetFrameTime(0.1f);
  auto* holder = world.Create("Holder")->transform();
  holder->SetPosition({3, 0, 2});
  auto* slot = world.Create("Slot")->transform();
  slot->SetParent(holder, false);
  slot->SetLocalPosition({0, 0.5f, 0});
  const Vector3 start{-2, 0, -1};
  ToyREF* loose = shop.Toy(PortableType::RedToy, 8, start);
  ToyREF* held = shop.Toy(PortableType::RedToy, 8, start);
  for (ToyREF* toy : {loose, held}) toy->transform()->SetEulerAngles({0, 10, 0});
  held->transform()->SetParent(slot, true);
  for (ToyREF* toy : {loose, held})
    shop.flights->MoveItem(toy, slot, 1.0f, nullptr, MotionType::BasedOnAnimationCurve);
  const Vector3 startEuler{0, 10, 0};
  // Nine frames of 0.1 s stay short of the 1.0 s flight, so the toys are checked in the air.
  for (int frame = 1; frame <= 9; ++frame) {
    SCOPED_TRACE(frame);
    // Still on every third frame; tipped forward from the fifth on.
    if (frame % 3 != 0) {
      holder->SetPosition(holder->position() + Vector3{0.5f, 0, 0.25f});
      holder->SetEulerAngles({frame >= 5 ? 15.0f : 0.0f, 20.0f * static_cast<float>(frame), 0});
    }
    world.Step();
    // In frame 1 the slot is at (3.5, 0.5, 2.25) and a is 0.1, so the toys belong at (-1.45, 0.05,
    // -0.675), with a yaw of 10 + (20 - 10) * 0.1 = 11 degrees.
    const float a = 0.1f * static_cast<float>(frame);
    const Vector3 expected = start + (slot->position() - start) * a;
    const engine::Quaternion turned =
        engine::Quaternion::Euler(startEuler + (slot->eulerAngles() - startEuler) * a);
    for (ToyREF* toy : {loose, held}) {
      EXPECT_LT(Vector3::Distance(toy->transform()->position(), expected), 1e-3f);
      EXPECT_LT(engine::Quaternion::Angle(toy->transform()->rotation(), turned), 0.1f);
    }
  }
}

TEST_F(MovingItemsTest, ZeroDurationCompletesOnTheFirstFrameBeforeMoving) {
  ToyREF* toy = shop.Toy();
  engine::Vector3 seen{-1, -1, -1};
  shop.flights->MoveItem(
      toy, target, 0, [&] { seen = toy->transform()->position(); }, MotionType::BasedOnAnimationCurve);
  world.Step();
  // The callback sees the starting point, and the item is on the target by the end of the same
  // frame. The start value of -1 in seen shows that the callback really ran.
  EXPECT_EQ(seen, (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(toy->transform()->position(), target->position());
}

TEST_F(MovingItemsTest, ASecondFlightReplacesTheFirstWhoseCallbackNeverRuns) {
  ToyREF* toy = shop.Toy();
  auto* other = world.Create("Other")->transform();
  other->SetPosition({-3, 0, 0});
  shop.flights->MoveItem(toy, target, 0.2f, Note("first"), MotionType::BasedOnAnimationCurve);
  world.Step();
  shop.flights->MoveItem(toy, other, 0.2f, Note("second"), MotionType::BasedOnAnimationCurve);
  // Still one flight: the new one takes the old one's place, so the toy isn't pulled towards two
  // targets.
  EXPECT_EQ(shop.flights->FlightCount(), 1);
  world.RunFor(0.5f);
  EXPECT_EQ(done, (std::vector<std::string>{"second"}));
  EXPECT_EQ(toy->transform()->position(), other->position());
}

TEST_F(MovingItemsTest, DestroyedItemCompletesWithoutSnappingAndStopIsSilent) {
  ToyREF* gone = shop.Toy();
  ToyREF* stopped = shop.Toy();
  shop.flights->MoveItem(gone, target, 1, Note("gone"), MotionType::BasedOnAnimationCurve);
  shop.flights->MoveItem(stopped, target, 1, Note("stopped"), MotionType::BasedOnAnimationCurve);
  world.Step();
  // Destroyed between frames, so the next step finds its flight without an item; the callback
  // still runs, while the stopped flight ends without one.
  engine::Object::DestroyImmediate(gone->gameObject());
  shop.flights->StopFlight(stopped);
  world.Step(2);
  EXPECT_EQ(done, (std::vector<std::string>{"gone"}));
  EXPECT_EQ(shop.flights->FlightCount(), 0);
}

TEST_F(MovingItemsTest, ArcIsTimedByGameTimeAndShrinksTheItemEveryFrame) {
  ToyREF* toy = shop.Toy();
  int frames = 0;
  // The asked duration is ignored by the arc.
  shop.flights->MoveItem(
      toy, target, 30, [&] { frames = engine::Time::frameCount; }, MotionType::QuadLerp);
  const int start = engine::Time::frameCount;
  world.RunFor(2);
  ASSERT_GT(frames, 0);
  const int stepped = frames - start;
  EXPECT_LE(stepped * world.frameTime(), 0.75f);
  // The scale is divided by 1.01 in each frame: ten frames would leave about 0.905.
  EXPECT_NEAR(toy->transform()->localScale().x, std::pow(1.01f, -stepped), 1e-4);
}

TEST_F(MovingItemsTest, UnknownMotionLogsAndLeavesTheItemWhereItIs) {
  ToyREF* toy = shop.Toy();
  shop.flights->MoveItem(toy, target, 0.2f, Note("first"), MotionType::Magnet);
  // The unknown type cancels the flight already under way and starts none, so neither callback
  // runs and the toy keeps its place.
  shop.flights->MoveItem(toy, target, 0.2f, Note("bad"), static_cast<MotionType>(9));
  EXPECT_EQ(world.logs().Count(engine::LogLevel::Error, "No matching motion type"), 1);
  EXPECT_EQ(shop.flights->FlightCount(), 0);
  world.Step(10);
  EXPECT_EQ(toy->transform()->position(), (engine::Vector3{0, 0, 0}));
  EXPECT_TRUE(done.empty());
}

TEST_F(MovingItemsTest, ACallbackMayStartTheNextFlight) {
  ToyREF* toy = shop.Toy();
  auto* home = world.Create("Home")->transform();
  shop.flights->MoveItem(
      toy, target, 0.1f,
      [&] {
        done.push_back("out");
        // Starts a flight for the same item from inside its own completion, so the finished flight
        // has to be cleared without removing the new one.
        shop.flights->MoveItem(toy, home, 0.1f, Note("back"), MotionType::BasedOnAnimationCurve);
      },
      MotionType::BasedOnAnimationCurve);
  world.RunFor(0.6f);
  EXPECT_EQ(done, (std::vector<std::string>{"out", "back"}));
  EXPECT_EQ(toy->transform()->position(), home->position());
}

}  // namespace
