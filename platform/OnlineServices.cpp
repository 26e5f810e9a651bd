/*
 * Simulates start-up in two steps: the request is recorded at once, the outcome when the posted
 * delivery runs, just before the callback hears it.
 */
#include "platform/OnlineServices.h"

#include <memory>

#include "platform/CurrentService.h"
#include "platform/SdkSettings.h"

namespace platform {

OnlineServices& OnlineServices::Current() {
  return CurrentService<OnlineServices>::Get();
}

void OnlineServices::Initialize(const std::string& environment, std::function<void(bool ok)> done) {
  recorder_.Record("onlineServicesInitialize", environment);
  delivery_.Post([this, done = std::move(done)] {
    // Read at delivery, so a setting changed after Initialize still decides the outcome.
    const bool ok = !SdkSettings::Current().store.failOnlineServices;
    recorder_.Record(ok ? "onlineServicesInitialized" : "onlineServicesFailed", "");
    if (done) done(ok);
  });
}

}  // namespace platform
