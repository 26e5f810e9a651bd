// Frames per second of the window's renderer for a shop-sized scene: 500 (and a full shop's
// 2,000) primitives and 200 user-interface elements (half images, half texts), drawn, finished and read by
// the GL. Run with SDL_VIDEODRIVER=offscreen to measure Mesa's software renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/FullShop.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sdl/Gl.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/Window.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/GDPRWindow.h"
#include "platform/PlayerPrefs.h"

namespace {

engine::RectTransform* Element(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size) {
  auto* go = parent ? engine::GameObject::Create(name, parent) : engine::GameObject::Create(name);
  auto* rt = go->ReplaceTransform<engine::RectTransform>();
  rt->SetAnchors(anchor, anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

void BuildShop(int primitives, int uiElements) {
  auto* cam = engine::GameObject::Create("Camera");
  cam->transform()->SetPosition({0, 14, -14});
  cam->transform()->SetEulerAngles({45, 0, 0});
  cam->AddComponent<engine::Camera>();
  // More primitives pack the same floor more densely (500 make a grid of 25 x 20).
  const float density = std::sqrt(static_cast<float>(std::max(primitives, 1)) / 500.0f);
  const int columns = static_cast<int>(std::lround(25.0f * density));
  const float spacing = 0.8f / density;
  for (int i = 0; i < primitives; ++i) {
    auto* go = engine::GameObject::Create("Prop");
    int x = i % columns, z = i / columns;
    go->transform()->SetPosition({(static_cast<float>(x) - 12.0f * density) * spacing, 0.4f,
                                  (static_cast<float>(z) - 10.0f * density) * spacing});
    go->transform()->SetLocalScale(engine::Vector3::one() * (0.5f / density));
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->primitive = static_cast<engine::PrimitiveType>(i % 4);
    r->color = {0.2f + 0.6f * static_cast<float>(x) / static_cast<float>(columns), 0.5f,
                0.2f + 0.6f * static_cast<float>(z) / (20.0f * density)};
  }
  auto* canvas = Element("Canvas", nullptr, {0.5f, 0.5f}, {}, {1080, 1920});
  canvas->gameObject()->AddComponent<engine::Canvas>();
  for (int i = 0; i < uiElements; ++i) {
    float x = static_cast<float>(i % 10) * 100.0f - 450.0f, y = static_cast<float>(i / 10) * 90.0f - 900.0f;
    auto* rt = Element("Element", canvas, {0.5f, 0.5f}, {x, y}, {90, 80});
    if (i % 2 == 0) {
      rt->gameObject()->AddComponent<engine::Image>()->SetColor({0.9f, 0.9f, 0.2f, 0.8f});
    } else {
      auto* t = rt->gameObject()->AddComponent<engine::Text>();
      std::string label = std::to_string(i * 37);
      label.insert(label.begin(), '$');  // GCC 12 misreads "$" + string as an overlapping copy
      t->SetText(label);
      t->SetFontSize(36);
      t->SetAlignment(engine::TextAnchor::MiddleCenter);
    }
  }
}

// The window at the phone's 540 x 960 and its renderer; a benchmark that can't have them is
// skipped with the reason.
struct Display {
  std::unique_ptr<engine::sdl::Window> window;
  std::unique_ptr<engine::sdl::Renderer> renderer;  // goes first, while the GL context lives

  bool Open(benchmark::State& state) {
    std::string error;
    window = engine::sdl::Window::Open({}, error);
    if (window) {
      renderer = std::make_unique<engine::sdl::Renderer>();
      if (renderer->Init(error)) return true;
    }
    state.SkipWithError(error.c_str());
    return false;
  }
  // Drawn, finished and shown, as a frame of the game is.
  void Frame() {
    renderer->RenderFrame(window->width(), window->height());
    glFinish();
    window->Present();
  }
  void Report(benchmark::State& state) const {
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = renderer->stats().meshDrawCalls;
    state.counters["triangles"] = static_cast<double>(renderer->stats().meshTriangles);
  }
};

void BM_RenderShopFrame(benchmark::State& state) {
  engine::testing::World world;
  Display display;
  if (!display.Open(state)) return;
  BuildShop(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    world.Step();
    display.Frame();
  }
  display.Report(state);
  state.counters["ui_graphics"] = display.renderer->stats().graphics;
}

// The window of a full shop: the real scenes with every zone bought, 40 customers and 300
// toys in the air, seen through the game's own camera. With TOYSHOP_BENCH_SCREENSHOT=FILE.png
// it also writes its last frame there.
void BM_RenderFullShop(benchmark::State& state) {
  engine::testing::World world;
  Display display;
  if (!display.Open(state)) return;
  fullshop::FullShop shop;
  // A player with a full shop agreed to the privacy window long ago: it would hide the shop.
  platform::PlayerPrefs::SetInt(GDPRWindow::kAcceptedKey, 1);
  std::string error;
  if (!shop.Start(world, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const char* shot = std::getenv("TOYSHOP_BENCH_SCREENSHOT");
  for (auto _ : state) {
    // Topping the shop up by hand is the benchmark's own doing, not part of a frame.
    state.PauseTiming();
    shop.TopUp();
    state.ResumeTiming();
    world.Step();
    display.Frame();
  }
  // The same frame every run (the run is deterministic and its length fixed), to compare what
  // two builds of the renderer draw.
  if (shot && *shot) {
    display.renderer->RenderFrame(display.window->width(), display.window->height());
    glFinish();
    if (!engine::sdl::Screenshot::Capture(display.window->width(), display.window->height())
             .WritePng(shot, error))
      state.SkipWithError(error.c_str());
  }
  display.Report(state);
  state.counters["primitives"] = static_cast<double>(engine::MeshRenderer::allRenderers().size());
}
BENCHMARK(BM_RenderFullShop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);

BENCHMARK(BM_RenderShopFrame)
    ->Args({500, 200})
    ->Args({2000, 0})
    ->Args({2000, 200})
    ->Args({0, 200})
    ->Args({500, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
