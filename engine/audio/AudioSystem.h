#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioSource;

// The playing sources of the engine. At FramePhase::EndOfFrame it mixes the frame's real time
// for the backend (when it takes samples) and then moves every source on, ending those whose
// clip is done. The silent backend is the default; the window puts the SDL one in.
class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;

  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }

  void Add(AudioSource* source);
  void Remove(AudioSource* source);
  void Update();
  // Adds `frames` frames of every playing, unmuted source, from its current position, into
  // `out` (interleaved, `channels` wide, at `sampleRate`), scaled by volume, resampled by
  // pitch. Positions do not move.
  void MixInto(std::span<float> out, int channels, int sampleRate) const;
  std::size_t playingCount() const;

 private:
  Engine& engine_;
  int hook_ = 0;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioSource*> sources_;
  std::vector<float> buffer_;
  double lastRealTime_ = -1.0;
  double pendingFrames_ = 0.0;
};

}  // namespace engine
