#include "platform/OnlineServices.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"

namespace platform {

namespace {
std::unique_ptr<OnlineServices>& Slot() {
  static auto active = std::make_unique<OnlineServices>();
  return active;
}
engine::StaticReset reset([] { Slot() = std::make_unique<OnlineServices>(); });
}  // namespace

OnlineServices& OnlineServices::Current() {
  return *Slot();
}

void OnlineServices::Initialize(const std::string& environment, std::function<void(bool ok)> done) {
  recorder_.Record("onlineServicesInitialize", environment);
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return;
  auto id = std::make_shared<int>(0);
  const bool ok = !fail;
  *id = engine->AddHook(engine::FramePhase::SceneOperations, [engine, id, ok, done = std::move(done)] {
    engine->RemoveHook(*id);
    if (done) done(ok);
  });
}

}  // namespace platform
