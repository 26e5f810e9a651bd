#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/Window.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/GDPRWindow.h"
#include "platform/PlayerPrefs.h"

namespace windowtest {

// Where the window tests keep their pictures for a person to look at: TOYSHOP_SHOT_DIR when
// set, else build/screenshots/ (the tests run from the source tree).
inline std::filesystem::path ShotDir() {
  const char* dir = std::getenv("TOYSHOP_SHOT_DIR");
  return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path("build/screenshots");
}

// Writes the picture under ShotDir() as `name`; a picture that can't be written fails the test.
inline void KeepShot(const engine::sdl::Screenshot& shot, const std::string& name) {
  const std::filesystem::path dir = ShotDir();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::string error;
  EXPECT_TRUE(shot.WritePng(dir / name, error)) << error;
}

// A fresh engine with a real (offscreen) window and renderer for each test.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<engine::testing::World>();
    // The pictures show a returning player, who accepted the consent window that covers a
    // first start; the window's own test takes this back.
    platform::PlayerPrefs::SetInt(GDPRWindow::kAcceptedKey, 1);
    std::string error;
    window = engine::sdl::Window::Open({}, error);
    ASSERT_TRUE(window) << error;
    renderer = std::make_unique<engine::sdl::Renderer>();
    ASSERT_TRUE(renderer->Init(error)) << error;
  }
  void TearDown() override {
    renderer.reset();
    window.reset();
    world.reset();
  }

  engine::Camera* AddCamera(engine::Vector3 position, engine::Vector3 euler = {}) {
    auto* go = world->Create("Camera");
    go->transform()->SetPosition(position);
    go->transform()->SetEulerAngles(euler);
    auto* cam = go->AddComponent<engine::Camera>();
    cam->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    return cam;
  }

  engine::RectTransform* Element(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                 engine::Vector2 position, engine::Vector2 size) {
    auto* go = parent ? engine::GameObject::Create(name, parent) : world->Create(name);
    auto* rt = go->ReplaceTransform<engine::RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
  }

  engine::RectTransform* OverlayCanvas() {
    auto* rt = Element("Canvas", nullptr, {0.5f, 0.5f}, {}, {1080, 1920});
    rt->gameObject()->AddComponent<engine::Canvas>();
    return rt;
  }

  // Runs a frame, draws it and reads it back.
  engine::sdl::Screenshot Frame() {
    world->Step();
    renderer->RenderFrame(window->width(), window->height());
    return engine::sdl::Screenshot::Capture(window->width(), window->height());
  }

  std::unique_ptr<engine::testing::World> world;
  std::unique_ptr<engine::sdl::Window> window;
  std::unique_ptr<engine::sdl::Renderer> renderer;
};

}  // namespace windowtest
