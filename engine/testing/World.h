#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::testing {

// A fresh engine for one test: static state reset, a temporary data directory, headless
// frames and a capture of everything logged.
class World {
 public:
  explicit World(float frameTime = 1.0f / 60.0f);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Engine& engine() { return *engine_; }
  // Runs one frame (or `frames` frames).
  void Step(int frames = 1);
  // Runs frames until at least `seconds` of unscaled time have passed.
  void RunFor(float seconds);
  float frameTime() const { return frameTime_; }
  void SetFrameTime(float t) { frameTime_ = t; }

  const LogCapture& logs() const { return *logs_; }
  LogCapture& logs() { return *logs_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  // A new active root object in the active scene.
  GameObject* Create(const std::string& name = "GameObject") { return GameObject::Create(name); }

 private:
  std::unique_ptr<LogCapture> logs_;
  std::unique_ptr<Engine> engine_;
  float frameTime_;
  std::filesystem::path dataDir_;
};

}  // namespace engine::testing
