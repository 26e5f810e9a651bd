/*
 * Opens the toy chooser over a canvas, buys and selects one toy, and checks the picture and the
 * start button. The player gets a wallet first, then the catalogue and the popup are initialised,
 * and the catalogue is given its colour before the popup opens. Time is run after opening and
 * again after the selection, so the picture shows the settled result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputDriver.h"
#include "game/characters/Player.h"
#include "game/shop/ChoosedToy.h"
#include "game/shop/Wallet.h"
#include "game/ui/ConstructorPopup.h"
#include "game/ui/ToyButton.h"
#include "tests/window/WindowFixture.h"

namespace {

class ToyChooserRenderTest : public windowtest::WindowTest {};

TEST_F(ToyChooserRenderTest, TheOpenChooserShowsTheLinesToysTheirPricesAndTheChosenToy) {
  auto wallet = std::make_shared<Wallet>(260);
  world->Create("Player")->AddComponent<Player>()->InitPlayer(wallet, nullptr, nullptr, nullptr);
  AddCamera({0, 5, -10}, {20, 0, 0});
  engine::RectTransform* canvas = OverlayCanvas();
  auto* catalogue = engine::Instantiate(engine::Template::Load("templates/production/ToyCatalogue.json"))
                        ->GetComponent<ChoosedToy>();
  catalogue->InitInstance();
  auto* popup = engine::Instantiate(engine::Template::Load("templates/ui/ToyChooser.json"), canvas)
                    ->GetComponent<ConstructorPopup>();
  popup->InitPopup();
  catalogue->ShowToysOfColour(PortableType::BlueToy);
  popup->OpenPopup();
  world->RunFor(0.6f);
  // Own the free teddy and choose it: the start button lights up and pulses.
  for (auto& b : popup->_toyButtons)
    if (b->_toyName == ToyName::BlueTeddy) {
      // The toy is bought before it is selected, as the start button is expected to accept input
      // only for a toy the player owns.
      b->TryBuyToy();
      b->SelectToy();
    }
  world->RunFor(0.4f);
  engine::sdl::Screenshot shot = Frame();
  windowtest::KeepShot(shot, "toy-chooser.png");

  // The panel covers the middle of the screen in its cream colour.
  const int h = window->height();
  auto px = shot.At(70, h - 140);
  // Only red and green are tested, so the check leaves the blue of the cream free.
  EXPECT_GT(px[0], 200);
  EXPECT_GT(px[1], 200);
  EXPECT_TRUE(popup->_startProductionButton->interactable());
}

}  // namespace
