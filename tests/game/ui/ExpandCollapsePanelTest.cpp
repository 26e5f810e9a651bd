// The expand-collapse panel and its image switcher.
#include "game/ui/ExpandCollapsePanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/testing/World.h"
#include "game/ui/ECPImageSwitcher.h"

namespace {

// Builds a panel with a fading content group and records its start and finish events, so tests can
// compare timing and order. Nothing moves until a test activates the holder.
class ExpandCollapsePanelTest : public ::testing::Test {
 protected:
  // The panel is built inactive so that its first animation starts when the test says.
  ExpandCollapsePanel* Make(PanelState start, float duration = 0.5f) {
    holder = world.Create("Panel");
    holder->SetActive(false);
    // The rectangle replaces the plain transform first, because the content is parented to it and
    // the panel resizes it.
    auto* rect = holder->ReplaceTransform<engine::RectTransform>();
    auto* content = engine::GameObject::Create("Content", rect);
    content->ReplaceTransform<engine::RectTransform>();
    group = content->AddComponent<engine::CanvasGroup>();
    panel = holder->AddComponent<ExpandCollapsePanel>();
    panel->targetTransform.Reset(rect);
    panel->contentCanvasGroup.Reset(group);
    panel->startCondition = start;
    panel->expandedSize = {600, 800};
    panel->collapsedSize = {600, 120};
    // One duration serves all four phases, so a full switch takes twice as long: one part for the
    // size and one for the fade.
    panel->showSizeDuration = panel->hideSizeDuration = duration;
    panel->showFadeDuration = panel->hideFadeDuration = duration;
    panel->SwitchStarted.AddLambda([this](PanelState s) { started.push_back(s); }, panel);
    panel->SwitchFinished.AddLambda([this](PanelState s) { finished.push_back(s); }, panel);
    return panel;
  }
  engine::Vector2 size() const { return panel->targetTransform->sizeDelta(); }

  engine::testing::World world;
  engine::GameObject* holder = nullptr;
  ExpandCollapsePanel* panel = nullptr;
  engine::CanvasGroup* group = nullptr;
  // What the panel reported, in order. The first animation adds to the finished list only.
  std::vector<PanelState> started, finished;
};

TEST_F(ExpandCollapsePanelTest, StartingCollapsedShrinksFromTheExpandedSizeWithoutAStartEvent) {
  Make(PanelState::Collapsed);
  holder->SetActive(true);
  EXPECT_EQ(panel->state, PanelState::Switching);
  panel->Toggle();  // ignored while the first animation runs
  // Collapsing fades for 0.5 s and then shrinks for 0.5 s. The checks fall at 0.25 s, in the
  // middle of the fade, at 0.75 s, in the middle of the shrink with the content already off, and
  // at 1.1 s, when both are over.
  world.RunFor(0.25f);
  EXPECT_GT(group->alpha(), 0.0f) << "the content fades first";
  EXPECT_LT(group->alpha(), 1.0f);
  EXPECT_TRUE(group->gameObject()->activeSelf());
  world.RunFor(0.5f);
  EXPECT_FALSE(group->gameObject()->activeSelf());
  EXPECT_GT(size().y, 120.0f);
  EXPECT_LT(size().y, 800.0f);
  world.RunFor(0.35f);
  EXPECT_EQ(size(), (engine::Vector2{600, 120}));
  EXPECT_EQ(panel->state, PanelState::Collapsed);
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(finished, std::vector<PanelState>{PanelState::Collapsed});
}

TEST_F(ExpandCollapsePanelTest, ToggleExpandsGrowsThenShowsTheContentAndIgnoresToggles) {
  // Zero durations bring the panel to its collapsed state within two frames; the real durations
  // are set afterwards, for the toggle under test.
  Make(PanelState::Collapsed, 0.0f);
  holder->SetActive(true);
  world.Step(2);
  ASSERT_EQ(panel->state, PanelState::Collapsed);
  // The first collapse has reported its finish, which must not mix with the events of the toggle.
  // The started list needs no clearing, as that collapse raised no start.
  finished.clear();
  panel->showSizeDuration = 0.4f;
  panel->showFadeDuration = 0.2f;
  panel->Toggle();
  EXPECT_EQ(started, std::vector<PanelState>{PanelState::Expanded});
  panel->Toggle();
  EXPECT_EQ(started.size(), 1u);
  // Expanding grows for 0.4 s and then fades in for 0.2 s. At 0.2 s the size is halfway, at 0.45 s
  // it is complete with the fade just begun, and at 0.7 s all is done.
  world.RunFor(0.2f);
  EXPECT_FALSE(group->gameObject()->activeSelf()) << "the content waits for the size";
  EXPECT_GT(size().y, 120.0f);
  world.RunFor(0.25f);
  EXPECT_EQ(size(), (engine::Vector2{600, 800}));
  EXPECT_TRUE(group->gameObject()->activeSelf());
  EXPECT_LT(group->alpha(), 1.0f);
  world.RunFor(0.25f);
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_EQ(panel->state, PanelState::Expanded);
  EXPECT_EQ(finished, std::vector<PanelState>{PanelState::Expanded});

  panel->Toggle();
  EXPECT_EQ(started.back(), PanelState::Collapsed);
}

TEST_F(ExpandCollapsePanelTest, DurationsOfZeroFinishEveryStepAtOnceInOrder) {
  Make(PanelState::Expanded, 0.0f);
  // The content starts hidden and transparent, so finding it visible later proves that the panel
  // did it and not the initial set-up.
  group->SetAlpha(0.0f);
  group->gameObject()->SetActive(false);
  holder->SetActive(true);
  world.Step(2);
  EXPECT_EQ(panel->state, PanelState::Expanded);
  EXPECT_EQ(size(), (engine::Vector2{600, 800}));
  EXPECT_TRUE(group->gameObject()->activeSelf());
  EXPECT_EQ(group->alpha(), 1.0f);
  panel->Toggle();
  world.Step(2);
  EXPECT_EQ(panel->state, PanelState::Collapsed);
  EXPECT_EQ(size(), (engine::Vector2{600, 120}));
  EXPECT_FALSE(group->gameObject()->activeSelf());
  // Even with no time to animate, each switch reports its finish once and in order.
  EXPECT_EQ(finished, (std::vector<PanelState>{PanelState::Expanded, PanelState::Collapsed}));
}

TEST_F(ExpandCollapsePanelTest, TheSwitcherShowsTheSpriteOfTheStateThePanelGoesTo) {
  Make(PanelState::Expanded, 0.0f);
  holder->SetActive(true);
  engine::Sprite up("up", 1, 1, {255, 255, 255, 255});
  engine::Sprite down("down", 1, 1, {0, 0, 0, 255});
  auto* arrow = world.Create("Arrow");
  arrow->ReplaceTransform<engine::RectTransform>();
  auto* image = arrow->AddComponent<engine::Image>();
  auto* switcher = arrow->AddComponent<ECPImageSwitcher>();
  switcher->ecp.Reset(panel);
  switcher->imageToSwap.Reset(image);
  switcher->collapsedSprite.Reset(&down);
  switcher->expandedSprite.Reset(&up);
  // Gives the panel's first animation time to finish, since a toggle during it would be ignored,
  // and lets the new switcher start.
  world.Step(2);
  panel->Toggle();
  // Checked before any frame runs: the picture follows the start of the switch and shows where the
  // panel is going, not where it is.
  EXPECT_EQ(image->sprite(), &down);
  world.Step(2);
  panel->Toggle();
  EXPECT_EQ(image->sprite(), &up);
}

}  // namespace
