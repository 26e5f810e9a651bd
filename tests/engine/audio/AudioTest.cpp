/*
 * Runs audio sources frame by frame in a test world and checks how long they count as playing,
 * which samples the mixer hands to a backend, and how WAV bytes become clips. The sounds are clips
 * of one constant level, so a mixed sample can be compared with a single number. Wav() builds file
 * images in memory, which are either decoded directly or written to disk for the loader registered
 * under the extension.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// 1000 samples on one channel at 1000 Hz last one second. The rate equals RecordingBackend's, so
// at pitch 1 one clip sample corresponds to one output frame.
std::unique_ptr<AudioClip> OneSecondClip(float level = 0.5f) {
  return AudioClip::Create("beep", std::vector<float>(1000, level), 1, 1000);
}

TEST(AudioSourceTest, PlaysForTheClipLengthDividedByPitchOnRealTime) {
  struct Case {
    float pitch;
    int framesPlaying;  // 60 Hz frames
  };
  const Case cases[] = {{1.0f, 60}, {2.0f, 30}, {0.5f, 120}};
  for (const Case& c : cases) {
    engine::testing::World world;
    auto clip = OneSecondClip();
    auto* source = world.Create()->AddComponent<AudioSource>();
    source->SetClip(clip.get());
    source->SetPitch(c.pitch);
    Time::timeScale = 0.0f;  // the game's clock doesn't hold the sound back
    source->Play();
    // Stops one frame short of the end, so that the next single step has to be the one that
    // finishes the sound: at pitch 2 that is 29 frames, then the 30th.
    world.Step(c.framesPlaying - 1);
    EXPECT_TRUE(source->isPlaying()) << c.pitch;
    world.Step();
    EXPECT_FALSE(source->isPlaying()) << c.pitch;
  }
}

TEST(AudioSourceTest, MuteKeepsTimingStopAndLoopBehave) {
  engine::testing::World world;
  auto clip = OneSecondClip();
  GameObject* go = world.Create();
  auto* muted = go->AddComponent<AudioSource>();
  muted->SetClip(clip.get());
  muted->SetMute(true);
  muted->Play();
  auto* looping = world.Create()->AddComponent<AudioSource>();
  looping->SetClip(clip.get());
  looping->SetLoop(true);
  looping->Play();
  world.Step(59);
  EXPECT_TRUE(muted->isPlaying());
  world.Step();
  EXPECT_FALSE(muted->isPlaying());
  // Brings the looping source to 160 frames, far past its 60-frame clip, so it can still be
  // playing only because it started over.
  world.Step(100);
  EXPECT_TRUE(looping->isPlaying());
  looping->Stop();
  EXPECT_FALSE(looping->isPlaying());
  auto* none = world.Create()->AddComponent<AudioSource>();
  none->Play();  // without a clip there is nothing to play
  EXPECT_FALSE(none->isPlaying());
}

// Appends every block it is given, so an index into the vector counts from the first step on. The
// vector belongs to the test because the backend itself is moved into the audio system and can't
// be asked afterwards.
struct RecordingBackend : AudioBackend {
  std::vector<float>* out;
  explicit RecordingBackend(std::vector<float>* o) : out(o) {}
  int sampleRate() const override { return 1000; }
  int channels() const override { return 2; }
  void Submit(std::span<const float> s) override { out->insert(out->end(), s.begin(), s.end()); }
};

TEST(AudioSystemTest, MixesVolumePitchAndMuteForTheBackend) {
  engine::testing::World world(0.1f);
  std::vector<float> heard;
  world.engine().System<AudioSystem>().SetBackend(std::make_unique<RecordingBackend>(&heard));
  auto loud = OneSecondClip(0.5f);
  auto quiet = OneSecondClip(0.25f);
  auto* a = world.Create()->AddComponent<AudioSource>();
  a->SetClip(loud.get());
  a->SetVolume(0.5f);
  a->SetPitch(2.0f);
  auto* b = world.Create()->AddComponent<AudioSource>();
  b->SetClip(quiet.get());
  b->SetMute(true);
  a->Play();
  b->Play();
  world.Step(4);  // 0.4 s of output
  // Four steps of 0.1 s at 1000 frames a second, with two samples to a frame: 400 * 2 = 800.
  ASSERT_EQ(heard.size(), 800u);
  // 0.5 of level times 0.5 of volume. The muted source has a level of 0.25, so any leak from it
  // would show up in this sum.
  EXPECT_FLOAT_EQ(heard[0], 0.25f);  // mono clip on both channels, at half volume
  EXPECT_FLOAT_EQ(heard[1], 0.25f);
  world.Step(2);  // at pitch 2 the second clip is over after 0.5 s: silence follows
  // Samples are interleaved, hence the factor 2. Frame 490 reads the clip near position 980 of
  // 1000 at pitch 2, while frame 510 would need position 1020, past its end.
  EXPECT_FLOAT_EQ(heard[2 * 490], 0.25f);
  EXPECT_FLOAT_EQ(heard[2 * 510], 0.0f);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
}

// Puts a 44-byte header in front of the sample bytes. It doesn't check the fields against each
// other, so a test can ask for a broken file, such as one with no channels.
std::vector<unsigned char> Wav(int format, int channels, int rate, int bits,
                               const std::vector<unsigned char>& data) {
  std::vector<unsigned char> b;
  // Copies exactly four characters, so a tag must be that long: "fmt " needs its trailing space.
  auto put = [&](const char* s) { b.insert(b.end(), s, s + 4); };
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
  };
  put("RIFF");
  // This size counts what follows the field: 4 bytes for "WAVE", 24 for the format chunk and 8 for
  // the data chunk's header make 36, plus the samples.
  u32(static_cast<std::uint32_t>(36 + data.size()));
  put("WAVE");
  put("fmt ");
  u32(16);
  u16(static_cast<std::uint16_t>(format));
  u16(static_cast<std::uint16_t>(channels));
  u32(static_cast<std::uint32_t>(rate));
  // Bytes per second, then bytes per frame below: 16-bit stereo at 8000 Hz gives 32000 and 4.
  u32(static_cast<std::uint32_t>(rate * channels * bits / 8));
  u16(static_cast<std::uint16_t>(channels * bits / 8));
  u16(static_cast<std::uint16_t>(bits));
  put("data");
  u32(static_cast<std::uint32_t>(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

TEST(AudioClipTest, DecodesWavFilesAndNamesWhatIsWrong) {
  std::string error;
  // 16-bit stereo: two frames, the first at half scale on both sides.
  auto clip =
      AudioClip::DecodeWav(Wav(1, 2, 8000, 16, {0x00, 0x40, 0x00, 0xC0, 0x00, 0x00, 0xFF, 0x7F}), error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frames(), 2);
  EXPECT_FLOAT_EQ(clip->length(), 2.0f / 8000.0f);
  // The low byte comes first: 0x00, 0x40 is 16384, half of 32768, and 0x00, 0xC0 is -16384.
  EXPECT_FLOAT_EQ(clip->data()[0], 0.5f);
  EXPECT_FLOAT_EQ(clip->data()[1], -0.5f);
  auto eight = AudioClip::DecodeWav(Wav(1, 1, 100, 8, {128, 255, 0}), error);
  ASSERT_TRUE(eight);
  // 8-bit samples are unsigned with silence at 128, so 128 decodes to 0 and 0 to -1.
  EXPECT_FLOAT_EQ(eight->data()[0], 0.0f);
  EXPECT_FLOAT_EQ(eight->data()[2], -1.0f);

  struct Bad {
    std::vector<unsigned char> bytes;
    const char* fragment;
  };
  const Bad bad[] = {
      {{'R', 'I', 'F', 'F'}, "not a RIFF WAVE file"},
      {Wav(2, 1, 8000, 4, {0, 0}), "unsupported sample format 2"},
      {Wav(1, 0, 8000, 16, {0, 0}), "bad channel count"},
  };
  for (const Bad& b : bad) {
    // Clears the message of the case before, so that the fragment can only be found in this one's.
    error.clear();
    EXPECT_FALSE(AudioClip::DecodeWav(b.bytes, error));
    EXPECT_NE(error.find(b.fragment), std::string::npos) << error;
  }
}

TEST(AudioClipTest, WavFilesLoadThroughTheRegistryByExtension) {
  engine::testing::World world;
  auto path = world.dataDir() / "pick.wav";
  auto bytes = Wav(1, 1, 1000, 16, std::vector<unsigned char>(1000, 0));
  // The stream is a temporary: it closes at the end of this statement, which puts the bytes on
  // disk before the loader opens the file.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const auto* loader = TypeRegistry::FindFileLoader(".wav");
  ASSERT_NE(loader, nullptr);
  std::string error;
  auto asset = (*loader)(path, error);
  auto* clip = dynamic_cast<AudioClip*>(asset.get());
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->name(), "pick");
  // 1000 bytes are 500 samples of 16 bits, half a second at 1000 Hz.
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

}  // namespace
