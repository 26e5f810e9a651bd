/*
 * Passes mute and playing state through to one AudioSource and takes its identity from the game
 * object.
 */
#include "game/framework/AudioController.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(AudioController);

void AudioController::Fields(engine::FieldVisitor& v) {
  PooledObject::Fields(v);
  v.Field("source", source);
}

void AudioController::SetMute(bool mute) {
  if (source) source->SetMute(mute);
}

bool AudioController::IsPlaying() const {
  // A missing source reads as not playing.
  return source && source->isPlaying();
}

int AudioController::Id() const {
  return static_cast<int>(gameObject()->GetInstanceID());
}
