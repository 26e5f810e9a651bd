/*
 * Copies a sound's clip, volume and pitch onto an audio source, and can redraw the pitch.
 */
#include "game/framework/SimpleAudioData.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_ASSET(SimpleAudioData);

void SimpleAudioData::Fields(engine::FieldVisitor& v) {
  v.Field("audioClip", audioClip);
  v.Field("volume", volume, {0, 1});
  v.Field("_pitch", _pitch);
}

void SimpleAudioData::ApplyTo(engine::AudioSource* source) {
  source->SetClip(audioClip.get());
  source->SetVolume(volume);
  source->SetPitch(_pitch);
}

// Changes only the stored pitch, so it must run before ApplyTo for a source to get the new value.
void SimpleAudioData::RandomizePitch() {
  _pitch = engine::Random::Range(0.9f, 1.1f);
}
