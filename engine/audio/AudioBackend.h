#pragma once

#include <span>

namespace engine {

// Where the mixed sound of the playing sources goes. Once per frame the audio system mixes
// the real time that frame took, at the backend's rate and channel count, and submits it.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // 0: the backend takes no samples, and nothing is mixed.
  virtual int sampleRate() const = 0;
  virtual int channels() const = 0;
  // Interleaved samples, nominally in [-1, 1].
  virtual void Submit(std::span<const float> samples) = 0;
};

// Headless: no sound; sources still play for as long as their clips last.
class SilentAudioBackend final : public AudioBackend {
 public:
  int sampleRate() const override { return 0; }
  int channels() const override { return 2; }
  void Submit(std::span<const float>) override {}
};

}  // namespace engine
