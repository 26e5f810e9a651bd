#pragma once

namespace engine {
class AudioSource;
}

// A playable sound description that knows how to set itself onto a source.
class IAudioData {
 public:
  virtual ~IAudioData() = default;
  virtual void ApplyTo(engine::AudioSource* source) = 0;
};
