/*
 * Keeps the play state and position of one sound. Play rewinds and adds the source to the audio
 * system, which then calls Advance once per update until the clip ends or something stops it. Stop
 * only clears the state; the system drops the source at its next update. The system holds plain
 * pointers, so the destructor has to take the source out of its list.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource);

AudioSource::~AudioSource() {
  if (Engine* e = Engine::Current())
    if (auto* s = e->FindSystem<AudioSystem>()) s->Remove(this);
}

void AudioSource::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("clip", clip_);
  v.Field("volume", volume_, {0, 1});
  v.Field("pitch", pitch_);
  v.Field("mute", mute_);
  v.Field("loop", loop_);
  v.Field("playOnAwake", playOnAwake_);
}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
}

// Calling this during playback restarts the clip; the system ignores a source it already has.
void AudioSource::Play() {
  if (!clip_ || !gameObject() || !gameObject()->activeInHierarchy()) return;
  position_ = 0.0;
  playing_ = true;
  if (Engine* e = Engine::Current()) e->System<AudioSystem>().Add(this);
}

void AudioSource::Stop() {
  playing_ = false;
  position_ = 0.0;
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::Advance(double realDt) {
  AudioClip* c = clip_.get();
  if (!playing_) return;
  if (!c) {
    Stop();
    return;
  }
  // Pitch 0 holds the sound where it is; backwards play is not offered.
  position_ += realDt * std::max(0.0f, pitch_);
  const double length = c->length();
  // The small tolerance keeps rounding in the summed steps from holding a finished clip for one
  // more update.
  if (position_ + 1e-9 < length) return;
  // The overshoot is kept so that loops stay in time: 2.1 seconds into a 2-second clip continues
  // at 0.1. A clip of zero length stops even when looping, since fmod by zero has no usable
  // result.
  if (loop_ && length > 0.0)
    position_ = std::fmod(position_, length);
  else
    Stop();
}

}  // namespace engine
