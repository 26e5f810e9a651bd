/*
 * Moves physics bodies through a trigger box and checks which enter and exit contacts a
 * LayerTrigger passes on. The relay filters by the layer of the other collider, and its listeners
 * write a tag and the object's name into a log. Contacts appear only when the world steps, so each
 * change of position is followed by steps before the log is read.
 */
#include "game/framework/LayerTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/JsonFieldReader.h"
#include "engine/testing/World.h"

using engine::Collider;
using engine::GameObject;

namespace {

constexpr int kPlayerLayer = 3;
constexpr int kBotLayer = 7;

// A trigger zone at the origin and bodies that walk through it.
class LayerTriggerTest : public ::testing::Test {
 protected:
  LayerTriggerTest() {
    GameObject* zone = world.Create("Zone");
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 2, 2};
    relay = zone->AddComponent<LayerTrigger>();
    relay->trigger = box;
  }
  GameObject* Body(const std::string& name, int layer) {
    GameObject* go = world.Create(name);
    go->SetLayer(layer);
    // Parked well outside the zone, which reaches only from -1 to 1, so creating a body starts no
    // contact.
    go->transform()->SetPosition({-5, 0, 0});
    go->AddComponent<engine::CapsuleCollider>()->radius = 0.3f;
    go->AddComponent<engine::Rigidbody>();
    return go;
  }
  void WalkThrough(GameObject* body) {
    // Half-unit moves are smaller than the zone's width of 2, so the body can't jump over it. The
    // walk ends at x = 5, outside again, which gives one enter and one exit.
    for (float x = -5; x <= 5; x += 0.5f) {
      body->transform()->SetPosition({x, 0, 0});
      world.Step(2);
    }
  }
  LayerTrigger::Listener Note(const std::string& tag) {
    return LayerTrigger::Listener::Lambda(
        [this, tag](Collider* c) { log.push_back(tag + " " + c->gameObject()->name()); });
  }

  std::vector<std::string> log;  // outlives the world, whose teardown may end contacts
  engine::testing::World world;
  LayerTrigger* relay = nullptr;
};

TEST_F(LayerTriggerTest, OnlyCollidersOnTheMaskedLayersAreReported) {
  struct Case {
    const char* name;
    int mask;
    std::vector<std::string> heard;
  };
  // The mask is changed on the same relay between cases, so it has to be read at contact time. Bit
  // 31 is shifted as unsigned and then cast, because the mask is a signed int.
  const Case cases[] = {
      {"player only", 1 << kPlayerLayer, {"enter player", "exit player"}},
      {"every layer", ~0, {"enter player", "exit player", "enter bot", "exit bot", "enter top", "exit top"}},
      {"no layer", 0, {}},
      {"the highest layer only", static_cast<int>(1u << 31), {"enter top", "exit top"}},
  };
  GameObject* player = Body("player", kPlayerLayer);
  GameObject* bot = Body("bot", kBotLayer);
  GameObject* top = Body("top", 31);
  relay->AddEnterListener(Note("enter"));
  relay->AddExitListener(Note("exit"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    relay->layers = c.mask;
    WalkThrough(player);
    WalkThrough(bot);
    WalkThrough(top);
    // The jump from 5 back to -5 never rests inside the zone. Stepping before the comparison would
    // expose a false contact in the log.
    for (GameObject* b : {player, bot, top}) b->transform()->SetPosition({-5, 0, 0});
    world.Step(2);
    EXPECT_EQ(log, c.heard);
  }
}

TEST_F(LayerTriggerTest, ListenerLists) {
  relay->layers = 1 << kPlayerLayer;
  GameObject* player = Body("player", kPlayerLayer);
  auto a = Note("a"), b = Note("b"), never = Note("never added");
  relay->AddEnterListener(a);
  relay->AddEnterListener(b);
  relay->AddEnterListener(a);
  relay->RemoveEnterListener(never);
  // Adding the same listener twice keeps both entries, and removing one that was never added
  // changes nothing.
  EXPECT_EQ(relay->OnTriggerEnterEvent.Count(), 3);
  // The last equal entry goes: a, b remain in that order.
  relay->RemoveEnterListener(a);
  WalkThrough(player);
  EXPECT_EQ(log, (std::vector<std::string>{"a player", "b player"}));
}

TEST_F(LayerTriggerTest, TheMaskComesFromTheSceneData) {
  // 136 is 8 + 128, the bits of layers 3 and 7.
  engine::JsonFieldReader().ReadInto(engine::Json::parse(R"({"layers": {"value": 136}})"), *relay);
  EXPECT_EQ(relay->layers.value, (1 << kPlayerLayer) | (1 << kBotLayer));
}

}  // namespace
