#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

// A scene load or unload in progress. It advances once per frame at the scene-operations
// point of the frame, never in the frame it was started, so a handler added to `completed`
// right after starting it is always in time.
class AsyncOperation {
 public:
  enum class Kind { Load, Unload };

  Kind kind() const { return kind_; }
  // 0 when started, rising over several frames, 1 when done.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // Why a load failed (bad data); empty when it succeeded. A failed load still completes.
  const std::string& error() const { return error_; }
  // The scene being unloaded, or once a load is done the scene it loaded (null on failure).
  Scene* scene() const { return scene_.get(); }
  int buildIndex() const { return buildIndex_; }

  // Runs on the main thread in the frame the operation completes.
  Event<AsyncOperation*> completed;

 private:
  friend class SceneManager;
  Kind kind_ = Kind::Load;
  int buildIndex_ = -1;
  float progress_ = 0.0f;
  bool done_ = false;
  std::string error_;
  Ref<Scene> scene_;
};

}  // namespace engine
