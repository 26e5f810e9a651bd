/*
 * Runs one start-up of the online services at a time and records its outcome; a call made after
 * the answer starts another.
 */
#include "game/monetization/publisher/GamingServices.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "platform/OnlineServices.h"

namespace Kelvora::InApps {

ENGINE_REGISTER_COMPONENT(GamingServices);

void GamingServices::Initialize() {
  if (busy_) return;
  busy_ = true;
  engine::Ref<GamingServices> self(this);
  platform::OnlineServices::Current().Initialize(kEnvironment, [self](bool ok) {
    // The answer can come after this component is destroyed.
    if (!self) return;
    self->busy_ = false;
    self->succeeded_ = ok;
    if (!ok)
      engine::Log::Warning("[Kelvora] Online services failed to initialize; the store starts without them");
  });
}

}  // namespace Kelvora::InApps
