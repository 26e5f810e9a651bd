#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine::sdl {

// Plays the audio system's mix on the default output device. Each frame's mix is queued
// behind the last one; when the queue grows beyond a few frames (a long hitch, a slow
// device), the surplus is dropped so that sounds stay in step with the picture.
class SdlAudioBackend final : public AudioBackend {
 public:
  // Null with SDL's reason in `error` when no output device can be opened.
  static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
  ~SdlAudioBackend() override;

  int sampleRate() const override { return rate_; }
  int channels() const override { return channels_; }
  void Submit(std::span<const float> samples) override;

  // Seconds of sound waiting to be played.
  double queuedSeconds() const;

 private:
  SdlAudioBackend() = default;
  std::uint32_t device_ = 0;
  int rate_ = 0;
  int channels_ = 2;
};

}  // namespace engine::sdl
