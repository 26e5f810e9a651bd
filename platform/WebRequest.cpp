#include "platform/WebRequest.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "platform/RecordingWebRequest.h"

namespace platform {

namespace {

std::unique_ptr<WebRequest>& Slot() {
  static std::unique_ptr<WebRequest> active = std::make_unique<RecordingWebRequest>();
  return active;
}

engine::StaticReset reset([] { WebRequest::SetCurrent(nullptr); });

engine::Engine* pumpedEngine = nullptr;

// Drives the active implementation once per frame of the engine it belongs to. It sits at
// the end of the frame, just before the preferences commit, so what a callback saves is
// saved that frame; and a pump made from inside another module's hook is added after it
// rather than in front of it.
class WebRequestPump : public engine::EngineSystem {
 public:
  static constexpr int kHookOrder = 900000;

  explicit WebRequestPump(engine::Engine& engine) : engine_(engine) {
    pumpedEngine = &engine;
    engine.AddHook(
        engine::FramePhase::EndOfFrame, [] { WebRequest::Current().Update(); }, kHookOrder);
  }
  ~WebRequestPump() override {
    if (pumpedEngine == &engine_) pumpedEngine = nullptr;
  }

 private:
  engine::Engine& engine_;
};

}  // namespace

void WebRequest::Head(const std::string& url, float timeoutSeconds, Callback callback) {
  engine::Engine* e = engine::Engine::Current();
  if (!e)
    engine::Log::Warning("WebRequest: no engine is running, the answer to " + url + " waits for one");
  else if (e != pumpedEngine)
    e->System<WebRequestPump>();
  StartHead(url, timeoutSeconds, std::move(callback));
}

WebRequest& WebRequest::Current() {
  return *Slot();
}

void WebRequest::SetCurrent(std::unique_ptr<WebRequest> request) {
  Slot() = request ? std::move(request) : std::make_unique<RecordingWebRequest>();
}

RecordingWebRequest* RecordingWebRequest::Active() {
  return dynamic_cast<RecordingWebRequest*>(&WebRequest::Current());
}

void RecordingWebRequest::StartHead(const std::string& url, float timeoutSeconds, Callback callback) {
  requests_.push_back({url, timeoutSeconds, engine::Time::frameCount});
  waiting_.push_back({std::move(callback), response_, engine::Time::frameCount});
}

void RecordingWebRequest::Update() {
  std::vector<Waiting> ready;
  auto split = std::stable_partition(waiting_.begin(), waiting_.end(),
                                     [](const Waiting& w) { return w.frame >= engine::Time::frameCount; });
  std::move(split, waiting_.end(), std::back_inserter(ready));
  waiting_.erase(split, waiting_.end());
  for (auto& w : ready)
    if (w.callback) w.callback(w.response);
}

}  // namespace platform
