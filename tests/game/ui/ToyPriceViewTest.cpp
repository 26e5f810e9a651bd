/*
 * Checks the view that shows a toy's price: a new price is written to the label, the difference
 * flies off in the colour of a rise or a fall, and the holder plays its punch. The fixture builds
 * that small scene by hand; the tests call ShowToyPrice, move the world's clock and look at the
 * fly-offs still active under the label.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/ui/ToyPriceView.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

struct PriceViewFixture : ::testing::Test {
  engine::testing::World world;
  engine::Canvas* canvas = uitest::OverlayCanvas();
  ToyPriceView* view = nullptr;
  engine::Text* label = nullptr;
  engine::TweenAnimation* holder = nullptr;
  const engine::Color plus{0, 1, 0, 1};
  const engine::Color minus{1, 0, 0, 1};

  PriceViewFixture() {
    engine::RectTransform* holderRect = uitest::Element("CostHolder", canvas->transform());
    holder = holderRect->gameObject()->AddComponent<engine::TweenAnimation>();
    holder->animationType = engine::TweenAnimationType::PunchScale;
    holder->endValue = {0.2f, 0.2f, 0.2f};
    holder->duration = 0.3f;
    holder->autoPlay = false;
    label = uitest::Element("Price", holderRect)->gameObject()->AddComponent<engine::Text>();
    // A text no price can produce, so a test can tell an untouched label from one that was set to
    // 0.
    label->SetText("scene text");
    engine::RectTransform* tpl = uitest::Element("Diff", canvas->transform());
    tpl->gameObject()->SetActive(false);
    view = holderRect->gameObject()->AddComponent<ToyPriceView>();
    view->_priceText = label;
    view->_priceDifferenceTemplate = tpl->gameObject()->AddComponent<engine::Text>();
    view->_positiveDiff = plus;
    view->_negativeDiff = minus;
    view->_costHolderAnim = holder;
  }

  // Fly-offs hang under the label with the newest last, so index 1 is the younger of two.
  std::vector<engine::Text*> FlyOffs() const {
    std::vector<engine::Text*> out;
    for (engine::Transform* c : label->transform()->children())
      if (c->gameObject()->activeSelf()) out.push_back(c->GetComponent<engine::Text>());
    return out;
  }
};

TEST_F(PriceViewFixture, ARiseAndAFallFlyOffInTheirColoursAndGoAfterTheirOwnTime) {
  view->ShowToyPrice(150);
  EXPECT_EQ(label->text(), "150");
  ASSERT_EQ(FlyOffs().size(), 1u);
  EXPECT_EQ(FlyOffs()[0]->text(), "+150");
  EXPECT_EQ(FlyOffs()[0]->color(), plus);
  EXPECT_TRUE(holder->isPlaying());
  world.RunFor(0.4f);
  view->ShowToyPrice(100);
  EXPECT_EQ(label->text(), "100");
  ASSERT_EQ(FlyOffs().size(), 2u);
  EXPECT_EQ(FlyOffs()[1]->text(), "-50");
  EXPECT_EQ(FlyOffs()[1]->color(), minus);

  world.RunFor(0.45f);  // the first one's 0.8 s are over, the second's not
  ASSERT_EQ(FlyOffs().size(), 1u);
  EXPECT_EQ(FlyOffs()[0]->text(), "-50");
  // Brings the second one to 0.45 + 0.4 = 0.85 s, past its own 0.8 s.
  world.RunFor(0.4f);
  EXPECT_TRUE(FlyOffs().empty());
}

TEST_F(PriceViewFixture, TheFlyOffMovesDownAndLeftBy40And85) {
  view->ShowToyPrice(20);
  engine::Transform* t = FlyOffs()[0]->transform();
  engine::Vector3 start = t->localPosition();
  // Stops just short of the 0.8 s life: the move is almost done, but the object t points to still
  // exists.
  world.RunFor(0.78f);
  EXPECT_NEAR(t->localPosition().x, start.x - 40.0f, 1.0f);
  EXPECT_NEAR(t->localPosition().y, start.y - 85.0f, 1.0f);
}

TEST_F(PriceViewFixture, TheSamePriceChangesNothingAlsoAFirstZero) {
  // The view starts from a price of 0, so a first 0 is no change and the label keeps its scene
  // text.
  view->ShowToyPrice(0);
  EXPECT_EQ(label->text(), "scene text");
  EXPECT_TRUE(FlyOffs().empty());
  EXPECT_FALSE(holder->isPlaying());
  view->ShowToyPrice(75);
  // Outlasts the first fly-off, so that an empty list afterwards means no new one was made.
  world.RunFor(1.0f);
  view->ShowToyPrice(75);
  EXPECT_EQ(label->text(), "75");
  EXPECT_TRUE(FlyOffs().empty());
}

}  // namespace
