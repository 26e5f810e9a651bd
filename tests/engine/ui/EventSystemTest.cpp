/*
 * Feeds simulated presses, moves and releases through InputDriver into the event system and checks
 * which object reacts. A screen point is cast against the canvases, and the event goes to the
 * front-most hit or, when that has no handler, to the nearest parent with one. Most scenes measure
 * from the middle of a 1080 x 1920 screen, (540, 960). The world has to exist before any canvas,
 * element or driver is made, which the two scene structs ensure through the order of their
 * members.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputDriver.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// The image gives the button an area that a raycast can hit. The counter is captured as a plain
// pointer, so it must outlive every click on the button.
Button* MakeButton(const std::string& name, Transform* parent, uitest::Placement p, int* clicks) {
  RectTransform* rt = uitest::Element(name, parent, p);
  rt->gameObject()->AddComponent<Image>();
  auto* b = rt->gameObject()->AddComponent<Button>();
  b->onClick.AddLambda([clicks] { ++*clicks; }, b);
  return b;
}

// Two buttons in the middle of the screen, the second drawn over the first.
struct StackedButtons {
  // Members are initialised in the order they are declared: the world comes before the canvas, the
  // canvas before the buttons, and the counters are zeroed before their addresses are handed out.
  engine::testing::World world;
  Canvas* canvas = uitest::OverlayCanvas();
  int bottomClicks = 0, topClicks = 0;
  Button* bottom = MakeButton("bottom", canvas->transform(), uitest::At(0, 0, 400, 400), &bottomClicks);
  Button* top = MakeButton("top", canvas->transform(), uitest::At(0, 0, 200, 200), &topClicks);
  InputDriver input;
  Vector2 centre{540, 960};
};

TEST(EventSystemTest, AClickReachesTheTopButtonOnly) {
  StackedButtons f;
  f.input.Tap(f.centre);
  EXPECT_EQ(f.topClicks, 1);
  EXPECT_EQ(f.bottomClicks, 0);
  // Outside the top button but on the bottom one.
  f.input.Tap({540 + 150, 960});
  // 150 px from the middle is past the top button's half width of 100 but within the bottom one's
  // 200.
  EXPECT_EQ(f.topClicks, 1);
  EXPECT_EQ(f.bottomClicks, 1);
}

TEST(EventSystemTest, BlockedOrSwitchedOffButtonsGetNoClick) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture and get the scene as their
    // argument.
    void (*setup)(StackedButtons&);
    int top, bottom;
  };
  // The two numbers are the clicks expected on the top and bottom button after one tap in the
  // middle. Disabling the button leaves its image in place, which still catches the tap (0, 0).
  // Deactivating the object takes the image away too, and the tap falls through (0, 1).
  const Case cases[] = {
      // Still hit, so it shields the one below, but it does not click.
      {"not interactable", [](StackedButtons& f) { f.top->SetInteractable(false); }, 0, 0},
      {"group not interactable",
       [](StackedButtons& f) { f.top->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false); }, 0,
       0},
      // Lets the tap through to the button underneath.
      {"group blocks nothing",
       [](StackedButtons& f) { f.top->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
       0, 1},
      {"parent group blocks nothing",
       [](StackedButtons& f) {
         // A group on the canvas governs both buttons, so neither one is left to take the tap.
         f.canvas->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
       },
       0, 0},
      {"image not a raycast target",
       [](StackedButtons& f) { f.top->GetComponent<Image>()->SetRaycastTarget(false); }, 0, 1},
      {"button disabled", [](StackedButtons& f) { f.top->SetEnabled(false); }, 0, 0},
      {"object inactive", [](StackedButtons& f) { f.top->gameObject()->SetActive(false); }, 0, 1},
      {"canvas disabled", [](StackedButtons& f) { f.canvas->SetEnabled(false); }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scene for each case, so one setup cannot leak into the next.
    StackedButtons f;
    c.setup(f);
    f.input.Tap(f.centre);
    EXPECT_EQ(f.topClicks, c.top);
    EXPECT_EQ(f.bottomClicks, c.bottom);
  }
}

TEST(EventSystemTest, AClickNeedsTheReleaseOverThePressedButton) {
  StackedButtons f;
  f.input.Press(f.centre);
  EXPECT_TRUE(f.top->isPressed());
  EXPECT_EQ(f.top->GetComponent<Image>()->tintColor(), f.top->colors().pressedColor);
  f.input.Release({540 + 150, 960});  // over the bottom button
  // The press went to one button and the release to the other, so neither has the pair that makes
  // a click.
  EXPECT_EQ(f.topClicks, 0);
  EXPECT_EQ(f.bottomClicks, 0);
  EXPECT_FALSE(f.top->isPressed());
  EXPECT_EQ(f.top->GetComponent<Image>()->tintColor(), Color::white());
  // Sliding off and back on before the release still clicks.
  f.input.Press(f.centre);
  f.input.Move({540 + 150, 960});
  f.input.Move(f.centre);
  // Without a point the release happens where the pointer was last moved to.
  f.input.Release();
  EXPECT_EQ(f.topClicks, 1);
}

TEST(EventSystemTest, TapButtonByNameReportsWhetherItClicked) {
  StackedButtons f;
  EXPECT_TRUE(f.input.TapButton("top"));
  EXPECT_EQ(f.topClicks, 1);
  // The bottom button's centre is under the top one: the tap lands on the top button.
  EXPECT_FALSE(f.input.TapButton("bottom"));
  EXPECT_EQ(f.bottomClicks, 0);
  EXPECT_FALSE(f.input.TapButton("nothing by that name"));
  f.top->SetInteractable(false);
  EXPECT_EQ(f.top->GetComponent<Image>()->tintColor(), f.top->colors().disabledColor);
}

// Records every pointer event it receives.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  std::vector<std::string> events;
  std::vector<Vector2> deltas;
  Vector2 lastPressPosition;
  void OnPointerDown(PointerEventData& d) override { Note("down", d); }
  void OnPointerUp(PointerEventData& d) override { Note("up", d); }
  void OnPointerClick(PointerEventData& d) override { Note("click", d); }
  void OnBeginDrag(PointerEventData& d) override { Note("begin", d); }
  // Keeps the delta besides the name, so a test can check how far each drag event claims to have
  // moved.
  void OnDrag(PointerEventData& d) override {
    Note("drag", d);
    deltas.push_back(d.delta);
  }
  void OnEndDrag(PointerEventData& d) override { Note("end", d); }

 private:
  // The press position is overwritten by each event. A test that reads it after a drag thus sees
  // what the last event carried, which still has to be the point of the first press.
  void Note(const char* what, PointerEventData& d) {
    events.push_back(what);
    lastPressPosition = d.pressPosition;
  }
};

TEST(EventSystemTest, EventsBubbleToTheNearestHandlerAndDragsWaitForTheThreshold) {
  engine::testing::World world;
  Canvas* canvas = uitest::OverlayCanvas();
  RectTransform* panel = uitest::Element("panel", canvas->transform(), uitest::At(0, 0, 600, 600));
  // The panel has no image and cannot be hit itself; whatever the recorder gets has come up from
  // the picture.
  auto* rec = panel->gameObject()->AddComponent<Recorder>();
  // The picture on the panel has no handler: its events go to the panel.
  uitest::Element("picture", panel, uitest::At(0, 0, 300, 300))->gameObject()->AddComponent<Image>();
  InputDriver input;
  input.Press({540, 960});
  input.Move({545, 960});  // within the 10 px threshold: no drag yet
  EXPECT_EQ(rec->events, (std::vector<std::string>{"down"}));
  // Now 20 px from the press, past the threshold. Begin and the first drag both come from this one
  // move, and its delta is 560 - 545 = 15, counted from the last position and not from the press.
  input.Move({560, 960});
  input.Move({560, 990});
  input.Release();
  // The click still comes after a drag, because the same object took both the press and the drag,
  // and the end of the drag is reported last.
  EXPECT_EQ(rec->events, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "click", "end"}));
  EXPECT_EQ(rec->deltas, (std::vector<Vector2>{{15, 0}, {0, 30}}));
  EXPECT_EQ(rec->lastPressPosition, (Vector2{540, 960}));
}

TEST(EventSystemTest, ADragTakenByAParentCancelsTheButtonPress) {
  engine::testing::World world;
  Canvas* canvas = uitest::OverlayCanvas();
  RectTransform* list = uitest::Element("list", canvas->transform(), uitest::At(0, 0, 600, 600));
  auto* rec = list->gameObject()->AddComponent<Recorder>();
  int clicks = 0;
  // The button takes the pointer down itself, so the list's recorder gets neither down nor up,
  // only the drag events the button has no handler for.
  Button* b = MakeButton("toy", list, uitest::At(0, 0, 300, 300), &clicks);
  InputDriver input;
  input.Press({540, 960});
  EXPECT_TRUE(b->isPressed());
  // 40 px is past the threshold. The drag goes to the list, another object than the pressed one,
  // and that takes the press away from the button.
  input.Move({540, 1000});
  EXPECT_FALSE(b->isPressed());
  input.Release({540, 960});  // back over the button: still no click
  EXPECT_EQ(clicks, 0);
  // The release away from the last point moves there first.
  EXPECT_EQ(rec->events, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
}

// Two world-space canvases facing the camera, one behind the other, each with an image on
// its own layer, and a 3D collider between them.
struct WorldScene {
  engine::testing::World world;
  Camera* camera = nullptr;
  GameObject* nearImage = nullptr;
  GameObject* farImage = nullptr;
  GameObject* crate = world.Create("crate");

  WorldScene() {
    GameObject* cam = world.Create("camera");
    cam->transform()->SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    nearImage = MakeWorldImage("near", 0.0f, 5);
    farImage = MakeWorldImage("far", 4.0f, 6);
    crate->SetLayer(7);
    // Stands in for a physics query. For the ray through the middle of the view t is (2 - -10) / 1
    // = 12, the distance to the crate. The lambda holds this, so the scene has to stay in place
    // while raycasts are made.
    EventSystem::current()->SetWorldRaycaster([this](const Ray& ray) {
      // A crate at z = 2 covering the middle of the view.
      float t = (2.0f - ray.origin.z) / ray.direction.z;
      Vector3 p = ray.GetPoint(t);
      std::vector<WorldHit> hits;
      if (std::fabs(p.x) < 1 && std::fabs(p.y) < 1) hits.push_back({crate, t, p, {0, 0, -1}});
      return hits;
    });
  }

  GameObject* MakeWorldImage(const std::string& name, float z, int layer) {
    // Four world units square.
    RectTransform* rt = uitest::Element(name + " canvas", nullptr, uitest::At(0, 0, 400, 400));
    rt->gameObject()->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    // 400 canvas units at 0.01 make the 4 world units.
    rt->SetLocalScale({0.01f, 0.01f, 0.01f});
    rt->SetPosition({0, 0, z});
    RectTransform* img = uitest::Element(name, rt, uitest::At(0, 0, 400, 400));
    img->gameObject()->AddComponent<Image>();
    img->gameObject()->SetLayer(layer);
    return img->gameObject();
  }
};

TEST(EventSystemTest, RaycastAllReturnsEveryHitUnderThePointNearestFirst) {
  WorldScene s;
  Vector2 centre{Screen::width / 2.0f, Screen::height / 2.0f};
  // Seen from z = -10 the near image is 10 away, the crate 12 and the far image 14, which gives
  // the order below.
  std::vector<RaycastResult> hits = EventSystem::current()->RaycastAll(centre);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject.get(), s.nearImage);
  EXPECT_EQ(hits[0].layer, 5);
  EXPECT_EQ(hits[0].source, HitSource::Graphic);
  EXPECT_NEAR(hits[0].distance, 10.0f, 1e-3f);
  EXPECT_EQ(hits[1].gameObject.get(), s.crate);
  EXPECT_EQ(hits[1].layer, 7);
  EXPECT_EQ(hits[1].source, HitSource::World);
  EXPECT_EQ(hits[2].gameObject.get(), s.farImage);
  EXPECT_EQ(hits[2].layer, 6);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(hits[static_cast<std::size_t>(i)].index, i);

  // An overlay canvas on top comes first, however far the world is.
  Canvas* hud = uitest::OverlayCanvas("hud");
  GameObject* bar = uitest::Element("bar", hud->transform(), uitest::At(0, 0, 100, 100))->gameObject();
  bar->AddComponent<Image>();
  hits = EventSystem::current()->RaycastAll(centre);
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(hits[0].gameObject.get(), bar);
  // An overlay canvas is drawn without a camera, so its hit carries none.
  EXPECT_EQ(hits[0].eventCamera.get(), nullptr);
  EXPECT_EQ(hits[1].gameObject.get(), s.nearImage);

  // Off the crate, only the two canvases are there.
  Vector3 side = s.camera->WorldToScreenPoint({1.2f, 0, 0});
  // The ray through x = 1.2 at z = 0 has spread to 1.2 * 12 / 10 = 1.44 at the crate's plane,
  // outside its half width of 1. At the far image it is at 1.68, still within the half width of 2.
  hits = EventSystem::current()->RaycastAll({side.x, side.y});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject.get(), s.nearImage);
  EXPECT_EQ(hits[1].gameObject.get(), s.farImage);
}

TEST(EventSystemTest, OverlayCanvasesStackBySortingOrder) {
  engine::testing::World world;
  Canvas* front = uitest::OverlayCanvas("front", 10);
  Canvas* back = uitest::OverlayCanvas("back", 0);
  GameObject* a = uitest::Element("a", front->transform(), uitest::At(0, 0, 100, 100))->gameObject();
  GameObject* b = uitest::Element("b", back->transform(), uitest::At(0, 0, 100, 100))->gameObject();
  GameObject* b2 = uitest::Element("b2", back->transform(), uitest::At(0, 0, 100, 100))->gameObject();
  for (GameObject* g : {a, b, b2}) g->AddComponent<Image>();
  auto hits = EventSystem::current()->RaycastAll({540, 960});
  // The canvas with order 10 wins over the one with 0. Within one canvas the later sibling is
  // drawn on top, so b2 comes before b.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject.get(), a);
  EXPECT_EQ(hits[1].gameObject.get(), b2);
  EXPECT_EQ(hits[2].gameObject.get(), b);
  // Takes effect on the next raycast, with no frame in between.
  back->sortingOrder = 20;
  hits = EventSystem::current()->RaycastAll({540, 960});
  EXPECT_EQ(hits[0].gameObject.get(), b2);
}

}  // namespace
