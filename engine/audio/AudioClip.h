#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

// Decoded sound: interleaved float samples in [-1, 1] at the clip's own rate.
class AudioClip : public Asset {
 public:
  // A clip from samples (tests, generated sounds). `samples` holds frames x channels values.
  static std::unique_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels,
                                           int frequency);
  // Reads a PCM (8, 16, 24 or 32-bit integer) or 32-bit float WAV file; null with the reason
  // in `error` when the file can't be used.
  static std::unique_ptr<AudioClip> LoadWav(const std::filesystem::path& path, std::string& error);
  static std::unique_ptr<AudioClip> DecodeWav(const std::vector<unsigned char>& bytes, std::string& error);

  // Seconds.
  float length() const {
    return frequency_ > 0 ? static_cast<float>(frames()) / static_cast<float>(frequency_) : 0.0f;
  }
  // Sample frames (one value per channel each).
  int frames() const { return channels_ > 0 ? static_cast<int>(data_.size()) / channels_ : 0; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  const std::vector<float>& data() const { return data_; }

 private:
  std::vector<float> data_;
  int channels_ = 1;
  int frequency_ = 44100;
};

}  // namespace engine
