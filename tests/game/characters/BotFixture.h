#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"

// A bot on a bare floor for the state behaviours' tests: a navigation agent and a machine
// whose controller the test builds from the states it needs. The machine starts switched off,
// as the bots keep it until they have filled in its behaviours.
struct BotFixture {
  explicit BotFixture(engine::testing::World& w, float floorSize = 30.0f) : world(w) {
    auto* floor = world.Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->size = {floorSize, 1, floorSize};
    floor->AddComponent<engine::NavMeshSurface>();
  }

  engine::GameObject* Bot(engine::AnimatorController& machine, engine::Vector3 at = {}) {
    auto* go = world.Create("Bot");
    go->transform()->SetPosition(at);
    agent = go->AddComponent<engine::NavMeshAgent>();
    agent->speed = 4.0f;
    agent->stoppingDistance = 0.2f;
    animator = go->AddComponent<engine::Animator>();
    animator->SetController(&machine);
    animator->SetEnabled(false);
    return go;
  }

  engine::Transform* Point(engine::Vector3 at, const std::string& name = "Point") {
    auto* go = world.Create(name);
    go->transform()->SetPosition(at);
    return go->transform();
  }

  engine::testing::World& world;
  engine::NavMeshAgent* agent = nullptr;
  engine::Animator* animator = nullptr;
};
