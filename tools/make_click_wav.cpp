// Writes the short button click of the demo art pack as a 16-bit mono PCM
// WAV file. The sound is computed, not recorded, so the pack carries no
// third-party audio and the file can be rebuilt bit for bit:
//
//   make_click_wav assets/demo/sounds/button.wav

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kRate = 44100;
constexpr double kSeconds = 0.06;
constexpr double kPi = 3.14159265358979323846;

// A falling tone for body plus a burst of noise for the tick at the start;
// both fade out fast, as a tapped plastic key does.
std::vector<std::int16_t> click_samples() {
  const auto count = static_cast<std::size_t>(kRate * kSeconds);
  std::vector<std::int16_t> out(count);
  std::uint32_t noise = 0x1234567u;  // fixed seed: the same file every build
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    noise = noise * 1664525u + 1013904223u;
    const double white = static_cast<double>(noise >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    phase += 2 * kPi * (1800.0 - 9000.0 * t) / kRate;
    const double tone = std::sin(phase) * std::exp(-t * 70.0);
    const double tick = white * std::exp(-t * 900.0);
    const double attack = std::min(1.0, t * kRate / 16.0);  // no step at the first sample
    const double v = attack * (0.55 * tone + 0.35 * tick);
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
  }
  return out;
}

void put16(std::ofstream& f, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  f.write(b, 2);
}

void put32(std::ofstream& f, std::uint32_t v) {
  put16(f, static_cast<std::uint16_t>(v & 0xFFFF));
  put16(f, static_cast<std::uint16_t>(v >> 16));
}

bool write_wav(const std::string& path, const std::vector<std::int16_t>& samples) {
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  f.write("RIFF", 4);
  put32(f, 36 + data_bytes);
  f.write("WAVEfmt ", 8);
  put32(f, 16);         // fmt chunk size
  put16(f, 1);          // PCM
  put16(f, 1);          // mono
  put32(f, kRate);
  put32(f, kRate * 2);  // bytes per second
  put16(f, 2);          // bytes per frame
  put16(f, 16);         // bits per sample
  f.write("data", 4);
  put32(f, data_bytes);
  for (std::int16_t s : samples) put16(f, static_cast<std::uint16_t>(s));
  return static_cast<bool>(f.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.wav\n", argv[0]);
    return 2;
  }
  if (!write_wav(argv[1], click_samples())) {
    std::fprintf(stderr, "%s: cannot write the file\n", argv[1]);
    return 1;
  }
  return 0;
}
