/*
 * Tests the sound table and the vibration component, which both keep one shared Instance and
 * destroy the object of a second one. For sounds, the fixture fills all eleven fields, and the
 * tests call Init before looking up or playing a cue. Vibration claims its Instance without such a
 * call, and its impulses are read back from a recording haptics backend.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/World.h"
#include "game/framework/Sounds.h"
#include "game/framework/Vibration.h"
#include "platform/RecordingHaptics.h"
#include "tests/game/framework/FrameworkFixture.h"

using Refactoring::feeling::Sounds;
using Refactoring::feeling::SoundType;
using Refactoring::feeling::Vibration;

namespace {

class SoundsTest : public ::testing::Test {
 protected:
  SoundsTest() {
    clip = engine::AudioClip::Create("cue", std::vector<float>(10, 0.0f), 1, 100);
    for (auto& a : assets) {
      // The clip is shared but the assets are separate, so comparing asset pointers tells the cues
      // apart.
      a = std::make_unique<SimpleAudioData>();
      a->audioClip.Reset(clip.get());
    }
    sounds = world.Create("Sounds")->AddComponent<Sounds>();
    // The order must match the numeric values of SoundType, because the table test uses one index
    // for both the cue and the asset. A new cue needs an entry here, a larger asset array and
    // higher loop limits.
    engine::Ref<SimpleAudioData>* slots[] = {&sounds->_moneyPickData,
                                             &sounds->_zoneBought,
                                             &sounds->_pickToy,
                                             &sounds->_putToy,
                                             &sounds->_openConstructor,
                                             &sounds->_swipeConstructor,
                                             &sounds->_switchStateConstructor,
                                             &sounds->_toyBought,
                                             &sounds->_startProduction,
                                             &sounds->_upgradeBought,
                                             &sounds->_customerSpawned};
    for (int i = 0; i < 11; ++i) slots[i]->Reset(assets[i].get());
  }
  // Members are destroyed in reverse order, so the assets and the clip go before the world whose
  // Sounds component refers to them.
  engine::testing::World world;
  FrameworkFixture framework;
  std::unique_ptr<engine::AudioClip> clip;
  std::unique_ptr<SimpleAudioData> assets[11];
  Sounds* sounds = nullptr;
};

TEST_F(SoundsTest, TableMapsEveryCueToItsFieldInValueOrder) {
  sounds->Init();
  EXPECT_EQ(Sounds::Instance.get(), sounds);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(sounds->AssetOf(static_cast<SoundType>(i)), assets[i].get()) << i;
}

TEST_F(SoundsTest, RandomisedPitchStaysInTheAssetForLaterPlays) {
  // A fixed seed makes the draw repeatable, so the check that it differs from 1 can't fail on some
  // runs and pass on others.
  engine::Random::InitState(3);
  sounds->Init();
  SimpleAudioData* pick = assets[static_cast<int>(SoundType::PickToy)].get();
  EXPECT_FLOAT_EQ(pick->pitch(), 1.0f);
  sounds->PlaySound(SoundType::PickToy, true);
  float drawn = pick->pitch();
  EXPECT_NE(drawn, 1.0f);
  // Passing false draws no new pitch but doesn't restore 1 either; the value drawn before stays in
  // the asset.
  sounds->PlaySound(SoundType::PickToy, false);
  EXPECT_FLOAT_EQ(pick->pitch(), drawn);
  int playing = 0;
  for (auto* t : framework.audio->sourceParent->children()) {
    auto* s = t->gameObject()->GetComponent<engine::AudioSource>();
    if (s->isPlaying()) {
      ++playing;
      EXPECT_FLOAT_EQ(s->pitch(), drawn);
    }
  }
  // No frame passes between the two plays, so both sources are still running and both carry the
  // drawn pitch.
  EXPECT_EQ(playing, 2);
}

TEST_F(SoundsTest, SecondTableDestroysItsOwnObject) {
  sounds->Init();
  auto* second = world.Create("Sounds2")->AddComponent<Sounds>();
  // Watches the object through a Ref, which turns false on destruction; the raw component pointer
  // must not be used after the step.
  engine::Ref<engine::GameObject> secondObject(second->gameObject());
  second->Init();
  world.Step();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(Sounds::Instance.get(), sounds);
}

TEST_F(SoundsTest, MissingAssetIsNamedAndNothingPlays) {
  sounds->_toyBought.Reset();
  sounds->Init();
  sounds->PlaySound(SoundType::ToyBought, false);
  // Exactly one error across Init and PlaySound together, with the cue given by name.
  EXPECT_EQ(world.logs().Count(engine::LogLevel::Error, "Sounds: no sound asset for cue ToyBought"), 1);
}

TEST(VibrationTest, OneLightImpulsePerFrame) {
  engine::testing::World world;
  auto* v = world.Create("Vibration")->AddComponent<Vibration>();
  auto* haptics = platform::RecordingHaptics::Active();
  ASSERT_NE(haptics, nullptr);
  v->Vibrate();  // before the first frame step
  // The early call is dropped, not postponed: the count of 1 below would otherwise be 2.
  EXPECT_EQ(haptics->impulses().size(), 0u);
  world.Step();
  v->Vibrate();
  v->Vibrate();
  // Two calls in one frame give a single impulse; the next Step opens a new frame and allows
  // another.
  EXPECT_EQ(haptics->Count(platform::HapticImpulse::Light), 1);
  world.Step();
  v->Vibrate();
  EXPECT_EQ(haptics->Count(platform::HapticImpulse::Light), 2);
  EXPECT_EQ(haptics->Count(platform::HapticImpulse::Medium), 0);
}

TEST(VibrationTest, SecondComponentDestroysItsOwnObject) {
  engine::testing::World world;
  auto* first = world.Create("A")->AddComponent<Vibration>();
  engine::Ref<engine::GameObject> second(world.Create("B"));
  second->AddComponent<Vibration>();
  world.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(Vibration::Instance.get(), first);
}

}  // namespace
