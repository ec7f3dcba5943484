// Sounds load on first play, overlap, and a machine without audio plays on
// silently instead of failing.

#include "platform/sdl/mixer_sound.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/log_capture.hpp"
#include "services/test_files.hpp"

namespace vm {
namespace {

// A short mono 16-bit PCM WAV.
std::string tiny_wav() {
  // 441 samples at 44100 per second last 10 ms, and at two bytes each they make 882 data bytes.
  const std::uint32_t samples = 441, rate = 44100, data_bytes = samples * 2;
  std::string w;
  // RIFF numbers are stored low byte first, so the bytes are shifted out one by one and the result
  // does not depend on the host's byte order.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](std::uint16_t v) {
    w.push_back(static_cast<char>(v & 0xff));
    w.push_back(static_cast<char>(v >> 8));
  };
  w += "RIFF";
  // The RIFF size leaves out the first 8 bytes of the file: 36 further header bytes plus 882 of
  // data give 918.
  u32(36 + data_bytes);
  w += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  // Bytes per second: one channel of two-byte samples. It has to agree with the rate above and the
  // block size of 2 below.
  u32(rate * 2);
  u16(2);
  u16(16);
  w += "data";
  u32(data_bytes);
  for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(i % 2 ? 9000 : 0));
  return w;
}

// Runs with SDL's audio driver set for the test, and put back afterwards.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    // The old value is copied before setenv(), which may invalidate the pointer getenv() returned.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    ::setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    // An empty old_ stands for a variable that was not set, so it is removed again.
    if (old_.empty()) ::unsetenv("SDL_AUDIODRIVER");
    else ::setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
  }

 private:
  std::string old_;
};

// Registers one good sound, one whose file is not a real WAV and one whose file does not exist.
// The files live in `dir`, which must outlast the sound because loading waits for the first play.
art::Pack pack_in(const test::TempDir& dir) {
  art::Pack pack;
  pack.folder = dir.path();
  test::write_bytes(dir.file("button.wav"), tiny_wav());
  test::write_bytes(dir.file("broken.wav"), "RIFF, but not really");
  pack.sounds = {{"Button", "button.wav"}, {"Broken", "broken.wav"}, {"Gone", "missing.wav"}};
  return pack;
}

TEST(MixerSound, LoadsEachSoundOnceOnFirstPlayAndLogsBadOnesOnce) {
  // Must come before the sound, since SDL reads the variable when audio starts. Declared first, it
  // is also restored last.
  AudioDriver driver("dummy");
  test::TempDir dir;
  test::Logged log;
  sdl::MixerSound sound(pack_in(dir), log.fn());
  // Nothing is opened until there is something to play.
  EXPECT_FALSE(sound.device_tried());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  sound.stop_all();
  EXPECT_FALSE(sound.device_tried());
  // Asking silent() is what opens the device here, which the SDL_WasInit() checks before and after
  // it show.
  ASSERT_FALSE(sound.silent()) << log.all();
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_EQ(sound.loaded(), 0u);
  for (int i = 0; i < 3; ++i) sound.play("Button");  // overlapping plays
  EXPECT_EQ(sound.loaded(), 1u);
  // Two rounds over three bad names are six failed plays but must give three log lines, one per
  // name.
  for (int i = 0; i < 2; ++i) {
    sound.play("Broken");
    sound.play("Gone");
    sound.play("Unregistered");
  }
  sound.stop_all();
  EXPECT_EQ(sound.loaded(), 1u);
  ASSERT_EQ(log.lines.size(), 3u) << log.all();
  EXPECT_TRUE(log.mentions(dir.file("broken.wav")));
  EXPECT_TRUE(log.mentions(dir.file("missing.wav")));
  EXPECT_TRUE(log.mentions("no sound is registered as \"Unregistered\""));
}

TEST(MixerSound, WithoutAnAudioDeviceItIsSilentWithOneLogLine) {
  AudioDriver driver("no-such-audio-driver");
  test::TempDir dir;
  test::Logged log;
  sdl::MixerSound sound(pack_in(dir), log.fn());
  EXPECT_TRUE(sound.silent());
  sound.play("Button");
  // Without a device even an unknown name adds no line, so the log still holds just the one about
  // missing audio.
  sound.play("Unregistered");
  sound.stop_all();
  EXPECT_EQ(sound.loaded(), 0u);
  ASSERT_EQ(log.lines.size(), 1u) << log.all();
  EXPECT_TRUE(log.mentions("without sound"));
}

}  // namespace
}  // namespace vm
