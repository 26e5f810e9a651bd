#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

// Plays a clip. Playback runs on real time, as sound leaves the speakers: the game's time scale
// does not slow it, and a clip played at pitch p is done after length / p seconds, when
// isPlaying turns false (at the end of that frame's audio step). Mute silences it without
// changing its timing. A source whose object is disabled stops.
class AudioSource : public Behaviour {
 public:
  ~AudioSource() override;
  void Fields(FieldVisitor& v) override;

  AudioClip* clip() const { return clip_.get(); }
  void SetClip(AudioClip* clip) { clip_.Reset(clip); }
  float volume() const { return volume_; }
  void SetVolume(float v);
  float pitch() const { return pitch_; }
  void SetPitch(float p) { pitch_ = p; }
  bool mute() const { return mute_; }
  void SetMute(bool m) { mute_ = m; }
  bool loop() const { return loop_; }
  void SetLoop(bool l) { loop_ = l; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool p) { playOnAwake_ = p; }

  // From the start of the clip; does nothing without a clip or while the object is inactive.
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds into the clip.
  float time() const { return static_cast<float>(position_); }

  // The audio system's per-frame step: moves the play position by `realDt` at the pitch.
  void Advance(double realDt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  Ref<AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool mute_ = false;
  bool loop_ = false;
  bool playOnAwake_ = true;
  bool playing_ = false;
  double position_ = 0.0;
};

}  // namespace engine
