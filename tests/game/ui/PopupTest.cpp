#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/BasePopup.h"
#include "game/ui/PopupRegistry.h"
#include "tests/engine/ui/UiTestSupport.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Two popups waiting off-screen on a 1080 x 1920 screen rectangle: the toy chooser below it,
// the upgrades window to its right, as the shop places them.
struct PopupScene {
  PopupScene() {
    screen = engine::GameObject::Create("Screen")->ReplaceTransform<engine::RectTransform>();
    screen->SetSizeDelta({1080, 1920});
    chooser = Make("Chooser", PopupZoneType::ConstructorZone, {0, -1920});
    upgrades = Make("Upgrades", PopupZoneType::UpgradeZone, {1080, 0});
  }
  BasePopup* Make(const char* name, PopupZoneType type, Vector2 home) {
    auto* rt = engine::GameObject::Create(name, screen)->ReplaceTransform<engine::RectTransform>();
    rt->SetSizeDelta({1080, 1920});
    rt->SetAnchoredPosition(home);
    auto* popup = rt->gameObject()->AddComponent<BasePopup>();
    popup->_popupType = type;
    popup->InitPopup();
    popup->AddOpenedListener(engine::Event<>::Handler::Lambda([this, popup] { opened.push_back(popup); }));
    popup->AddClosedListener(engine::Event<>::Handler::Lambda([this, popup] { closed.push_back(popup); }));
    return popup;
  }
  static Vector2 At(BasePopup* p) {
    return static_cast<engine::RectTransform*>(p->transform())->anchoredPosition();
  }

  engine::RectTransform* screen = nullptr;
  BasePopup* chooser = nullptr;
  BasePopup* upgrades = nullptr;
  std::vector<BasePopup*> opened, closed;
};

TEST(PopupTest, OpeningSlidesIntoTheMiddleInHalfASecondAndClosingSlidesBackHome) {
  engine::testing::World world;
  PopupScene s;
  EXPECT_EQ(s.chooser->homePosition(), (Vector3{0, -1920, 0}));
  s.chooser->OpenPopup();
  ASSERT_EQ(s.opened.size(), 1u) << "raised as the slide starts";
  world.Step(15);
  const Vector2 halfway = PopupScene::At(s.chooser);
  EXPECT_GT(halfway.y, -1920.0f * 0.5f) << "out-quad covers most of the way in the first half";
  EXPECT_LT(halfway.y, 0.0f);
  world.Step(16);
  EXPECT_NEAR(PopupScene::At(s.chooser).y, 0.0f, 1e-3f);

  // Upgrades opened by type while the chooser is open: both stay open until each is closed.
  PopupRegistry registry;
  registry.RegisterPopup(s.chooser);
  registry.RegisterPopup(s.upgrades);
  registry.OpenPopupByType(PopupZoneType::UpgradeZone);
  world.Step(31);
  EXPECT_NEAR(PopupScene::At(s.upgrades).x, 0.0f, 1e-3f);
  EXPECT_NEAR(PopupScene::At(s.chooser).y, 0.0f, 1e-3f);

  s.chooser->ClosePopup();
  world.Step(31);
  EXPECT_NEAR(PopupScene::At(s.chooser).y, -1920.0f, 1e-3f);
  EXPECT_NEAR(PopupScene::At(s.upgrades).x, 0.0f, 1e-3f);
  EXPECT_EQ(s.closed, (std::vector<BasePopup*>{s.chooser}));
}

// Scene data places a popup by its anchored position; its home is there even when the popup is
// set up before any layout pass, as the UI root does at start.
TEST(PopupTest, APopupFromSceneDataSlidesBackToItsHome) {
  engine::testing::World world;
  engine::Canvas* canvas = uitest::OverlayCanvas();
  auto* popup =
      engine::Instantiate(engine::Template::Load("templates/ui/ToyChooser.json"), canvas->transform())
          ->GetComponent<BasePopup>();
  popup->InitPopup();
  EXPECT_EQ(popup->homePosition(), (Vector3{0, -1920, 0}));
  popup->OpenPopup();
  world.RunFor(0.6f);
  EXPECT_NEAR(PopupScene::At(popup).y, 0.0f, 1e-3f);
  popup->ClosePopup();
  world.RunFor(0.6f);
  EXPECT_NEAR(PopupScene::At(popup).y, -1920.0f, 1e-3f);
}

TEST(PopupTest, TheLastCallDecidesWhereAPopupComesToRest) {
  engine::testing::World world;
  PopupScene s;
  s.upgrades->OpenPopup();
  world.Step(6);
  s.upgrades->ClosePopup();
  world.Step(60);
  EXPECT_NEAR(PopupScene::At(s.upgrades).x, 1080.0f, 1e-3f);

  // Closing a popup that was never opened still reports the close.
  s.chooser->ClosePopup();
  world.Step(31);
  EXPECT_NEAR(PopupScene::At(s.chooser).y, -1920.0f, 1e-3f);
  EXPECT_EQ(s.closed.size(), 2u);
}

TEST(PopupTest, TheRegistryOpensTheFirstPopupOfATypeOnceAndRefusesATypeItLacks) {
  engine::testing::World world;
  PopupScene s;
  PopupRegistry registry;
  registry.RegisterPopup(s.chooser);
  registry.RegisterPopup(s.chooser);
  registry.OpenPopupByType(PopupZoneType::ConstructorZone);
  EXPECT_EQ(s.opened, (std::vector<BasePopup*>{s.chooser}));
  try {
    registry.OpenPopupByType(PopupZoneType::UpgradeZone);
    FAIL() << "an unregistered type must fail";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "No popup of type UpgradeZone is registered");
  }
  // A registered popup whose object is gone is no match either.
  registry.RegisterPopup(s.upgrades);
  engine::Object::Destroy(s.upgrades->gameObject());
  world.Step();
  EXPECT_THROW(registry.OpenPopupByType(PopupZoneType::UpgradeZone), std::runtime_error);
}

}  // namespace
