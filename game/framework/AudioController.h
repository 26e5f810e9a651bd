#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/framework/PooledObject.h"

// One source of the audio service. The service keeps its own set of these rather than a
// TemplatePool, so the pool and home parent stay empty.
class AudioController : public PooledObject {
 public:
  void Fields(engine::FieldVisitor& v) override;

  engine::AudioSource* Source() const { return source.get(); }
  void SetMute(bool mute);
  bool IsPlaying() const;
  // The engine's id of the source's object; the service's key.
  int Id() const;

  engine::Ref<engine::AudioSource> source;
};
