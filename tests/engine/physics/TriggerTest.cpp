#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Writes what a trigger relay sees, filtered by a layer mask as the game's relays filter.
struct Recorder : Behaviour {
  int mask = ~0;
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter(Collider* c) override {
    if (LayerMask::Contains(mask, c->gameObject()->layer())) log->push_back(name() + " enter " + c->name());
  }
  void OnTriggerExit(Collider* c) override {
    if (LayerMask::Contains(mask, c->gameObject()->layer())) log->push_back(name() + " exit " + c->name());
  }
};

struct TriggerFixture : ::testing::Test {
  std::vector<std::string> log;  // outlives the world, which reports contacts ending at teardown
  engine::testing::World world;

  Recorder* MakeZone(const std::string& name, Vector3 pos, int mask = ~0) {
    GameObject* go = world.Create(name);
    go->transform()->SetPosition(pos);
    auto* box = go->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 2, 2};
    auto* r = go->AddComponent<Recorder>();
    r->mask = mask;
    r->log = &log;
    return r;
  }
  GameObject* MakeBody(const std::string& name, Vector3 pos, int layer = 0) {
    GameObject* go = world.Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(pos);
    go->AddComponent<CapsuleCollider>()->radius = 0.3f;
    go->AddComponent<Rigidbody>();
    go->AddComponent<Recorder>()->log = &log;
    return go;
  }
  // Moves the body along x one frame at a time.
  void Walk(GameObject* body, float fromX, float toX, float step) {
    for (float x = fromX; x <= toX; x += step) {
      body->transform()->SetPosition({x, 0, 0});
      world.Step(2);
    }
  }
};

TEST_F(TriggerFixture, BodyWalkingThroughReportsOneEnterAndOneExitToBothObjects) {
  MakeZone("zone", {0, 0, 0});
  GameObject* body = MakeBody("player", {-5, 0, 0});
  Walk(body, -5, 5, 0.25f);
  std::vector<std::string> want{"zone enter player", "player enter zone", "zone exit player",
                                "player exit zone"};
  EXPECT_EQ(log, want);
}

TEST_F(TriggerFixture, BodyOnALayerOutsideTheMaskIsNotReported) {
  MakeZone("zone", {0, 0, 0}, 1 << 3);
  GameObject* bot = MakeBody("bot", {-5, 0, 0}, 7);
  Walk(bot, -5, 5, 0.25f);
  for (auto& line : log) EXPECT_NE(line.rfind("zone", 0), 0u) << line;
}

TEST_F(TriggerFixture, StaticCollidersAndSolidPairsDoNotTrigger) {
  MakeZone("zone", {0, 0, 0});
  GameObject* crate = world.Create("crate");
  crate->AddComponent<SphereCollider>();  // no moving body
  GameObject* wall = world.Create("wall");
  wall->AddComponent<BoxCollider>();
  GameObject* body = MakeBody("player", {0, 0, 0});
  body->GetComponent<Collider>()->isTrigger = false;
  world.Step(3);
  // Only the trigger zone meets the moving body; the solid wall and the crate don't count.
  std::vector<std::string> want{"zone enter player", "player enter zone"};
  EXPECT_EQ(log, want);
}

TEST_F(TriggerFixture, ContactEndsWhenTheBodyIsDeactivated) {
  MakeZone("zone", {0, 0, 0});
  GameObject* body = MakeBody("player", {0, 0, 0});
  world.Step(2);
  log.clear();
  body->SetActive(false);
  // The deactivated side hears nothing; the trigger hears the exit at once.
  EXPECT_EQ(log, std::vector<std::string>{"zone exit player"});
  world.Step(2);
  EXPECT_EQ(log.size(), 1u);
  body->SetActive(true);
  world.Step(2);
  EXPECT_EQ(log.back(), "player enter zone");
}

TEST_F(TriggerFixture, ContactEndsWhenTheTriggerIsDisabledOrDestroyed) {
  GameObject* a = MakeZone("a", {0, 0, 0})->gameObject();
  GameObject* b = MakeZone("b", {0, 0, 0})->gameObject();
  MakeBody("player", {0, 0, 0});
  world.Step(2);
  log.clear();
  a->GetComponent<Collider>()->SetEnabled(false);
  Object::Destroy(b);
  world.Step(2);
  std::vector<std::string> want{"a exit player", "player exit a", "b exit player", "player exit b"};
  EXPECT_EQ(log, want);
}

// Which collider counts as a moving body is remembered between steps; gaining or losing the
// body on the object or a parent, or moving under or out of a body, must still count.
TEST_F(TriggerFixture, ABodyGainedOrLostOnTheObjectOrAParentCountsAtTheNextStep) {
  MakeZone("zone", {0, 0, 0});
  GameObject* cart = world.Create("cart");
  GameObject* box = GameObject::Create("box", cart->transform());
  box->AddComponent<SphereCollider>()->radius = 0.2f;
  world.Step(2);
  EXPECT_TRUE(log.empty()) << "no body: static scenery";
  Rigidbody* body = cart->AddComponent<Rigidbody>();
  world.Step(2);
  EXPECT_EQ(log, std::vector<std::string>{"zone enter box"});
  log.clear();
  Object::Destroy(body);
  world.Step(2);
  EXPECT_EQ(log, std::vector<std::string>{"zone exit box"});
  log.clear();
  GameObject* truck = world.Create("truck");
  truck->AddComponent<Rigidbody>();
  box->transform()->SetParent(truck->transform(), true);
  world.Step(2);
  EXPECT_EQ(log, std::vector<std::string>{"zone enter box"});
  log.clear();
  box->transform()->SetParent(cart->transform(), true);
  world.Step(2);
  EXPECT_EQ(log, std::vector<std::string>{"zone exit box"});
}

// The cells of colliders without a body are kept from step to step; any change to one of them
// must still count at the next step, also far out where the cells fold onto the grid's border.
TEST_F(TriggerFixture, AStillTriggerMovedResizedOrSwitchedCountsAtTheNextStep) {
  GameObject* zone = MakeZone("zone", {0, 0, 0})->gameObject();
  auto* box = zone->GetComponent<BoxCollider>();
  // Zones at the corners, so the grid spans the floor and a cell out of date shows.
  MakeZone("corner", {-40, 0, -40});
  MakeZone("corner", {40, 0, 40});
  GameObject* body = MakeBody("player", {6, 0, 0});
  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> heard;
  };
  const std::vector<std::string> enter{"zone enter player", "player enter zone"};
  const std::vector<std::string> exit{"zone exit player", "player exit zone"};
  const Case cases[] = {
      {"moved onto the body",
       [&] {
         zone->transform()->SetPosition({7, 0, 0});
       },
       enter},
      {"shrunk off it",
       [&] {
         box->size = {0.5f, 2, 2};
       },
       exit},
      {"grown back",
       [&] {
         box->size = {2, 2, 2};
       },
       enter},
      // Two solids now: the body, met first, hears first.
      {"made solid", [&] { box->isTrigger = false; }, {"player exit zone", "zone exit player"}},
      {"a trigger again", [&] { box->isTrigger = true; }, enter},
      {"moved far away",
       [&] {
         zone->transform()->SetPosition({3000, 0, 0});
       },
       exit},
      {"the body follows it there",
       [&] {
         body->transform()->SetPosition({3000, 0, 1});
       },
       enter},
      {"scaled down under the body's feet",
       [&] {
         zone->transform()->SetLocalScale({1, 1, 0.1f});
       },
       exit},
  };
  world.Step(2);
  ASSERT_TRUE(log.empty());
  for (const Case& c : cases) {
    c.change();
    world.Step(2);
    EXPECT_EQ(log, c.heard) << c.what;
    log.clear();
  }
}

// A remembered shape must follow its whole parent chain: here the parent's and the zone's own
// scales trade axes, which leaves the zone's position, rotation and overall scale as they were
// but carries its offset centre from z = -1 to z = -4, onto the body.
TEST_F(TriggerFixture, AZoneOffsetOnAScaledParentFollowsTheParentsScale) {
  GameObject* stand = world.Create("stand");
  stand->transform()->SetLocalScale({2, 1, 1});
  GameObject* zone = MakeZone("zone", {0, 0, 0})->gameObject();
  zone->transform()->SetParent(stand->transform(), false);
  zone->transform()->SetLocalEulerAngles({0, 90, 0});
  auto* box = zone->GetComponent<BoxCollider>();
  box->center = {1, 0, 0};
  box->size = {0.5f, 2, 0.5f};
  MakeBody("player", {0, 0, -4});
  world.Step(2);
  EXPECT_TRUE(log.empty());
  stand->transform()->SetLocalScale({1, 1, 2});
  zone->transform()->SetLocalScale({2, 1, 0.5f});
  world.Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"zone enter player", "player enter zone"}));
}

// Capsules against a box turned 45 degrees (its corners 1.41 out), at the edge of touching:
// the capsule's core is found nearest whether at an end or in the middle.
TEST_F(TriggerFixture, CapsulesTouchTurnedBoxesByTheirTrueVolume) {
  struct Case {
    const char* what;
    Vector3 at;
    Vector3 euler;  // of the capsule
    bool touches;
  };
  const Case cases[] = {
      {"upright, just clear of a corner", {1.8f, 0, 0}, {0, 0, 0}, false},
      {"upright, into a face", {1.2f, 0, 0}, {0, 0, 0}, true},
      {"lying across the top", {0, 1.25f, 0}, {0, 0, 90}, true},
      {"lying just above the top", {0, 1.35f, 0}, {0, 0, 90}, false},
      {"lying, one end into the corner", {1.8f, 0, 0}, {0, 0, 90}, true},
      {"lying past the corner, only its middle near", {1.55f, 0, 0}, {90, 0, 0}, true},
      {"lying past the corner, clear", {1.8f, 0, 0}, {90, 0, 0}, false},
  };
  GameObject* zone = MakeZone("zone", {0, 0, 0})->gameObject();
  zone->transform()->SetEulerAngles({0, 45, 0});
  for (const Case& c : cases) {
    GameObject* body = MakeBody("body", c.at);
    body->transform()->SetEulerAngles(c.euler);
    body->GetComponent<CapsuleCollider>()->height = 2.0f;
    world.Step(2);
    EXPECT_EQ(!log.empty(), c.touches) << c.what;
    Object::Destroy(body);
    world.Step();
    log.clear();
  }
}

TEST_F(TriggerFixture, ShapesOverlapByTheirTrueVolumeNotTheirBounds) {
  // A rotated box and a sphere whose bounds overlap but whose volumes don't.
  GameObject* zone = MakeZone("zone", {0, 0, 0})->gameObject();
  zone->transform()->SetEulerAngles({0, 45, 0});
  GameObject* ball = world.Create("ball");
  ball->AddComponent<SphereCollider>()->radius = 0.2f;
  ball->AddComponent<Rigidbody>();
  ball->transform()->SetPosition({1.25f, 0, 1.25f});  // inside the corner of the bounds only
  world.Step(2);
  EXPECT_TRUE(log.empty());
  ball->transform()->SetPosition({0.9f, 0, 0.0f});
  world.Step(2);
  EXPECT_EQ(log, std::vector<std::string>{"zone enter ball"});
}

}  // namespace
