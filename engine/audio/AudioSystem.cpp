/*
 * Mixes the playing sources once per frame and then moves them on. Update runs from an
 * end-of-frame hook: it measures the real time passed, turns it into whole output frames, has
 * MixInto fill the buffer and submits it, then advances the sources and drops those that have
 * stopped. The sources are plain pointers, which the sources themselves add and remove.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine), backend_(std::make_unique<SilentAudioBackend>()) {
  hook_ = engine_.AddHook(FramePhase::EndOfFrame, [this] { Update(); });
}

AudioSystem::~AudioSystem() {
  // The hook's callback captures this object, so it must not outlive it.
  engine_.RemoveHook(hook_);
}

// Null brings back the silent backend, so backend_ can be used without a check. The carried
// fraction of a frame was counted at the old backend's rate and is dropped.
void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
  pendingFrames_ = 0.0;
}

void AudioSystem::Add(AudioSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) {
  std::erase(sources_, source);
}

std::size_t AudioSystem::playingCount() const {
  return static_cast<std::size_t>(
      std::count_if(sources_.begin(), sources_.end(), [](const AudioSource* s) { return s->isPlaying(); }));
}

void AudioSystem::Update() {
  const double now = Time::realtimeSinceStartupAsDouble;
  // The first update has no earlier clock reading (lastRealTime_ starts at -1), so it takes the
  // frame's unscaled delta instead.
  const double realDt = lastRealTime_ < 0.0 ? Time::unscaledDeltaTime : now - lastRealTime_;
  lastRealTime_ = now;
  const int rate = backend_->sampleRate();
  const int channels = backend_->channels();
  if (rate > 0 && channels > 0) {
    // The fraction left after taking whole frames is carried over, so the output doesn't fall
    // behind real time. At 48000 Hz, 0.0166 seconds make 796.8 frames: 796 are mixed now, and an
    // equal next step reaches 797.6 and mixes 797.
    pendingFrames_ += realDt * rate;
    const auto frames = static_cast<std::size_t>(pendingFrames_);
    pendingFrames_ -= static_cast<double>(frames);
    buffer_.assign(frames * static_cast<std::size_t>(channels), 0.0f);
    MixInto(buffer_, channels, rate);
    backend_->Submit(buffer_);
  }
  // This has to follow the mixing, because MixInto takes the position as the start of the buffer.
  for (AudioSource* s : sources_) s->Advance(realDt);
  std::erase_if(sources_, [](const AudioSource* s) { return !s->isPlaying(); });
}

void AudioSystem::MixInto(std::span<float> out, int channels, int sampleRate) const {
  if (channels <= 0 || sampleRate <= 0) return;
  const std::size_t frames = out.size() / static_cast<std::size_t>(channels);
  for (const AudioSource* s : sources_) {
    const AudioClip* clip = s->clip();
    if (!s->isPlaying() || s->mute() || !clip || clip->frames() == 0 || s->volume() <= 0.0f) continue;
    const auto& data = clip->data();
    const int clipChannels = clip->channels();
    const int clipFrames = clip->frames();
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz output steps by 0.5.
    // Negative pitch counts as 0, as it does in Advance, so sound and position agree.
    const double step = std::max(0.0f, s->pitch()) * clip->frequency() / static_cast<double>(sampleRate);
    double cursor = s->position_ * clip->frequency();
    const float gain = s->volume();
    auto sample = [&](int frame, int channel) {
      return data[static_cast<std::size_t>(frame) * static_cast<std::size_t>(clipChannels) +
                  static_cast<std::size_t>(channel)];
    };
    for (std::size_t f = 0; f < frames; ++f, cursor += step) {
      if (cursor >= clipFrames) {
        if (!s->loop()) break;
        cursor = std::fmod(cursor, static_cast<double>(clipFrames));
      }
      const int i0 = static_cast<int>(cursor);
      // The neighbour to interpolate towards. At the last frame that is frame 0 for a looping
      // source, which joins the ends smoothly, and the frame itself otherwise.
      const int i1 = i0 + 1 < clipFrames ? i0 + 1 : (s->loop() ? 0 : i0);
      const float frac = static_cast<float>(cursor - i0);
      for (int c = 0; c < channels; ++c) {
        float v;
        if (clipChannels == channels || clipChannels == 1 || channels > 1) {
          // A clip with fewer channels repeats its last one in the remaining outputs, so mono
          // reaches all of them; channels beyond the output's width are left out.
          const int src = std::min(c, clipChannels - 1);
          v = sample(i0, src) + (sample(i1, src) - sample(i0, src)) * frac;
        } else {
          // A stereo (or wider) clip on a mono output: the average of its channels.
          v = 0.0f;
          for (int k = 0; k < clipChannels; ++k) v += sample(i0, k) + (sample(i1, k) - sample(i0, k)) * frac;
          v /= static_cast<float>(clipChannels);
        }
        // Sources add up without clamping, so loud ones together can go beyond [-1, 1].
        out[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] += v * gain;
      }
    }
  }
}

}  // namespace engine
