#include "platform/OnlineServices.h"

#include <memory>

#include "engine/core/StaticReset.h"
#include "platform/SdkSettings.h"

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
  delivery_.Post([this, done = std::move(done)] {
    const bool ok = !SdkSettings::Current().store.failOnlineServices;
    recorder_.Record(ok ? "onlineServicesInitialized" : "onlineServicesFailed", "");
    if (done) done(ok);
  });
}

}  // namespace platform
