/*
 * Plays one short clip through an AudioManager and checks which source it picks, when it makes
 * another, what it copies from the asset and how it reports an id it does not know. The fixture
 * builds a template controller, the manager, a parent for the sources and one data asset; the
 * manager tests then call Init() before their first Play(). No frame passes between the plays, so
 * they overlap. A separate test draws many random pitches from SimpleAudioData and checks their
 * range.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/World.h"
#include "game/framework/AudioManager.h"
#include "game/framework/SimpleAudioData.h"

namespace {

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    auto* tplObject = world.Create("SourceTemplate");
    auto* src = tplObject->AddComponent<engine::AudioSource>();
    src->SetPlayOnAwake(false);
    auto* ctl = tplObject->AddComponent<AudioController>();
    // The controller and its source sit on the same template object, which then serves as the
    // manager's prefab.
    ctl->source.Reset(src);
    manager = world.Create("Audio")->AddComponent<AudioManager>();
    manager->audioControllerPrefab.Reset(ctl);
    manager->sourceParent.Reset(world.Create("Sources")->transform());
    // One second of silence at 100 Hz: long enough to overlap plays within a frame.
    clip = engine::AudioClip::Create("beep", std::vector<float>(100, 0.0f), 1, 100);
    data = std::make_unique<SimpleAudioData>();
    data->audioClip.Reset(clip.get());
    data->volume = 0.5f;
    data->_pitch = 1.25f;
  }
  engine::testing::World world;
  AudioManager* manager = nullptr;
  std::unique_ptr<engine::AudioClip> clip;
  // Declared after clip, so it is destroyed first and its reference to the clip does not outlive
  // the clip.
  std::unique_ptr<SimpleAudioData> data;
};

TEST_F(AudioTest, InitMakesFiveSourcesUnderTheParent) {
  manager->Init();
  EXPECT_EQ(manager->controllerCount(), 5);
  EXPECT_EQ(manager->sourceParent->childCount(), 5);
}

TEST_F(AudioTest, SixthOverlappingPlayGrowsTheSetForGood) {
  manager->Init();
  for (int i = 0; i < 5; ++i) manager->Play(data.get());
  EXPECT_EQ(manager->controllerCount(), 5);
  int sixth = manager->Play(data.get());
  EXPECT_EQ(manager->controllerCount(), 6);
  EXPECT_TRUE(manager->GetController(sixth)->IsPlaying());
  // At pitch 1.25 the one-second clip lasts 0.8 s, so 1.5 s is enough for all six plays to finish.
  // The next play must then find a free source among the six, which also shows that the extra one
  // was kept.
  world.RunFor(1.5f);  // every clip has ended
  manager->Play(data.get());
  EXPECT_EQ(manager->controllerCount(), 6);
}

TEST_F(AudioTest, PlayReusesTheOldestFreeSourceAndAppliesTheAsset) {
  manager->Init();
  int first = manager->Play(data.get());
  int second = manager->Play(data.get());
  EXPECT_NE(first, second);
  manager->Stop(first);
  // Three sources have not played at all yet, so getting the first id back shows that the earliest
  // free source wins over unused ones.
  EXPECT_EQ(manager->Play(data.get()), first);
  engine::AudioSource* s = manager->GetController(first)->Source();
  EXPECT_EQ(s->clip(), clip.get());
  EXPECT_FLOAT_EQ(s->volume(), 0.5f);
  EXPECT_FLOAT_EQ(s->pitch(), 1.25f);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, MuteReachesSourcesMadeLater) {
  manager->Init();
  manager->SetMute(true);
  // Five plays use up the sources made by Init(); the sixth makes one after SetMute(true), and it
  // must come up muted too.
  for (int i = 0; i < 6; ++i) manager->Play(data.get());
  ASSERT_EQ(manager->controllerCount(), 6);
  for (auto* t : manager->sourceParent->children())
    EXPECT_TRUE(t->gameObject()->GetComponent<engine::AudioSource>()->mute());
}

TEST_F(AudioTest, UnknownIdsAreReportedByNumber) {
  manager->Init();
  // The unary plus turns both lambdas into plain function pointers. Without it they would have two
  // different types and the braced list could not be deduced.
  for (auto call :
       {+[](AudioManager* m) { m->Stop(-42); }, +[](AudioManager* m) { m->GetController(-42); }}) {
    try {
      call(manager);
      ADD_FAILURE() << "no error for an unknown id";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "AudioController with -42 ID is not found");
    }
  }
}

TEST(SimpleAudioDataTest, RandomPitchStaysWithinTenPercent) {
  engine::testing::World world;
  // A fixed seed gives the same 2000 draws on each run, so the tight bounds below cannot fail by
  // chance.
  engine::Random::InitState(7);
  SimpleAudioData d;
  // Both start outside the expected range on the wrong side, so the first draw replaces them.
  float lo = 2.0f, hi = 0.0f;
  for (int i = 0; i < 2000; ++i) {
    d.RandomizePitch();
    lo = std::min(lo, d.pitch());
    hi = std::max(hi, d.pitch());
  }
  EXPECT_GE(lo, 0.9f);
  EXPECT_LE(hi, 1.1f);
  // These two bounds show that the draws nearly fill the range from 0.9 to 1.1; a pitch stuck at
  // 1.0 would pass the two checks above but fail here.
  EXPECT_LT(lo, 0.91f);
  EXPECT_GT(hi, 1.09f);
}

}  // namespace
