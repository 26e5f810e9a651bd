/*
 * Runs the real assembly worker template and checks that its work timer, progress ring and
 * animator state stay in step. StartAssembly sets the animator's flag and fills the ring over the
 * given time; at the end the flag drops and the ring empties.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/testing/World.h"
#include "game/shop/AssemblyWorker.h"

namespace {

struct WorkerFixture : ::testing::Test {
  engine::testing::World world;
  AssemblyWorker* worker = nullptr;
  engine::Animator* animator = nullptr;

  WorkerFixture() {
    engine::Template* tpl = engine::Template::Load("templates/production/AssemblyWorker.json");
    engine::GameObject* go = engine::Instantiate(tpl);
    worker = go->GetComponent<AssemblyWorker>();
    animator = go->GetComponent<engine::Animator>();
  }
  // The ring's progress, from 0 when idle towards 1 as the work nears its end.
  float fill() const { return worker->_filledImage->fillAmount(); }
};

TEST_F(WorkerFixture, AssemblyWorksTheToyForItsTimeAndFillsTheRing) {
  ASSERT_TRUE(worker && animator && worker->_filledImage);
  EXPECT_EQ(fill(), 0.0f);
  world.Step();
  EXPECT_TRUE(animator->IsInState("Idle"));

  engine::Transform* arm = worker->transform()->Find("ArmL");
  ASSERT_NE(arm, nullptr);
  // Taken while idle, as the pose against which the arm's swing is measured.
  const engine::Quaternion resting = arm->localRotation();
  worker->StartAssembly(1.0f);
  EXPECT_TRUE(animator->GetBool(AssemblyWorker::ASSEMBLY));
  world.RunFor(0.5f);
  EXPECT_TRUE(animator->IsInState("Assembly"));
  // The work clip swings the arms.
  EXPECT_GT(engine::Quaternion::Angle(resting, arm->localRotation()), 30.0f);
  EXPECT_NEAR(fill(), 0.5f, 0.05f);
  // Brings the total to 1.05 s, just past the 1 s of work.
  world.RunFor(0.55f);
  EXPECT_FALSE(animator->GetBool(AssemblyWorker::ASSEMBLY));
  EXPECT_EQ(fill(), 0.0f);
  // The flag drops with the timer, but the animator needs one more step to change state.
  world.Step();
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(WorkerFixture, ANewAssemblyBeforeTheLastEndsRestartsTheRing) {
  worker->StartAssembly(1.0f);
  world.RunFor(0.8f);
  worker->StartAssembly(1.0f);
  // This is 1.3 s after the first start but 0.5 s after the second, so a half-full ring proves
  // that progress counts from the restart.
  world.RunFor(0.5f);
  // The first timer would have ended at 1 s and stopped the work.
  EXPECT_TRUE(animator->GetBool(AssemblyWorker::ASSEMBLY));
  EXPECT_NEAR(fill(), 0.5f, 0.05f);
  world.RunFor(0.55f);
  EXPECT_FALSE(animator->GetBool(AssemblyWorker::ASSEMBLY));
}

}  // namespace
