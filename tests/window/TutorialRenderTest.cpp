#include <filesystem>
#include <string>

#include "engine/scene/SceneManager.h"
#include "game/characters/Player.h"
#include "game/framework/SaveWriter.h"
#include "game/shop/ConveyorREF.h"
#include "game/shop/ZonesRegistry.h"
#include "game/ui/Tutorial.h"
#include "tests/window/WindowFixture.h"

namespace {

using windowtest::WindowTest;

// The tutorial's orange, on the arrows and on the pointer.
int OrangePixels(const engine::sdl::Screenshot& shot) {
  int n = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      auto p = shot.At(x, y);
      if (p[0] > 200 && p[1] > 80 && p[1] < 160 && p[2] < 80) ++n;
    }
  return n;
}

void Save(const engine::sdl::Screenshot& shot, const std::string& name) {
  std::filesystem::create_directories("build/screenshots");
  std::string error;
  ASSERT_TRUE(shot.WritePng("build/screenshots/" + name, error)) << error;
}

// A fresh shop: the arrow over the first buy zone and the first hint. The pictures are kept
// under build/screenshots/ for a person to look at.
TEST_F(WindowTest, TheFirstStageShowsAnArrowOverTheFirstZone) {
  ASSERT_NE(engine::SceneManager::LoadScene(0), nullptr);
  world->RunFor(4.0f);
  ASSERT_NE(engine::SceneManager::GetSceneByName("Shop"), nullptr);
  auto shot = Frame();
  Save(shot, "tutorial_stage0_arrow.png");
  EXPECT_GT(OrangePixels(shot), 800) << "the arrow stands out";
}

// On the line's terminal with the toy not yet bought: the chooser is open and the pointer
// stands on the blue teddy's buy button.
TEST_F(WindowTest, TheBuyStagePointsAtTheToysBuyButton) {
  SaveWriter::SetBoughtZones({0, 1, 2});
  SaveWriter::SetTutorialStage(3);
  ASSERT_NE(engine::SceneManager::LoadScene(0), nullptr);
  world->RunFor(4.0f);
  ASSERT_TRUE(ZonesRegistry::Instance);
  auto lines =
      ZonesRegistry::Instance->FindAll([](ZoneREF* z) { return z->GetComponent<ConveyorREF>() != nullptr; });
  ASSERT_FALSE(lines.empty());
  engine::Transform* terminal = lines.front()->GetComponent<ConveyorREF>()->_terminalZone->transform();
  ASSERT_TRUE(Player::Instance);
  Player::Instance->transform()->SetPosition(terminal->position());
  world->RunFor(1.5f);
  auto* tutorial = engine::GameObject::Find("Tutorial")->GetComponent<Refactoring::tutorial::Tutorial>();
  ASSERT_EQ(tutorial->currentStage, 4);
  auto shot = Frame();
  Save(shot, "tutorial_stage4_pointer.png");
  EXPECT_GT(OrangePixels(shot), 800) << "the pointer stands out";
}

}  // namespace
