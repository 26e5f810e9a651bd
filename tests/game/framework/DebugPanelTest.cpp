/*
 * Checks the on-screen debug tools: when the panel shows, what its operations raise, and how the
 * frame rate and slider labels are written and refreshed. The button tests pair a DebugSystem with
 * a FrameworkFixture, whose bus carries the debug events, and collect the raised names in order.
 * The label tests set the frame time or the slider value themselves, so the expected text can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/BuildInfo.h"
#include "game/framework/DebugSliderBox.h"
#include "game/framework/DebugSystem.h"
#include "game/framework/FPSCounter.h"
#include "platform/PlayerPrefs.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace {

TEST(DebugSystemTest, PanelShowsOnlyInDebugBuildsAndInTheEditorOnlyWhenAsked) {
  struct Case {
    bool debug, editor, showInEditor, shown;
  } cases[] = {
      {false, false, false, false}, {false, false, true, false}, {false, true, true, false},
      {true, false, false, true},   {true, true, false, false},  {true, true, true, true},
  };
  // The table comes down to debug && (!editor || showInEditor). A debug build in the editor with
  // showInEditor off stays hidden, while the same build outside the editor is shown. Both build
  // flags are set before Init(), after which the visibility is read.
  for (const Case& c : cases) {
    engine::testing::World world;
    BuildInfo::isDebugBuild = c.debug;
    BuildInfo::isEditor = c.editor;
    auto* panel = world.Create("Panel")->AddComponent<DebugSystem>();
    panel->showInEditor = c.showInEditor;
    panel->Init();
    EXPECT_EQ(panel->gameObject()->activeSelf(), c.shown)
        << "debug " << c.debug << " editor " << c.editor << " showInEditor " << c.showInEditor;
  }
}

class DebugButtonsTest : public ::testing::Test {
 protected:
  DebugButtonsTest() {
    panel = world.Create("Panel")->AddComponent<DebugSystem>();
    for (const char* n :
         {"onDebugNextLevel", "onDebugPreviosLevel", "onDebugRestartLevel", "onDebugResetGame"})
      framework.bus->Subscribe(n, CallbackSystem::Handler::Lambda([this, n](CallbackArgs* a) {
                                 // n points to a string literal, so the copied pointer is still
                                 // valid when the handler runs after the loop.
                                 raised.push_back(n);
                                 EXPECT_EQ(a, nullptr);
                               }));
    auto* b = world.Create("Next")->AddComponent<engine::Button>();
    // Set before Init(), so that the button is in place when the panel starts up.
    panel->nextLevelButton.Reset(b);
    panel->Init();
  }
  // Declared before framework, whose constructor creates game objects and so needs the world to
  // exist.
  engine::testing::World world;
  FrameworkFixture framework;
  DebugSystem* panel = nullptr;
  std::vector<std::string> raised;
};

TEST_F(DebugButtonsTest, EachOperationRaisesItsEventAfterItsCallback) {
  int calls = 0;
  auto connection = panel->onPreviousLevel.AddLambda([&] {
    ++calls;
    // The one entry comes from the Next button pressed before. Had PreviousLevel() raised its
    // event first, there would be two.
    EXPECT_EQ(raised.size(), 1u);  // its own event comes after it
  });
  panel->nextLevelButton->Press();
  panel->PreviousLevel();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(raised, (std::vector<std::string>{"onDebugNextLevel", "onDebugPreviosLevel"}));
}

TEST_F(DebugButtonsTest, ResetWipesSavedProgressAndRestartKeepsIt) {
  platform::PlayerPrefs::SetInt("PlayerMoney", 500);
  panel->RestartLevel();
  // The default of -1 would show up if the key had been wiped.
  EXPECT_EQ(platform::PlayerPrefs::GetInt("PlayerMoney", -1), 500);
  panel->ResetGame();
  EXPECT_FALSE(platform::PlayerPrefs::HasKey("PlayerMoney"));
  EXPECT_EQ(raised, (std::vector<std::string>{"onDebugRestartLevel", "onDebugResetGame"}));
}

TEST(FPSCounterTest, RateOfTheLastFrame) {
  struct Case {
    float frame;
    const char* text;
  } cases[] = {{0.0167f, "FPS: 60"},      {0.04f, "FPS: 25"}, {0.1f, "FPS: 10"},
               {1.0f / 30.0f, "FPS: 30"}, {0.4f, "FPS: 2"},  // 2.5 goes to the even neighbour
               {0.0f, "FPS: --"}};
  // The text is the rounded inverse of the frame time: 1 / 0.0167 is about 59.9 and gives 60. A
  // frame time of zero has no rate and gives dashes instead of a division by zero.
  for (const Case& c : cases) EXPECT_EQ(FPSCounter::Format(c.frame), c.text) << c.frame;
}

TEST(FPSCounterTest, LabelUpdatesOnItsInterval) {
  // Frames of 0.04 s make the first label 1 / 0.04 = 25.
  engine::testing::World world(0.04f);
  auto* go = world.Create("Fps");
  auto* label = go->AddComponent<engine::Text>();
  go->AddComponent<FPSCounter>()->updateTime = 0.5f;
  world.Step();
  EXPECT_EQ(label->text(), "FPS: 25");
  world.SetFrameTime(0.1f);
  // Two frames of 0.1 s use up 0.2 s of the 0.5 s interval. The four that follow bring it to 0.6
  // s, so the label must have changed by then.
  world.Step(2);
  EXPECT_EQ(label->text(), "FPS: 25");  // still waiting out the interval
  world.Step(4);
  EXPECT_EQ(label->text(), "FPS: 10");
}

TEST(DebugSliderBoxTest, ShowsTheValueNowAndOnEveryChange) {
  engine::testing::World world;
  auto* slider = world.Create("Slider")->AddComponent<engine::Slider>();
  // Set before the box exists, so the first text has to come from the box's own start-up and not
  // from a change event.
  slider->SetValue(0.5f);
  auto* box = world.Create("Box")->AddComponent<DebugSliderBox>();
  box->slider.Reset(slider);
  box->valueText.Reset(world.Create("Value")->AddComponent<engine::Text>());
  world.Step();
  EXPECT_EQ(box->valueText->text(), "0.5");
  // No step follows, so the label must change inside SetValue() itself.
  slider->SetValue(1.0f);
  EXPECT_EQ(box->valueText->text(), "1");
  // The float nearest to a third needs eight digits to be read back unchanged, so a label cut to
  // fewer decimals would fail.
  slider->SetValue(1.0f / 3.0f);
  EXPECT_EQ(box->valueText->text(), "0.33333334");
}

}  // namespace
