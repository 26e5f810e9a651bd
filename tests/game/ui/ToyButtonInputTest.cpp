/*
 * Plays presses, holds and drags on a small scrolling list and checks which of three things comes
 * of them: a tap on a toy, a click on its buy button or a scroll. Each case builds its own list,
 * so counters and scroll position start at zero. A gesture goes through the input driver, the list
 * counts the resulting events per toy, and the test compares these counts with the distance the
 * content moved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ui/ToyButtonMover.h"
#include "game/ui/ToyBuyButton.h"
#include "tests/engine/ui/UiTestSupport.h"

using engine::Vector2;

namespace {

// The chooser's list in miniature: a 600 x 500 scroll view in the middle of the 1080 x 1920
// screen holding six 200 high toy areas; each has its buy button on its right half. The
// first toy area spans x 240..840, y 1000..1200 (screen), its buy button is centred at
// (690, 1100).
struct ToyList {
  engine::testing::World world;
  engine::Canvas* canvas = uitest::OverlayCanvas();
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  std::vector<ToyButtonMover*> movers;
  std::vector<ToyBuyButton*> buys;
  std::vector<int> taps = std::vector<int>(6, 0);
  std::vector<int> clicks = std::vector<int>(6, 0);
  engine::InputDriver input;
  // Keeps the listeners connected for as long as the list lives. They capture this, so a list must
  // stay where it was built.
  std::vector<engine::ScopedConnection> listening;

  // On the left half of the first toy, clear of its buy button, which covers x 590 to 790.
  static constexpr Vector2 kToy{400, 1100};
  static constexpr Vector2 kBuy{690, 1100};

  ToyList() {
    engine::RectTransform* view = uitest::Element("list", canvas->transform(), uitest::At(0, 0, 600, 500));
    view->gameObject()->AddComponent<engine::Image>();
    view->gameObject()->AddComponent<engine::RectMask2D>();
    // The content hangs from the top edge of the view and stretches to its width, so its anchored
    // y is 0 at rest and equals the distance scrolled.
    uitest::Placement top;
    top.anchorMin = {0, 1};
    top.anchorMax = {1, 1};
    top.pivot = {0.5f, 1};
    top.sizeDelta = {0, 0};
    content = uitest::Element("content", view, top);
    // The view's top edge is at 960 + 250 = 1210; the padding of 10 puts the first toy's top at
    // 1200.
    content->gameObject()->AddComponent<engine::VerticalLayoutGroup>()->padding.top = 10;
    content->gameObject()->AddComponent<engine::ContentSizeFitter>();
    for (std::size_t i = 0; i < 6; ++i) {
      // The width of 50 doesn't last: the layout group stretches each toy to the full 600 of the
      // list.
      engine::RectTransform* toy =
          uitest::Element("toy" + std::to_string(i), content, uitest::At(0, 0, 50, 200));
      toy->gameObject()->AddComponent<engine::Image>();
      auto* mover = toy->gameObject()->AddComponent<ToyButtonMover>();
      listening.push_back(mover->tapped.AddLambda([this, i] { ++taps[i]; }));
      movers.push_back(mover);
      // An offset of 150 from the toy's centre at 540 puts the button's centre at 690.
      engine::RectTransform* buy =
          uitest::Element("buy" + std::to_string(i), toy, uitest::At(150, 0, 200, 100));
      buy->gameObject()->AddComponent<engine::Image>();
      auto* button = buy->gameObject()->AddComponent<ToyBuyButton>();
      listening.push_back(button->onClick.AddLambda([this, i] { ++clicks[i]; }));
      buys.push_back(button);
    }
    scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    // Without inertia the content stops where the finger lets go, so the tests can compare
    // positions exactly.
    scroll->inertia = false;
    engine::Canvas::ForceUpdateCanvases();
  }

  // Press, hold for some game time, move in small steps and release.
  void Gesture(Vector2 from, Vector2 offset, float hold = 0.0f) {
    input.Press(from);
    if (hold > 0.0f) world.RunFor(hold);
    // Four equal steps make the pointer pass through points on the way, as a finger does, rather
    // than jump: an offset of 150 moves 37.5 at a time.
    for (int s = 1; s <= 4; ++s) input.Move(from + offset * (static_cast<float>(s) / 4.0f));
    input.Release();
    world.Step();
  }
};

TEST(ToyButtonInputTest, OnlyAReleaseWithin35PixelsOfThePressIsATap) {
  struct Case {
    Vector2 offset;
    int taps;
  };
  // Sideways moves: the list scrolls vertically only, so these leave the toy in place.
  for (const Case& c : {Case{{0, 0}, 1}, Case{{34, 0}, 1}, Case{{-20, 20}, 1}, Case{{35, 0}, 0},
                        Case{{40, 0}, 0}, Case{{0, -40}, 0}}) {
    // The limit is on the straight distance and excludes 35 itself: (-20, 20) is about 28.3 away
    // and taps, (35, 0) doesn't.
    ToyList l;
    l.Gesture(ToyList::kToy, c.offset);
    EXPECT_EQ(l.taps[0], c.taps) << "release offset " << c.offset.x << ", " << c.offset.y;
    EXPECT_EQ(l.clicks[0], 0);
  }
}

TEST(ToyButtonInputTest, DraggingAToyScrollsTheListAndSelectsNothing) {
  ToyList l;
  l.Gesture(ToyList::kToy, {0, 150});
  EXPECT_EQ(l.content->anchoredPosition().y, 150.0f);
  EXPECT_EQ(l.taps, (std::vector<int>(6, 0)));
  // A short wobble still scrolls a little and still counts as the tap it was meant to be.
  l.Gesture({400, 1000}, {0, 30});
  // The first drag moved the second toy from 800..1000 up to 950..1150, so the press at y 1000
  // lands on it and the tap counts for index 1. The scroll adds up to 150 + 30 = 180.
  EXPECT_EQ(l.content->anchoredPosition().y, 180.0f);
  EXPECT_EQ(l.taps, (std::vector<int>{0, 1, 0, 0, 0, 0}));
}

TEST(ToyButtonInputTest, AHeldBuyButtonClicksOnceMoreOnlyWhenReleasedOverIt) {
  struct Case {
    const char* what;
    float hold;
    Vector2 offset;
    int clicks;
    float scrolled;
  };
  // Both clicks of a long hold come at the release: dragging off after 0.5 s gives none at all,
  // not one. Moving 200 to the left ends at x 490, outside the button, while a wobble of 5 stays
  // on it. In the scroll case the drag belongs to the list, so the button gets nothing.
  for (const Case& c : {
           Case{"quick tap", 0.1f, {0, 0}, 1, 0},
           Case{"held 0.5 s", 0.5f, {0, 0}, 2, 0},
           Case{"held 0.5 s with a small wobble", 0.5f, {5, 0}, 2, 0},
           Case{"held, then dragged off sideways", 0.5f, {-200, 0}, 0, 0},
           Case{"held, then scrolled", 0.5f, {0, 120}, 0, 120},
       }) {
    ToyList l;
    l.Gesture(ToyList::kBuy, c.offset, c.hold);
    EXPECT_EQ(l.clicks[0], c.clicks) << c.what;
    EXPECT_EQ(l.content->anchoredPosition().y, c.scrolled) << c.what;
    EXPECT_EQ(l.taps[0], 0) << c.what;
    // However the gesture ends, the button must forget it, or the next press would start with old
    // hold time.
    EXPECT_FALSE(l.buys[0]->pressed) << c.what;
    EXPECT_EQ(l.buys[0]->heldTime, 0.0f) << c.what;
  }
}

TEST(ToyButtonInputTest, TheHoldClickThatHidesTheButtonLeavesTheReleaseClickOnNothing) {
  ToyList l;
  // Hides the button during the first of the two clicks that a 0.5 s hold gives, as a purchase
  // might; the second must then find no active button, so the count stays at 1.
  l.listening.push_back(l.buys[0]->onClick.AddLambda([&] { l.buys[0]->gameObject()->SetActive(false); }));
  l.Gesture(ToyList::kBuy, {}, 0.5f);
  EXPECT_EQ(l.clicks[0], 1);
}

}  // namespace
