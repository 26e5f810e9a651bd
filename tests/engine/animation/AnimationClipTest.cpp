/*
 * Plays keyed clips on a small hierarchy and compares poses with values worked out by hand, then
 * loads clips from JSON. The fixture builds the clips, a controller with bool-driven states and
 * the character; a test sets a parameter, steps the world and reads the transforms. The first step
 * enters the default state and the second takes the open transition at clip time 0, so step counts
 * include these two before the clip advances. The data tests go through Resources::Load, with the
 * data directory pointed at the world's own folder.
 */
#include "engine/animation/AnimationClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/scene/DataDirectory.h"
#include "engine/scene/Resources.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

using Mode = AnimatorConditionMode;

ClipTrack Track(std::string path, ClipProperty property, std::vector<ClipKey> keys) {
  ClipTrack t;
  t.path = std::move(path);
  t.property = property;
  t.keys = std::move(keys);
  return t;
}

// A character with a leg below its body: walking swings the leg and bobs the body.
struct ClipFixture : ::testing::Test {
  // Each step is 0.05 s, so 20 steps make one cycle of the walk.
  engine::testing::World world{0.05f};
  AnimationClip walk;
  AnimationClip open;
  AnimatorController controller;
  GameObject* character = nullptr;
  Transform* body = nullptr;
  Transform* leg = nullptr;
  Animator* animator = nullptr;

  void SetUp() override {
    // Between keys the pose runs linearly: a quarter of a second in, the leg is at 20 degrees and
    // the body at 1.1, halfway to the middle keys.
    walk.tracks = {
        Track("Body/Leg", ClipProperty::Rotation, {{0, {0, 0, 0}}, {0.5f, {40, 0, 0}}, {1, {0, 0, 0}}}),
        Track("Body", ClipProperty::Position, {{0, {0, 1, 0}}, {0.5f, {0, 1.2f, 0}}, {1, {0, 1, 0}}})};
    open.loop = false;
    open.tracks = {Track("Body", ClipProperty::Scale, {{0, {1, 1, 1}}, {0.4f, {2, 2, 2}}})};
    controller.AddParameter("IsWalk", AnimatorParameterType::Bool)
        .AddParameter("IsOpen", AnimatorParameterType::Bool)
        .AddState("Idle")
        .AddState("Walk")
        .AddState("Open")
        .AddTransition("Idle", "Walk", {{"IsWalk", Mode::If, 0}})
        .AddTransition("Walk", "Idle", {{"IsWalk", Mode::IfNot, 0}})
        .AddTransition("Idle", "Open", {{"IsOpen", Mode::If, 0}});
    // States are numbered in the order they were added: 1 is Walk, 2 is Open. Idle gets no clip.
    controller.states[1].clip = &walk;
    controller.states[2].clip = &open;
    // With no fade a transition shows the new state's pose in the same step; the cross-fade test
    // sets its own length.
    for (auto& t : controller.transitions) t.duration = 0.0f;

    character = world.Create("character");
    body = GameObject::Create("Body", character->transform())->transform();
    body->SetLocalPosition({0, 1, 0});
    leg = GameObject::Create("Leg", body)->transform();
    leg->SetLocalPosition({0.3f, -0.5f, 0});
    animator = character->AddComponent<Animator>();
    animator->SetController(&controller);
  }
  float LegAngle() const {
    // Euler angles may come back as 0 to 360; values over 180 are turned into negative ones, so
    // 350 reads as -10 and a tiny swing below zero stays near zero.
    float x = leg->localEulerAngles().x;
    return x > 180.0f ? x - 360.0f : x;
  }
};

TEST_F(ClipFixture, TheCurrentStatesClipMovesItsChildrenAndLoops) {
  world.Step();  // Idle: nothing keyed moves
  EXPECT_NEAR(LegAngle(), 0.0f, 1e-3f);
  animator->SetBool("IsWalk", true);
  world.Step();  // into Walk, at its start
  EXPECT_NEAR(LegAngle(), 0.0f, 1e-3f);
  world.Step(5);  // 0.25 s in
  EXPECT_NEAR(LegAngle(), 20.0f, 0.05f);
  EXPECT_NEAR(body->localPosition().y, 1.1f, 1e-4f);
  EXPECT_EQ(leg->localPosition(), (Vector3{0.3f, -0.5f, 0})) << "an unkeyed property is left alone";
  // 0.25 s plus 20 steps of 0.05 s is 1.25 s, which the one-second loop brings back to 0.25 s.
  world.Step(20);  // 1.25 s: the second loop
  EXPECT_NEAR(LegAngle(), 20.0f, 0.05f);

  // Back to Idle: the keyed properties return to where they were before the first play.
  animator->SetBool("IsWalk", false);
  world.Step();
  EXPECT_NEAR(LegAngle(), 0.0f, 1e-3f);
  EXPECT_NEAR(body->localPosition().y, 1.0f, 1e-5f);
}

TEST_F(ClipFixture, ATransitionCrossFadesFromThePoseOnScreen) {
  controller.transitions[1].duration = 0.2f;  // Walk -> Idle
  controller.Invalidate();
  animator->SetBool("IsWalk", true);
  world.Step(12);  // Idle, then 0.5 s into Walk: the leg at 40 degrees
  ASSERT_NEAR(LegAngle(), 40.0f, 0.05f);
  animator->SetBool("IsWalk", false);
  world.Step();
  EXPECT_NEAR(LegAngle(), 40.0f, 0.05f) << "the fade starts where the pose was";
  // Two steps are 0.1 s of the 0.2 s fade: halfway from 40 to 0. Two more finish it.
  world.Step(2);
  EXPECT_NEAR(LegAngle(), 20.0f, 0.1f);
  world.Step(2);
  EXPECT_NEAR(LegAngle(), 0.0f, 1e-3f);
}

TEST_F(ClipFixture, AClipPlayedOnceHoldsItsLastPose) {
  animator->SetBool("IsOpen", true);
  world.Step(5);  // Idle, then 0.15 s into Open
  // 0.15 of 0.4 s is 0.375 of the way from 1 to 2.
  EXPECT_NEAR(body->localScale().x, 1.375f, 1e-4f);
  world.Step(40);
  EXPECT_EQ(body->localScale(), (Vector3{2, 2, 2}));
}

TEST_F(ClipFixture, ATrackNamingNoChildIsReportedAndTheRestStillPlays) {
  walk.tracks.push_back(Track("Body/Tail", ClipProperty::Rotation, {{0, {0, 0, 0}}}));
  animator->SetBool("IsWalk", true);
  world.Step(7);  // Idle, then 0.25 s into Walk
  EXPECT_TRUE(world.logs().Contains(LogLevel::Warning, "\"Body/Tail\", which is not below it"));
  EXPECT_NEAR(LegAngle(), 20.0f, 0.05f);
}

// fields is the clip's JSON, error a piece of the log line expected for it; name becomes part of
// the test's name, so it is limited to letters, digits and underscores.
struct BadClip {
  const char* name;
  const char* fields;
  const char* error;
};

class AnimationClipDataTest : public ::testing::TestWithParam<BadClip> {};

TEST_P(AnimationClipDataTest, BadClipsFailToLoadWithTheirReason) {
  engine::testing::World world;
  DataDirectory::SetRoot(world.dataDir());
  std::filesystem::create_directories(world.dataDir() / "assets");
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // when Load reads it.
  std::ofstream(world.dataDir() / "assets/Clip.json")
      << R"({"type": "AnimationClip", "fields": )" << GetParam().fields << "}";
  EXPECT_EQ(Resources::Load<AnimationClip>("Clip"), nullptr);
  EXPECT_TRUE(world.logs().Contains(LogLevel::Error, GetParam().error)) << GetParam().error;
}

INSTANTIATE_TEST_SUITE_P(
    Clips, AnimationClipDataTest,
    ::testing::Values(
        BadClip{"NoKeys", R"({"tracks": [{"path": "Lid", "keys": []}]})",
                "tracks[0].keys: a track needs at least one key"},
        BadClip{
            "KeysOutOfOrder",
            R"({"tracks": [{"path": "Lid", "keys": [{"time": 1, "value": [0, 0, 0]}, {"time": 0.5, "value": [1, 0, 0]}]}]})",
            "tracks[0].keys[1].time: keys must be in time order"},
        BadClip{"UnknownProperty", R"({"tracks": [{"path": "Lid", "property": "Colour", "keys": []}]})",
                "Colour"}),
    [](const ::testing::TestParamInfo<BadClip>& p) { return std::string(p.param.name); });

// The example of data/README.md, loaded as the game loads it.
TEST(AnimationClipDataTest, AStateNamesItsClipByAsset) {
  engine::testing::World world{0.1f};
  DataDirectory::SetRoot(world.dataDir());
  std::filesystem::create_directories(world.dataDir() / "assets/animation");
  std::ofstream(world.dataDir() / "assets/animation/GiftBoxOpen.json") << R"({
    "type": "AnimationClip",
    "fields": {"loop": false,
               "tracks": [{"path": "Lid", "property": "Rotation",
                           "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.3, "value": [-110, 0, 0]}]}]}})";
  std::ofstream(world.dataDir() / "assets/animation/GiftBox.json") << R"({
    "type": "AnimatorController",
    "fields": {"parameters": [{"name": "IsOpen", "type": "Bool"}],
               "states": [{"name": "Closed"}, {"name": "Open", "clip": {"asset": "animation/GiftBoxOpen"}}],
               "transitions": [{"from": "Closed", "to": "Open",
                                "conditions": [{"parameter": "IsOpen", "mode": "If"}]}]}})";
  GameObject* box = world.Create("GiftBox");
  Transform* lid = GameObject::Create("Lid", box->transform())->transform();
  auto* animator = box->AddComponent<Animator>();
  animator->SetController(Resources::Load<AnimatorController>("animation/GiftBox"));
  ASSERT_NE(animator->controller(), nullptr);
  world.Step();
  animator->SetBool("IsOpen", true);
  // Six steps of 0.1 s outlast the last key at 0.3 s, and without looping the lid rests there.
  world.Step(6);
  // Several Euler triples describe one rotation, so the angle between the two rotations is
  // compared and not the numbers.
  EXPECT_LT(Quaternion::Angle(lid->localRotation(), Quaternion::Euler(-110, 0, 0)), 0.01f);
}

}  // namespace
