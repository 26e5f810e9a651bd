#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// A 600 x 500 list in the middle of the screen (x 240..840, y 710..1210) with six 200 high
// toy buttons, 10 apart, under a 10 padding at the top.
struct ToyList {
  engine::testing::World world;
  Canvas* canvas = uitest::OverlayCanvas();
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<Button*> toys;
  std::vector<int> clicks = std::vector<int>(6, 0);
  InputDriver input;

  ToyList() {
    RectTransform* view = uitest::Element("list", canvas->transform(), uitest::At(0, 0, 600, 500));
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    uitest::Placement top;
    top.anchorMin = {0, 1};
    top.anchorMax = {1, 1};
    top.pivot = {0.5f, 1};
    top.sizeDelta = {0, 0};
    content = uitest::Element("content", view, top);
    auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->padding.top = 10;
    layout->spacing = 10;
    content->gameObject()->AddComponent<ContentSizeFitter>();
    for (int i = 0; i < 6; ++i) {
      RectTransform* b = uitest::Element("toy" + std::to_string(i), content, uitest::At(0, 0, 50, 200));
      b->gameObject()->AddComponent<Image>();
      auto* button = b->gameObject()->AddComponent<Button>();
      button->onClick.AddLambda([this, i] { ++clicks[static_cast<std::size_t>(i)]; }, button);
      toys.push_back(button);
    }
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->inertia = false;
    Canvas::ForceUpdateCanvases();
  }

  Rect ScreenRect(int i) const {
    return toys[static_cast<std::size_t>(i)]->GetComponent<Image>()->screenRect();
  }
};

TEST(ScrollListTest, ItemsStackFromTheTopAndCloseGapsOfHiddenOnes) {
  ToyList l;
  EXPECT_EQ(l.content->rect().height, 10 + 6 * 200 + 5 * 10);
  EXPECT_EQ(l.ScreenRect(0), (Rect{240, 1000, 600, 200}));
  EXPECT_EQ(l.ScreenRect(1), (Rect{240, 790, 600, 200}));
  l.toys[0]->gameObject()->SetActive(false);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(l.ScreenRect(1), (Rect{240, 1000, 600, 200}));
  EXPECT_EQ(l.content->rect().height, 10 + 5 * 200 + 4 * 10);
}

TEST(ScrollListTest, DraggingScrollsWithoutClickingAndStopsAtTheEnds) {
  ToyList l;
  EXPECT_FLOAT_EQ(l.scroll->verticalNormalizedPosition(), 1.0f);
  l.input.Drag({540, 1100}, {540, 1400});  // press on the first toy, pull the list up by 300
  EXPECT_EQ(l.clicks[0], 0);
  EXPECT_EQ(l.content->anchoredPosition().y, 300.0f);
  EXPECT_EQ(l.ScreenRect(1), (Rect{240, 1090, 600, 200}));

  // A far pull stops with the last toy's bottom at the list's bottom.
  l.input.Drag({540, 800}, {540, 3000}, 3);
  float range = l.content->rect().height - 500;
  EXPECT_FLOAT_EQ(l.content->anchoredPosition().y, range);
  EXPECT_FLOAT_EQ(l.scroll->verticalNormalizedPosition(), 0.0f);
  l.input.Drag({540, 1000}, {540, -3000}, 3);
  EXPECT_FLOAT_EQ(l.content->anchoredPosition().y, 0.0f);

  // A tap still clicks, and only where the toy shows inside the list.
  l.input.Tap({540, 1100});
  EXPECT_EQ(l.clicks[0], 1);
  l.input.Tap({540, 720});  // toy 2's top part is inside the list
  EXPECT_EQ(l.clicks[2], 1);
  l.input.Tap({540, 600});  // toy 2's lower part is clipped away
  EXPECT_EQ(l.clicks[2], 1);
}

TEST(ScrollListTest, TheListGlidesOnAfterAFlick) {
  ToyList l;
  l.scroll->inertia = true;
  l.input.Press({540, 1100});
  for (int i = 1; i <= 4; ++i) {
    l.input.Move({540, 1100 + 40.0f * static_cast<float>(i)});
    l.world.Step();
  }
  l.input.Release();
  float atRelease = l.content->anchoredPosition().y;
  l.world.Step(10);
  float later = l.content->anchoredPosition().y;
  EXPECT_GT(later, atRelease);
  l.world.Step(600);
  EXPECT_FLOAT_EQ(l.scroll->velocity().y, 0.0f);
  EXPECT_LE(l.content->anchoredPosition().y, l.content->rect().height - 500 + 1e-3f);
}

// A finger that lands on a gliding list catches it, as on a phone: the list stops and the toy
// under the finger is not bought.
TEST(ScrollListTest, AFingerCatchingAGlidingListStopsItWithoutClicking) {
  ToyList l;
  l.scroll->inertia = true;
  l.input.Press({540, 1100});
  for (int i = 1; i <= 4; ++i) {
    l.input.Move({540, 1100 + 40.0f * static_cast<float>(i)});
    l.world.Step();
  }
  l.input.Release();
  l.world.Step(2);
  ASSERT_GT(l.scroll->velocity().y, 0.0f);
  l.input.Tap({540, 1000});
  EXPECT_EQ(l.scroll->velocity(), Vector2{});
  EXPECT_EQ(l.clicks, (std::vector<int>(6, 0)));
  const float held = l.content->anchoredPosition().y;
  l.world.Step(10);
  EXPECT_EQ(l.content->anchoredPosition().y, held);
  l.input.Tap({540, 1000});  // the list is still now: this one buys
  EXPECT_EQ(std::count(l.clicks.begin(), l.clicks.end(), 1), 1);
}

// A 500 x 120 row in the middle of the screen (x 290..790, y 900..1020), 10 padding all round,
// 20 between its 100 x 60 items.
TEST(LayoutGroupTest, ARowLinesUpFromTheLeftAndItsFitterFollowsTheWidth) {
  engine::testing::World world;
  Canvas* canvas = uitest::OverlayCanvas();
  RectTransform* row = uitest::Element("row", canvas->transform(), uitest::At(0, 0, 500, 120));
  auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  layout->padding = {10, 10, 10, 10};
  layout->spacing = 20;
  layout->childAlignment = TextAnchor::MiddleLeft;
  layout->childControlHeight = false;
  std::vector<Image*> items;
  for (int i = 0; i < 3; ++i) {
    RectTransform* item = uitest::Element("item" + std::to_string(i), row, uitest::At(0, 0, 100, 60));
    items.push_back(item->gameObject()->AddComponent<Image>());
  }
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(items[0]->screenRect(), (Rect{300, 930, 100, 60}));
  EXPECT_EQ(items[1]->screenRect(), (Rect{420, 930, 100, 60}));
  EXPECT_EQ(items[2]->screenRect(), (Rect{540, 930, 100, 60}));

  // Hidden items leave no gap; stretched items fill the inner height.
  items[1]->gameObject()->SetActive(false);
  layout->childControlHeight = true;
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(items[2]->screenRect(), (Rect{420, 910, 100, 100}));
  EXPECT_EQ(layout->preferredWidth(), 10 + 100 + 20 + 100 + 10);

  auto* fitter = row->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = FitMode::PreferredSize;
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(row->rect().width, 240.0f);
  EXPECT_EQ(row->rect().height, 120.0f) << "a row's fitter leaves the height alone";
}

}  // namespace
