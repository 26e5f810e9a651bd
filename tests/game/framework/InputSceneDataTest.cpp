/*
 * Checks that input components can be found by name in the type registry and that their settings
 * arrive from JSON through the field reader. Layer masks come as an object holding a value, enums
 * as names. The settings are read on freshly added components with no world step, so they must be
 * visible straight after the read.
 */
#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/DataError.h"
#include "engine/scene/JsonFieldReader.h"
#include "engine/testing/World.h"
#include "game/framework/InputManager.h"
#include "game/framework/VariableJoystick.h"

namespace {

TEST(InputSceneDataTest, TheScenesCanNameEveryComponent) {
  for (const char* name :
       {"InputManager", "WorldUIRayReceiver", "Joystick", "FloatingJoystick", "DynamicJoystick",
        "VariableJoystick", "JoystickInputManager", "CamerasHandler", "LayerTrigger"}) {
    EXPECT_NE(engine::TypeRegistry::Find(name), nullptr) << name;
  }
}

TEST(InputSceneDataTest, SettingsReadFromTheSceneData) {
  engine::testing::World world;
  auto* input = world.Create("Input")->AddComponent<InputManager>();
  engine::JsonFieldReader().ReadInto(
      engine::Json::parse(R"({"worldUILayer": {"value": 256}, "swipeThreshold": 20, "swipeTime": 0.3})"),
      *input);
  EXPECT_EQ(input->worldUILayer.value, 256);
  EXPECT_EQ(input->swipeThreshold, 20.0f);
  EXPECT_EQ(input->swipeTime, 0.3f);

  auto* stick = world.Create("Stick")->AddComponent<VariableJoystick>();
  engine::JsonFieldReader().ReadInto(engine::Json::parse(R"({"joystickType": "Dynamic", "snapX": true})"),
                                     *stick);
  EXPECT_EQ(stick->joystickType(), JoystickType::Dynamic);
  EXPECT_TRUE(stick->snapX());
  // The stick already holds Dynamic from the read above, so a name outside the enum has to raise
  // DataError instead of passing unnoticed.
  EXPECT_THROW(
      engine::JsonFieldReader().ReadInto(engine::Json::parse(R"({"joystickType": "Sliding"})"), *stick),
      engine::DataError);
}

}  // namespace
