/*
 * Checks that impulses sent through the static haptics calls reach whichever implementation is
 * current: the recorder that a new World provides, which stamps them with the frame, or a desktop
 * one that passes them to its rumble hook.
 */
#include "platform/Haptics.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/World.h"
#include "platform/DesktopHaptics.h"
#include "platform/RecordingHaptics.h"

namespace {

using platform::HapticImpulse;
using platform::Haptics;
using platform::RecordingHaptics;

TEST(Haptics, TestsStartWithAFreshRecorderThatKeepsKindAndFrame) {
  {
    engine::testing::World world;
    Haptics::Light();
    // Leaves a non-recording implementation behind, so the null check below fails if it outlives
    // this world.
    Haptics::SetCurrent(std::make_unique<platform::DesktopHaptics>());
  }
  engine::testing::World world;
  RecordingHaptics* rec = RecordingHaptics::Active();
  ASSERT_NE(rec, nullptr);
  EXPECT_TRUE(rec->impulses().empty());

  world.Step(2);
  Haptics::Light();
  Haptics::Medium();
  world.Step();
  Haptics::Current().Impulse(HapticImpulse::Light);
  ASSERT_EQ(rec->impulses().size(), 3u);
  EXPECT_EQ(rec->Count(HapticImpulse::Light), 2);
  EXPECT_EQ(rec->Count(HapticImpulse::Medium), 1);
  // No Step lies between these two calls, so they share a frame.
  EXPECT_EQ(rec->impulses()[0].frame, rec->impulses()[1].frame);
  EXPECT_EQ(rec->impulses()[2].frame, rec->impulses()[1].frame + 1);
}

TEST(Haptics, TheDesktopImplementationDrivesTheRumbleHookAndLogsNothing) {
  engine::testing::World world;
  auto desktop = std::make_unique<platform::DesktopHaptics>();
  // Taken before the move, because SetRumble is still needed after ownership has gone to Haptics.
  auto* raw = desktop.get();
  Haptics::SetCurrent(std::move(desktop));
  EXPECT_EQ(RecordingHaptics::Active(), nullptr);
  Haptics::Light();  // no rumble yet: nothing happens

  std::vector<HapticImpulse> rumbled;
  raw->SetRumble([&](HapticImpulse i) { rumbled.push_back(i); });
  Haptics::Medium();
  Haptics::Light();
  EXPECT_EQ(rumbled, (std::vector<HapticImpulse>{HapticImpulse::Medium, HapticImpulse::Light}));
  EXPECT_TRUE(world.logs().entries().empty());
}

}  // namespace
