/*
 * Builds a whole WAV file in memory, a 44-byte header followed by 16-bit samples, and writes it to
 * disk in one go. The sizes in the header are computed from the sample count before any sample is
 * written, so nothing has to be patched afterwards.
 */
#include "engine/audio/wav_file.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace eng::audio {

namespace {

// WAV is little-endian whatever the machine.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  // Lowest byte first: 0x1234 in two bytes goes out as 0x34, 0x12.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// GCC 12 sees a write past the end in a vector insert that grows the vector first.
#if !defined(__clang__)  // GCC only: clang does not know the warning
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
// The array of five admits only four-letter tags; the closing null is left out.
void putText(std::vector<std::uint8_t>& out, const char (&text)[5]) { out.insert(out.end(), text, text + 4); }
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace

std::vector<std::uint8_t> encodeWav(const Pcm& pcm) {
  constexpr int kBytesPerSample = 2;
  auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * kBytesPerSample);
  auto channels = static_cast<std::uint32_t>(pcm.channels);
  auto rate = static_cast<std::uint32_t>(pcm.sampleRate);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putText(out, "RIFF");
  // The size counts what follows this field: the 44 header bytes less the first 8, plus the
  // samples.
  put(out, 36 + dataBytes, 4);
  putText(out, "WAVE");
  putText(out, "fmt ");
  put(out, 16, 4);
  put(out, 1, 2);  // integer PCM
  put(out, channels, 2);
  put(out, rate, 4);
  put(out, rate * channels * kBytesPerSample, 4);
  put(out, channels * kBytesPerSample, 2);
  put(out, 8 * kBytesPerSample, 2);
  putText(out, "data");
  put(out, dataBytes, 4);
  for (float s : pcm.samples) {
    // Clamping first keeps the result within 16 bits; -1 becomes -32767, mirroring 1.
    auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    put(out, static_cast<std::uint16_t>(value), 2);
  }
  return out;
}

void writeWav(const Pcm& pcm, const std::filesystem::path& file) {
  std::vector<std::uint8_t> bytes = encodeWav(pcm);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream failed, so this catches both.
  if (!out) throw std::runtime_error(file.string() + ": cannot write");
}

}  // namespace eng::audio
