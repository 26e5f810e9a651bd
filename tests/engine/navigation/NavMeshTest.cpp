#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// A 20 x 20 floor with its top at y = 0.
struct NavFixture : ::testing::Test {
  engine::testing::World world;
  NavMeshSurface* surface = nullptr;

  NavFixture() {
    GameObject* floor = world.Create("floor");
    Box(floor, {0, -0.5f, 0}, {20, 1, 20});
    surface = floor->AddComponent<NavMeshSurface>();
  }
  GameObject* Box(GameObject* go, Vector3 pos, Vector3 size) {
    go->transform()->SetPosition(pos);
    go->AddComponent<BoxCollider>()->size = size;
    return go;
  }
  GameObject* Wall(Vector3 pos, Vector3 size) { return Box(world.Create("wall"), pos, size); }
  NavMeshAgent* Agent(Vector3 pos) {
    GameObject* go = world.Create("agent");
    go->transform()->SetPosition(pos);
    return go->AddComponent<NavMeshAgent>();
  }
  // Runs until the agent stops or time is up; returns the widest |x| it reached on the way.
  float Walk(NavMeshAgent* a, float seconds) {
    float widest = 0.0f;
    for (float t = 0; t < seconds; t += world.frameTime()) {
      world.Step();
      widest = std::max(widest, std::fabs(a->transform()->position().x));
      if (!a->pathPending() && a->remainingDistance() <= a->stoppingDistance &&
          a->velocity().magnitude() < 0.05f)
        break;
    }
    return widest;
  }
};

TEST_F(NavFixture, AgentWalksRoundAWallAndArrivesWithinItsStoppingDistance) {
  Wall({0, 1, 0}, {12, 2, 0.5f});
  NavMeshAgent* a = Agent({0, 0, -5});
  a->stoppingDistance = 0.5f;
  world.Step();  // the surface bakes when it starts
  ASSERT_TRUE(a->SetDestination({0, 0, 5}));
  float widest = Walk(a, 15.0f);
  Vector3 p = a->transform()->position();
  EXPECT_GT(widest, 6.0f) << "went through the wall";
  EXPECT_LE(Vector3::Distance(p, {0, 0, 5}), a->stoppingDistance + 0.1f);
  EXPECT_LT(a->remainingDistance(), a->stoppingDistance + 0.05f);
  EXPECT_TRUE(a->hasPath());
}

TEST_F(NavFixture, AgentsMadeBeforeTheBakeSetOffOnceTheMeshExists) {
  NavMeshAgent* a = Agent({-5, 0, -5});
  EXPECT_TRUE(a->SetDestination({5, 0, 5}));  // in the same frame, before the surface starts
  Walk(a, 10.0f);
  EXPECT_LT(Vector3::Distance(a->transform()->position(), {5, 0, 5}), 0.1f);
}

TEST_F(NavFixture, CarvingANewObstacleMakesLaterPathsGoRoundIt) {
  GameObject* block = world.Create("block");
  block->transform()->SetPosition({0, 1, 0});
  auto* obstacle = block->AddComponent<NavMeshObstacle>();
  obstacle->size = {8, 2, 1};
  NavMeshAgent* a = Agent({0, 0, -5});
  world.Step();
  a->SetDestination({0, 0, 5});
  EXPECT_LT(Walk(a, 10.0f), 1.0f) << "an obstacle that doesn't carve changes no path";

  obstacle->carving = true;
  for (int i = 0; i < 30 && !obstacle->isCarved(); ++i) world.Step();
  ASSERT_TRUE(obstacle->isCarved());
  a->SetDestination({0, 0, -5});
  EXPECT_GT(Walk(a, 15.0f), 4.0f);
  EXPECT_LT(Vector3::Distance(a->transform()->position(), {0, 0, -5}), 0.1f);

  // Switched off again, paths go straight through once more.
  obstacle->carving = false;
  world.Step(2);
  a->SetDestination({0, 0, 5});
  EXPECT_LT(Walk(a, 10.0f), 1.0f);
}

TEST_F(NavFixture, UnreachableDestinationLeavesTheAgentAtTheNearestReachablePoint) {
  struct Case {
    const char* what;
    Vector3 destination;
    Vector3 expectedStop;  // the nearest floor an agent can stand on, give or take the rim's steps
    float tolerance;
  };
  // A closed pen whose inside is floor no path leads to.
  Wall({5, 1, 3}, {4, 2, 0.4f});
  Wall({5, 1, 7}, {4, 2, 0.4f});
  Wall({3, 1, 5}, {0.4f, 2, 4});
  Wall({7, 1, 5}, {0.4f, 2, 4});
  NavMeshAgent* a = Agent({-5, 0, -5});
  world.Step();
  const Case cases[] = {
      {"beyond the floor's edge", {-5, 0, 40}, {-5, 0, 9.5f}, 1.5f},
      {"inside the pen", {5, 0, 5}, {5, 0, 5}, 2.9f},
  };
  for (const Case& c : cases) {
    a->Warp({-5, 0, -5});
    a->SetDestination(c.destination);
    Walk(a, 20.0f);
    Vector3 p = a->transform()->position();
    EXPECT_LT(Vector3::Distance(p, c.expectedStop), c.tolerance) << c.what;
    EXPECT_LT(a->velocity().magnitude(), 0.05f) << c.what;
    EXPECT_LT(a->remainingDistance(), 0.1f) << c.what;
    EXPECT_FALSE(p.x > 3.2f && p.x < 6.8f && p.z > 3.2f && p.z < 6.8f) << c.what << ": got into the pen";
  }
  // Not broken: a reachable destination afterwards is reached.
  a->SetDestination({-8, 0, -8});
  Walk(a, 20.0f);
  EXPECT_LT(Vector3::Distance(a->transform()->position(), {-8, 0, -8}), 0.1f);
}

TEST_F(NavFixture, TopsMarkedNotWalkableAreNotDestinations) {
  GameObject* counter = Wall({0, 0.5f, 0}, {4, 1, 4});
  counter->AddComponent<NavMeshModifier>()->walkable = false;
  NavMeshAgent* a = Agent({0, 0, -6});
  world.Step();
  a->SetDestination({0, 1, 0});  // on the counter
  Walk(a, 10.0f);
  Vector3 p = a->transform()->position();
  EXPECT_LT(p.y, 0.2f);
  EXPECT_GT(std::max(std::fabs(p.x), std::fabs(p.z)), 2.0f);
}

TEST_F(NavFixture, AgentsAvoidEachOtherAndMovingTheTransformPlacesTheAgent) {
  NavMeshAgent* a = Agent({-6, 0, 0});
  NavMeshAgent* b = Agent({6, 0, 0});
  world.Step();
  a->SetDestination({6, 0, 0});
  b->SetDestination({-6, 0, 0});
  float closest = 100.0f;
  for (int i = 0; i < 400; ++i) {
    world.Step();
    closest = std::min(closest, Vector3::Distance(a->transform()->position(), b->transform()->position()));
  }
  EXPECT_GT(closest, a->radius + b->radius - 0.2f);
  EXPECT_LT(Vector3::Distance(a->transform()->position(), {6, 0, 0}), 0.3f);

  a->transform()->SetPosition({0, 0, 8});
  a->SetDestination({0, 0, 6});
  Walk(a, 5.0f);
  EXPECT_LT(Vector3::Distance(a->transform()->position(), {0, 0, 6}), 0.1f);
}

// Avoidance is only left out for an agent with no one in its way: whoever would cross its way,
// coming at it, across it, standing in it or slower ahead in it, is still steered round.
TEST_F(NavFixture, AgentsWhoseWaysCrossSteerRoundEachOther) {
  struct Case {
    const char* what;
    Vector3 aFrom, aTo;
    Vector3 bFrom, bTo;  // b stands where it is when bFrom == bTo
    float bSpeed;
  };
  const Case cases[] = {
      {"head-on, slightly apart", {-7, 0, 0}, {7, 0, 0}, {7, 0, 0.2f}, {-7, 0, 0.2f}, 3.5f},
      {"across, meeting in the middle", {-7, 0, 0}, {7, 0, 0}, {0, 0, -7}, {0, 0, 7}, 3.5f},
      {"past one standing in the way", {-7, 0, 0}, {7, 0, 0}, {0, 0, 0.1f}, {0, 0, 0.1f}, 3.5f},
      {"overtaking a slow one", {-8, 0, 0}, {8, 0, 0}, {-5, 0, 0}, {8, 0, 0.1f}, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NavMeshAgent* a = Agent(c.aFrom);
    NavMeshAgent* b = Agent(c.bFrom);
    b->speed = c.bSpeed;
    world.Step();
    a->SetDestination(c.aTo);
    if (c.bTo != c.bFrom) b->SetDestination(c.bTo);
    float closest = 100.0f;
    for (int i = 0; i < 60 * 20 && Vector3::Distance(a->transform()->position(), c.aTo) > 0.1f; ++i) {
      world.Step();
      closest = std::min(closest, Vector3::Distance(a->transform()->position(), b->transform()->position()));
    }
    // Steered round with room to spare; only pushed apart once touching, they pass about
    // touching.
    EXPECT_GT(closest, a->radius + b->radius + 0.3f);
    EXPECT_LT(Vector3::Distance(a->transform()->position(), c.aTo), 0.1f);
    GameObject::Destroy(a->gameObject());
    GameObject::Destroy(b->gameObject());
    world.Step();
  }
}

// The crowd steers less often than a fast game draws; in the frames between, a walking agent
// still moves on every frame, at its speed, at any frame rate.
TEST_F(NavFixture, AWalkingAgentMovesOnEveryFrameAtItsSpeed) {
  NavMeshAgent* a = Agent({-8, 0, -6});
  world.Step();
  for (float frameTime : {1.0f / 60.0f, 1.0f / 45.0f, 1.0f / 144.0f, 1.0f / 20.0f}) {
    SCOPED_TRACE(1.0f / frameTime);
    world.SetFrameTime(frameTime);
    a->Warp({-8, 0, -6});
    a->SetDestination({8, 0, -6});
    world.RunFor(1.5f);  // up to speed
    float slowest = 100.0f, fastest = 0.0f;
    for (float t = 0.0f; t < 2.0f; t += frameTime) {
      Vector3 before = a->transform()->position();
      world.Step();
      float speed = Vector3::Distance(a->transform()->position(), before) / frameTime;
      slowest = std::min(slowest, speed);
      fastest = std::max(fastest, speed);
    }
    EXPECT_GT(slowest, a->speed * 0.9f);
    EXPECT_LT(fastest, a->speed * 1.1f);
  }
}

}  // namespace

namespace {

// Geometry or agents far too large to bake are refused at once with a reason, and the mesh
// baked before stays in use, instead of minutes of baking or an allocation that can't be had.
TEST_F(NavFixture, SizesTooLargeToBakeAreRefusedAndKeepTheMeshBefore) {
  world.Step();
  NavigationWorld& nav = world.engine().System<NavigationWorld>();
  ASSERT_TRUE(nav.hasNavMesh());
  NavMeshAgent* a = Agent({-5, 0, -5});
  const struct {
    const char* what;
    Vector3 floorScale;
    Vector3 floorSize;
    float agentRadius;
    const char* message;
  } cases[] = {
      {"a floor scaled by 1e8", {1e8f, 1, 1e8f}, {20, 1, 20}, 0.5f, "tiles, more than the 4096 a mesh holds"},
      {"a floor of 1e5 m", {1, 1, 1}, {1e5f, 1, 1e5f}, 0.5f, "tiles, more than the 4096"},
      {"a collider of size -2147483648", {1, 1, 1}, {-2147483648.0f, 1, 20}, 0.5f, "tiles, more than"},
      {"an infinite floor", {1, 1, 1}, {INFINITY, 1, 20}, 0.5f, "the geometry is not finite"},
      {"an agent of radius 1e6", {1, 1, 1}, {20, 1, 20}, 1e6f, "the agent is too large for the cells"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    world.logs().Clear();
    GameObject* floor = surface->gameObject();
    floor->transform()->SetLocalScale(c.floorScale);
    floor->GetComponent<BoxCollider>()->size = c.floorSize;
    surface->agentRadius = c.agentRadius;
    EXPECT_FALSE(surface->BuildNavMesh());
    EXPECT_TRUE(world.logs().Contains(LogLevel::Error, c.message));
    EXPECT_TRUE(world.logs().Contains(LogLevel::Error, "no navigation mesh was baked"));
    EXPECT_TRUE(nav.hasNavMesh());
  }
  surface->gameObject()->transform()->SetLocalScale({1, 1, 1});
  surface->gameObject()->GetComponent<BoxCollider>()->size = {20, 1, 20};
  surface->agentRadius = 0.5f;
  ASSERT_TRUE(surface->BuildNavMesh());
  EXPECT_TRUE(a->SetDestination({5, 0, 5}));
}

}  // namespace
