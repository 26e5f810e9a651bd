#include "game/monetization/FacebookInitialize.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "platform/SocialService.h"

ENGINE_REGISTER_COMPONENT(FacebookInitialize);

void FacebookInitialize::Initialize() {
  auto& sdk = platform::SocialService::Current();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
  } else {
    engine::Ref<FacebookInitialize> self(this);
    sdk.Init(
        [self] {
          if (self) self->OnInitComplete();
        },
        [self](bool shown) {
          if (self) self->OnGameVisibilityChanged(shown);
        });
  }
  // Only a root object can be moved to survive loads; one below the boot object already lives
  // as long as the boot scene, which is never unloaded.
  if (auto* engine = engine::Engine::Current(); engine && transform()->parent() == nullptr)
    engine->DontDestroyOnLoad(gameObject());
}

void FacebookInitialize::OnInitComplete() {
  auto& sdk = platform::SocialService::Current();
  if (sdk.IsInitialized())
    sdk.ActivateApp();
  else
    engine::Log::Info("Failed to Initialize the Facebook SDK");
}

void FacebookInitialize::OnGameVisibilityChanged(bool shown) {
  engine::Time::timeScale = shown ? 1.0f : 0.0f;
}
