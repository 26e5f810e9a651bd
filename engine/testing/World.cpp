/*
 * Surrounds one test with a new engine, resetting static state before it is built and after it is
 * destroyed. Logging is captured instead of printed, and the capture outlives the engine so that
 * it covers the shutdown too.
 */
#include "engine/testing/World.h"

#include <cmath>
#include <random>
#include <system_error>

#include "engine/core/StaticReset.h"

namespace engine::testing {

namespace {
std::filesystem::path MakeTempDir() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (int i = 0; i < 100; ++i) {
    auto dir = base / ("toyshop-test-" + std::to_string(rd()));
    std::error_code ec;
    if (std::filesystem::create_directory(dir, ec)) return dir;
  }
  return base;
}
}  // namespace

World::World(float frameTime) : frameTime_(frameTime) {
  StaticReset::ResetAll();
  Log::SetConsole(false);
  logs_ = std::make_unique<LogCapture>();
  dataDir_ = MakeTempDir();
  engine_ = std::make_unique<Engine>();
}

World::~World() {
  engine_.reset();
  StaticReset::ResetAll();
  std::error_code ec;
  // MakeTempDir falls back to the shared temporary directory itself, which must not be deleted.
  if (dataDir_ != std::filesystem::temp_directory_path()) std::filesystem::remove_all(dataDir_, ec);
  logs_.reset();
  Log::SetConsole(true);
}

void World::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step(frameTime_);
}

void World::RunFor(float seconds) {
  // The small slack stops rounding in the division from adding a frame.
  int frames = static_cast<int>(std::ceil(seconds / frameTime_ - 1e-4));
  Step(std::max(frames, 1));
}

}  // namespace engine::testing
