#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/framework/IAudioData.h"

// A sound asset: clip, volume and pitch. The asset is shared, so a drawn pitch is seen by every
// later play of it.
class SimpleAudioData : public engine::Asset, public IAudioData {
 public:
  void Fields(engine::FieldVisitor& v) override;
  void ApplyTo(engine::AudioSource* source) override;
  // Uniform between 0.9 and 1.1, both included.
  void RandomizePitch();
  float pitch() const { return _pitch; }

  engine::Ref<engine::AudioClip> audioClip;
  float volume = 1.0f;
  float _pitch = 1.0f;
};
