// Customers as a player sees them: characters in their random outfits, one carrying toys,
// each with the sign above its head (the wanted toy and count, the gift, the cash desk).
#include <gtest/gtest.h>

#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "game/characters/CustomerBOT.h"
#include "game/shop/ToyREF.h"
#include "tests/window/WindowFixture.h"

namespace {

using engine::Vector3;

// Adds nothing of its own: the world, camera helper and frame capture come from the base, and the
// class only gives the test its own suite name.
class CustomersRenderTest : public windowtest::WindowTest {};

TEST_F(CustomersRenderTest, CustomersInTheirOutfitsWithTheirSigns) {
  // Pitched 25 degrees down from 6.5 up and 11 back, the centre of the view passes about 1.4 above
  // the floor at z = 0, where the customers stand.
  engine::Camera* cam = AddCamera({0, 6.5f, -11.0f}, {25, 0, 0});
  cam->backgroundColor = {0.55f, 0.78f, 0.95f, 1};
  auto* floor = world->Create("Floor");
  floor->transform()->SetLocalScale({3, 1, 3});
  floor->AddComponent<engine::MeshRenderer>()->primitive = engine::PrimitiveType::Plane;
  floor->GetComponent<engine::MeshRenderer>()->color = {0.86f, 0.8f, 0.7f, 1};
  auto* original = engine::Template::Load("templates/Customer.json")->root()->GetComponent<CustomerBOT>();
  std::vector<CustomerBOT*> customers;
  for (int i = 0; i < 4; ++i) {
    // Instantiating a component returns the same component on the copy. The x positions come out
    // as -3, -1, 1 and 3, and a yaw of 180 turns a customer towards the camera.
    auto* c = engine::Instantiate(original, Vector3{-3.0f + 2.0f * static_cast<float>(i), 0, 0},
                                  engine::Quaternion::Euler(0, i == 1 ? 200.0f : 180.0f, 0));
    c->_clothesChooser->RandomizeOutfit();
    customers.push_back(c);
  }
  // The stack is built on the second customer's own places, so the toys put in it appear on that
  // customer.
  ItemStack::Points slots(customers[1]->_places.begin(), customers[1]->_places.end());
  ItemStack stack(slots, static_cast<int>(slots.size()), false);
  for (const char* toy : {"BlueTeddy", "Tobbin", "RedTeddy"}) {
    auto* t = engine::Instantiate(engine::Template::Load(std::string("templates/toys/") + toy + ".json"))
                  ->GetComponent<ToyREF>();
    stack.PlaceInstantly(t);
  }
  using P = PortableType;
  customers[0]->_customerIndicators->ShowShoppingList(stack, {P::YellowToy}, {P::YellowToy, P::YellowToy});
  // The last list names a type once for each piece wanted: three BlueToy and one RedToy here.
  customers[1]->_customerIndicators->ShowShoppingList(stack, {P::BlueToy, P::RedToy},
                                                      {P::BlueToy, P::BlueToy, P::BlueToy, P::RedToy});
  customers[1]->_animatorStates->SetHold(true);
  customers[2]->_customerIndicators->ShowGift();
  customers[3]->_customerIndicators->ShowCash();
  world->RunFor(0.3f);

  auto shot = Frame();
  windowtest::KeepShot(shot, "customers.png");
  // Outfits are random, so the picture is only kept for viewing and the check rests on the sign's
  // text.
  EXPECT_EQ(customers[1]->_customerIndicators->_currentItemsText->text(), "2/3");
}

}  // namespace
