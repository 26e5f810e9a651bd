#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/CallbackSystem.h"
#include "game/framework/FrameworkServices.h"
#include "game/framework/JoystickInputManager.h"
#include "game/ui/GDPRWindow.h"
#include "platform/PlayerPrefs.h"

using engine::Vector2;

namespace {

// The real boot scene, played like a finger on the phone: once the shop is up, a press in the
// lower part of the screen brings the stick under the finger and a drag walks the player.
TEST(BootJoystickTest, ADragOnTheScreenReachesThePlayersDirection) {
  struct Size {
    int width, height;
  };
  for (Size size : {Size{1080, 1920}, Size{540, 960}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    engine::testing::World world;
    engine::Screen::width = size.width;
    engine::Screen::height = size.height;
    // A returning player, who accepted the consent window that covers a first start.
    platform::PlayerPrefs::SetInt(GDPRWindow::kAcceptedKey, 1);
    ASSERT_NE(engine::SceneManager::LoadScene(0), nullptr);
    world.RunFor(4.0f);
    JoystickInputManager* input = FrameworkServices::GetJoystickInputManager();
    ASSERT_NE(input, nullptr);
    Joystick* stick = input->joystick.get();
    ASSERT_NE(stick, nullptr);
    int inputs = 0, stops = 0;
    input->AddInputListener(JoystickInputManager::Listener::Lambda([&inputs] { ++inputs; }));
    input->AddStopInputListener(JoystickInputManager::Listener::Lambda([&stops] { ++stops; }));
    std::vector<std::string> bus;
    for (const char* name : {"onStartInput", "onInput", "onStopInput"}) {
      std::string n = name;
      FrameworkServices::GetCallbackSystem()->Subscribe(
          n, CallbackSystem::Handler::Lambda([&bus, n](CallbackArgs*) { bus.push_back(n); }));
    }

    // Half the stick's radius to the right: the base is 360 units wide on a canvas that
    // scales the 1080-wide reference to the screen.
    const float scale = static_cast<float>(size.width) / 1080.0f;
    const Vector2 press{size.width * 0.5f, size.height * 0.25f};
    engine::InputDriver finger;
    finger.Press(press);
    engine::RectTransform* base = stick->background.get();
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->gameObject()->activeInHierarchy()) << "the stick shows under the finger";
    EXPECT_EQ(input->GetDirection(), Vector2()) << "a press without movement leaves the direction at zero";
    finger.Move(press + Vector2(90.0f * scale, 0.0f));
    world.Step();
    Vector2 dir = input->GetDirection();
    EXPECT_NEAR(dir.x, 0.5f, 1e-3f);
    EXPECT_NEAR(dir.y, 0.0f, 1e-3f);
    EXPECT_NEAR(stick->handle->anchoredPosition().x, 90.0f, 1e-2f) << "the knob follows the finger";
    EXPECT_GE(inputs, 2);

    finger.Move(press + Vector2(0.0f, 400.0f * scale));
    Vector2 up = input->GetDirection();
    EXPECT_NEAR(up.x, 0.0f, 1e-3f);
    EXPECT_NEAR(up.y, 1.0f, 1e-3f) << "beyond the rim the input is one long";

    finger.Release();
    EXPECT_EQ(input->GetDirection(), Vector2());
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(base->gameObject()->activeInHierarchy());
    ASSERT_FALSE(bus.empty());
    EXPECT_EQ(bus.front(), "onStartInput");
    EXPECT_EQ(bus.back(), "onStopInput");
  }
}

}  // namespace
