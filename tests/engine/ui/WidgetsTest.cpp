/*
 * Checks the UI widgets through their public state: fill rectangles of images, slider values and
 * events, the combined effect of nested canvas groups, canvas draw order, and lookup of widget
 * types by name. Tests that build UI first construct a World, then a canvas, then elements under
 * it, and read back rectangles, colours or recorded events. Expected positions rest on a 1080 x
 * 1920 screen, whose middle is (540, 960). Where layout or cached state is read,
 * Canvas::ForceUpdateCanvases runs first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// Makes a child cover its parent exactly: the anchors sit on opposite corners and a zero sizeDelta
// adds nothing to their span. The default centred pivot and zero position leave it without an
// offset.
uitest::Placement Stretch() {
  uitest::Placement p;
  p.anchorMin = {0, 0};
  p.anchorMax = {1, 1};
  p.sizeDelta = {0, 0};
  return p;
}

TEST(ImageTest, HalfFilledBarsShowHalfTheirRectangle) {
  engine::testing::World world;
  Canvas* canvas = uitest::OverlayCanvas();
  Image* bar = uitest::Element("bar", canvas->transform(), uitest::At(0, 0, 400, 40))
                   ->gameObject()
                   ->AddComponent<Image>();
  bar->SetType(ImageType::Filled);
  struct Case {
    FillMethod method;
    int origin;
    Rect shown;
  };
  // Rectangles are local to the centred pivot, so the 400 x 40 bar runs from (-200, -20) to (200,
  // 20). Origin 0 fills from the left or bottom and origin 1 from the right or top; half of the
  // width from the right therefore starts at x 0.
  for (Case c : {Case{FillMethod::Horizontal, 0, {-200, -20, 200, 40}},
                 Case{FillMethod::Horizontal, 1, {0, -20, 200, 40}},
                 Case{FillMethod::Vertical, 0, {-200, -20, 400, 20}},
                 Case{FillMethod::Vertical, 1, {-200, 0, 400, 20}}}) {
    bar->SetFillMethod(c.method);
    bar->SetFillOrigin(c.origin);
    bar->SetFillAmount(0.5f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
    EXPECT_EQ(bar->filledLocalRect(), c.shown);
  }
  // Amounts outside 0..1 are clamped when set, so the getter returns the limit and not the number
  // passed in.
  bar->SetFillAmount(1.7f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
  bar->SetFillAmount(-2.0f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);
}

// Slider with a recorder for its change events. The world is declared first because members are
// initialised in order: it must exist before the canvas initialiser runs, and it is destroyed
// last. The listener captures this, so a fixture must stay where it was constructed.
struct SliderFixture {
  engine::testing::World world;
  Canvas* canvas = uitest::OverlayCanvas();
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  std::vector<float> seen;

  SliderFixture() {
    // A bar 1000 wide across the middle of the screen, from x 40 to 1040.
    RectTransform* bar = uitest::Element("slider", canvas->transform(), uitest::At(0, 0, 1000, 60));
    bar->gameObject()->AddComponent<Image>();
    // Area and fill both stretch, so a fraction of the fill area is the same fraction of the bar.
    RectTransform* area = uitest::Element("fill area", bar, Stretch());
    fill = uitest::Element("fill", area, Stretch());
    fill->gameObject()->AddComponent<Image>();
    slider = bar->gameObject()->AddComponent<Slider>();
    slider->SetFillRect(fill);
    // Subscribed at the end of the set-up, so seen holds just the changes a test makes.
    slider->onValueChanged.AddLambda([this](float v) { seen.push_back(v); }, slider);
  }
};

TEST(SliderTest, ValueChangedFiresOncePerRealChange) {
  SliderFixture f;
  f.slider->SetValue(0.25f);
  f.slider->SetValue(0.25f);  // no change, no event
  f.slider->SetValue(3.0f);   // clamped to 1
  f.slider->SetValue(1.0f);   // already 1
  // Moves the value from 1 to 0.5 without an entry in seen. The fill must still follow, which the
  // anchor checks below confirm.
  f.slider->SetValueWithoutNotify(0.5f);
  EXPECT_EQ(f.seen, (std::vector<float>{0.25f, 1.0f}));
  EXPECT_FLOAT_EQ(f.slider->value(), 0.5f);
  // The fill spans the filled part of the bar.
  EXPECT_EQ(f.fill->anchorMax().x, 0.5f);
  EXPECT_EQ(f.fill->anchorMin().x, 0.0f);
}

TEST(SliderTest, PressAndDragSetTheValueUnderTheFinger) {
  SliderFixture f;
  InputDriver input;
  // The bar starts at x 40 and is 1000 wide, so x 340 gives (340 - 40) / 1000 = 0.3. The press
  // alone sets the value; no movement is needed.
  input.Press({40 + 300, 960});
  ASSERT_EQ(f.seen.size(), 1u);
  EXPECT_NEAR(f.seen.back(), 0.3f, 1e-4f);
  input.Move({40 + 800, 960});
  input.Move({40 + 800, 990});  // straight up: the value stays, no event
  input.Move({2000, 960});      // beyond the end: clamped to 1
  input.Release();
  ASSERT_EQ(f.seen.size(), 3u);
  EXPECT_NEAR(f.seen[1], 0.8f, 1e-4f);
  EXPECT_FLOAT_EQ(f.seen[2], 1.0f);

  f.slider->SetInteractable(false);
  // Would set 0.1 on an interactable slider; here the event count must stay at 3.
  input.Tap({40 + 100, 960});
  EXPECT_EQ(f.seen.size(), 3u);
}

TEST(CanvasGroupTest, NestedGroupsCombineUpToOneThatIgnoresItsParents) {
  engine::testing::World world;
  Canvas* canvas = uitest::OverlayCanvas();
  RectTransform* outer = uitest::Element("outer", canvas->transform());
  RectTransform* inner = uitest::Element("inner", outer);
  Image* image = uitest::Element("image", inner)->gameObject()->AddComponent<Image>();
  image->SetColor({1, 0.5f, 0.25f, 0.8f});
  auto* outerGroup = outer->gameObject()->AddComponent<CanvasGroup>();
  auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
  outerGroup->SetAlpha(0.5f);
  innerGroup->SetAlpha(0.5f);
  // The image's own alpha is multiplied by both groups: 0.8 x 0.5 x 0.5 = 0.2.
  EXPECT_FLOAT_EQ(image->drawColor().a, 0.8f * 0.25f);
  EXPECT_FLOAT_EQ(image->drawColor().g, 0.5f);  // alpha only

  outerGroup->SetInteractable(false);
  // The inner group still allows input, but one blocking group further up is enough to refuse it.
  EXPECT_FALSE(CanvasGroup::GroupInteractable(image->transform()));
  // From here the walk up the parents ends at the inner group, so the outer alpha and its block
  // both drop out: 0.8 x 0.5 = 0.4.
  innerGroup->SetIgnoreParentGroups(true);
  EXPECT_TRUE(CanvasGroup::GroupInteractable(image->transform()));
  EXPECT_FLOAT_EQ(image->drawColor().a, 0.8f * 0.5f);
  // A disabled group counts for nothing.
  innerGroup->SetEnabled(false);
  // The alpha is 0.4 again, but now it comes from the outer group, as both use 0.5. The
  // interactable check is what tells the two situations apart.
  EXPECT_FLOAT_EQ(image->drawColor().a, 0.8f * 0.5f);
  EXPECT_FALSE(CanvasGroup::GroupInteractable(image->transform()));
}

TEST(CanvasTest, GraphicsComeInDrawOrderWithTheirScreenRectangles) {
  engine::testing::World world;
  Canvas* canvas = uitest::OverlayCanvas();
  RectTransform* panel = uitest::Element("panel", canvas->transform(), uitest::At(0, 0, 400, 400));
  Image* back = panel->gameObject()->AddComponent<Image>();
  Text* label =
      uitest::Element("label", panel, uitest::At(0, 100, 300, 50))->gameObject()->AddComponent<Text>();
  label->SetText("150");
  label->gameObject()->AddComponent<Outline>()->SetEffectColor(Color::black());
  Image* hidden = uitest::Element("hidden", panel)->gameObject()->AddComponent<Image>();
  hidden->gameObject()->SetActive(false);
  Image* front = uitest::Element("front", canvas->transform())->gameObject()->AddComponent<Image>();

  Canvas::ForceUpdateCanvases();
  std::vector<Graphic*> drawn = canvas->graphics();
  // A parent's graphic comes before its children's, and a whole subtree before the next sibling.
  // The inactive image is left out, and the outline adds no entry of its own.
  EXPECT_EQ(drawn, (std::vector<Graphic*>{back, label, front}));
  // The label's centre is 100 above the panel's, at (540, 1060); taking off half of 300 x 50 gives
  // the corner (390, 1035).
  EXPECT_EQ(label->screenRect(), (Rect{390, 1035, 300, 50}));
  EXPECT_TRUE(label->GetComponent<Shadow>()->isOutline());
  canvas->SetEnabled(false);
  EXPECT_TRUE(canvas->graphics().empty());
  EXPECT_FALSE(back->IsDrawn());
}

TEST(UiRegistryTest, EveryWidgetCanBeBuiltFromSceneData) {
  for (const char* name : {"Canvas", "Image", "Text", "Button", "Slider", "CanvasGroup", "Outline", "Shadow",
                           "ScrollRect", "VerticalLayoutGroup", "ContentSizeFitter", "RectMask2D"}) {
    SCOPED_TRACE(name);
    const TypeRegistry::Entry* e = TypeRegistry::Find(name);
    // ASSERT ends the test on a missing entry, so the null pointer is not dereferenced on the next
    // line.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->kind, TypeRegistry::Kind::Component);
  }
  const TypeRegistry::Entry* rt = TypeRegistry::Find("RectTransform");
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(rt->kind, TypeRegistry::Kind::Transform);
}

}  // namespace

// A button remembers what the canvas groups above it allow: every way a group changes must
// reach it, as the tint shows.
TEST(CanvasGroupTest, AButtonHearsOfEveryChangeOfTheGroupsAboveIt) {
  // A change to make and the state expected after it. The function pointer takes lambdas without
  // captures, so the objects to change come in as arguments.
  struct Case {
    const char* change;
    void (*apply)(GameObject* panel, CanvasGroup* group, GameObject* button);
    bool interactable;
  };
  // The first case changes nothing and must stay blocked, which shows that the other results come
  // from their change.
  const Case cases[] = {
      {"nothing", [](GameObject*, CanvasGroup*, GameObject*) {}, false},
      {"switched back on", [](GameObject*, CanvasGroup* g, GameObject*) { g->SetInteractable(true); }, true},
      {"ignores a blocking parent",
       [](GameObject* panel, CanvasGroup* g, GameObject*) {
         g->SetInteractable(true);
         auto* inner = panel->AddComponent<CanvasGroup>();
         inner->SetIgnoreParentGroups(true);
       },
       true},
      {"group disabled", [](GameObject*, CanvasGroup* g, GameObject*) { g->SetEnabled(false); }, true},
      {"group's object hidden and shown",
       [](GameObject*, CanvasGroup* g, GameObject*) {
         g->gameObject()->SetActive(false);
         g->gameObject()->SetActive(true);
         g->SetInteractable(true);
       },
       true},
      {"button moved out",
       [](GameObject* panel, CanvasGroup*, GameObject* button) {
         // The panel's grandparent is the canvas, so the button leaves the subtree of the outer
         // group.
         button->transform()->SetParent(panel->transform()->parent()->parent(), false);
       },
       true},
      {"group destroyed", [](GameObject*, CanvasGroup* g, GameObject*) { Object::DestroyImmediate(g); },
       true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.change);
    // A new world for each case, since a change may destroy or reparent objects.
    engine::testing::World world;
    Canvas* canvas = uitest::OverlayCanvas();
    RectTransform* outer = uitest::Element("outer", canvas->transform());
    RectTransform* panel = uitest::Element("panel", outer);
    RectTransform* b = uitest::Element("button", panel);
    Image* image = b->gameObject()->AddComponent<Image>();
    auto* button = b->gameObject()->AddComponent<Button>();
    auto* group = outer->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    // Lets the button take in the blocked state before the change, so that a stale remembered
    // value would fail the checks below.
    Canvas::ForceUpdateCanvases();
    ASSERT_FALSE(button->IsInteractable());

    k.apply(panel->gameObject(), group, b->gameObject());
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(button->IsInteractable(), k.interactable);
    EXPECT_EQ(image->tintColor(),
              k.interactable ? button->colors().normalColor : button->colors().disabledColor);
  }
}
