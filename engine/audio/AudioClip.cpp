/*
 * Turns WAV files into clips of interleaved float samples and registers the loader for the .wav
 * extension. LoadWav reads the whole file into memory and passes it to DecodeWav, which walks the
 * RIFF chunks, checks the format and converts the samples before Create builds the clip. A file
 * that can't be opened or decoded gives null, with the reason in the error string.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_ASSET(AudioClip);

namespace {
const bool kWavLoader = [] {
  TypeRegistry::RegisterFileAsset(".wav", [](const std::filesystem::path& path, std::string& error) {
    return std::unique_ptr<Asset>(AudioClip::LoadWav(path, error));
  });
  return true;
}();

// Assembles the bytes in little-endian order, as RIFF stores them, whatever the host's byte order
// or the pointer's alignment: 44 AC 00 00 gives 44100.
std::uint32_t U32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
}  // namespace

// A channel count or rate that is not positive falls back to 1 or 44100, so the clip's frame count
// and length can be divided out.
std::unique_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
  auto clip = std::make_unique<AudioClip>();
  clip->SetName(std::move(name));
  clip->data_ = std::move(samples);
  clip->channels_ = channels > 0 ? channels : 1;
  clip->frequency_ = frequency > 0 ? frequency : 44100;
  return clip;
}

std::unique_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "can't open the file";
    return nullptr;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto clip = DecodeWav(bytes, error);
  // The clip takes the file's name without its extension: jump.wav becomes "jump".
  if (clip) clip->SetName(path.stem().string());
  return clip;
}

std::unique_ptr<AudioClip> AudioClip::DecodeWav(const std::vector<unsigned char>& bytes, std::string& error) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF WAVE file";
    return nullptr;
  }
  int format = 0, channels = 0, rate = 0, bits = 0;
  bool haveFormat = false;
  const unsigned char* data = nullptr;
  std::size_t dataSize = 0;
  std::size_t pos = 12;
  // A chunk is a 4-byte id, a 4-byte body size and the body. The walk goes on to the end of the
  // bytes, so the format and data chunks may come in either order and other chunks are skipped.
  while (pos + 8 <= bytes.size()) {
    const unsigned char* chunk = bytes.data() + pos;
    const std::size_t size = U32(chunk + 4);
    const std::size_t body = pos + 8;
    const std::size_t available = bytes.size() - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || available < 16) {
        error = "the format chunk is cut short";
        return nullptr;
      }
      format = U16(chunk + 8);
      channels = U16(chunk + 10);
      rate = static_cast<int>(U32(chunk + 12));
      bits = U16(chunk + 22);
      // The extensible header carries the real format in its sub-format's first two bytes.
      if (format == 0xFFFE && size >= 40 && available >= 40) format = U16(chunk + 32);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      // A declared size that runs past the end of the file is cut to the bytes that are there, so
      // a truncated file still plays as far as it goes.
      dataSize = std::min(size, available);
    }
    // RIFF pads odd-sized bodies to an even length: a body of 5 bytes moves the position on by 6.
    pos = body + size + (size & 1);
  }
  if (!haveFormat) {
    error = "no format chunk";
    return nullptr;
  }
  if (!data) {
    error = "no data chunk";
    return nullptr;
  }
  if (channels <= 0 || rate <= 0) {
    error = "bad channel count or sample rate";
    return nullptr;
  }
  const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  const bool ieee = format == 3 && bits == 32;
  if (!pcm && !ieee) {
    error = "unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits";
    return nullptr;
  }
  const std::size_t width = static_cast<std::size_t>(bits / 8);
  // Drops an incomplete last frame so that the channels stay aligned. For 16-bit stereo, 11 bytes
  // hold 5 whole samples, which make 2 frames, so the count is 4.
  const std::size_t count =
      dataSize / width / static_cast<std::size_t>(channels) * static_cast<std::size_t>(channels);
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned char* p = data + i * width;
    float v = 0.0f;
    if (ieee) {
      std::uint32_t u = U32(p);
      std::memcpy(&v, &u, sizeof v);
    } else if (bits == 8) {
      // 8-bit WAV samples are unsigned with silence at 128, while the wider integer formats are
      // signed.
      v = (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    } else if (bits == 16) {
      v = static_cast<float>(static_cast<std::int16_t>(U16(p))) / 32768.0f;
    } else if (bits == 24) {
      // The three bytes go into the top of the 32-bit value so that shifting back by 8 carries the
      // sign down: FF FF FF becomes -1, not 16777215.
      std::int32_t s = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 |
                                                 static_cast<std::uint32_t>(p[1]) << 16 |
                                                 static_cast<std::uint32_t>(p[2]) << 24) >>
                       8;
      v = static_cast<float>(s) / 8388608.0f;
    } else {
      v = static_cast<float>(static_cast<std::int32_t>(U32(p))) / 2147483648.0f;
    }
    samples[i] = v;
  }
  return Create("", std::move(samples), channels, rate);
}

}  // namespace engine
