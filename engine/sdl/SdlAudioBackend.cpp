/*
 * Plays float stereo sound by pushing samples into SDL's queue instead of serving a callback. Open
 * records the format the device runs at, queuedSeconds uses it to turn queued bytes into time, and
 * Submit drops sound when that time grows too long.
 */
#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace engine::sdl {

namespace {
// More than this much queued sound means the game has fallen behind the device.
constexpr double kMaxQueuedSeconds = 0.15;
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("can't start the audio system: ") + SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  // Only the rate may differ from the request; SDL converts the rest, so samples stay float
  // stereo.
  SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (dev == 0) {
    error = std::string("can't open the sound output: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend());
  b->device_ = dev;
  b->rate_ = have.freq;
  b->channels_ = have.channels;
  // SDL opens a device paused, and queued sound would wait until this call.
  SDL_PauseAudioDevice(dev, 0);
  return b;
}

SdlAudioBackend::~SdlAudioBackend() {
  if (device_) {
    SDL_CloseAudioDevice(device_);
    // SDL counts subsystem starts, so this balances the one in Open.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

double SdlAudioBackend::queuedSeconds() const {
  if (!device_ || rate_ <= 0) return 0.0;
  // At 44100 Hz in stereo this is 44100 * 2 * 4 = 352800.
  double bytesPerSecond = static_cast<double>(rate_) * channels_ * static_cast<double>(sizeof(float));
  return static_cast<double>(SDL_GetQueuedAudioSize(device_)) / bytesPerSecond;
}

void SdlAudioBackend::Submit(std::span<const float> samples) {
  if (!device_ || samples.empty()) return;
  // The whole block is dropped, not trimmed. The test comes before queueing, so the queue can pass
  // the limit by one block.
  if (queuedSeconds() > kMaxQueuedSeconds) return;
  std::vector<float> clipped(samples.begin(), samples.end());
  // Several loud sources at once must not wrap around into noise.
  for (float& s : clipped) s = std::clamp(s, -1.0f, 1.0f);
  SDL_QueueAudio(device_, clipped.data(), static_cast<Uint32>(clipped.size() * sizeof(float)));
}

}  // namespace engine::sdl
