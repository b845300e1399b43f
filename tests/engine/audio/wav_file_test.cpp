/*
 * Checks the bytes encodeWav makes from a clip in memory: first the 44-byte header, then the
 * 16-bit samples that follow it. Both tests read the numbers back through readLittle.
 */
#include "engine/audio/wav_file.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace eng::audio {
namespace {

// Goes from the highest byte down, so 0x22 0x56 gives 0x56, then 0x5622 = 22050. Nothing checks
// the bounds, and at most 4 bytes fit the result.
std::uint32_t readLittle(const std::vector<std::uint8_t>& bytes, size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<size_t>(i)];
  return value;
}

TEST(WavFile, HeaderDescribesMono16BitSamples) {
  Pcm pcm{22050, 1, std::vector<float>(1000, 0.0f)};
  std::vector<std::uint8_t> bytes = encodeWav(pcm);
  // 1000 samples of two bytes follow the header. This has to stop the test on failure, since the
  // reads below need those bytes.
  ASSERT_EQ(bytes.size(), 44u + 2000u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(readLittle(bytes, 4, 4), 36u + 2000u);
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(readLittle(bytes, 20, 2), 1u);      // integer PCM
  EXPECT_EQ(readLittle(bytes, 22, 2), 1u);      // channels
  EXPECT_EQ(readLittle(bytes, 24, 4), 22050u);  // sample rate
  EXPECT_EQ(readLittle(bytes, 28, 4), 44100u);  // bytes a second
  EXPECT_EQ(readLittle(bytes, 32, 2), 2u);      // bytes a frame
  EXPECT_EQ(readLittle(bytes, 34, 2), 16u);     // bits a sample
  EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
  EXPECT_EQ(readLittle(bytes, 40, 4), 2000u);
}

TEST(WavFile, SamplesAreScaledRoundedAndKeptInRange) {
  struct Sample {
    float value;
    std::int16_t stored;
  };
  // The scale is 32767 both ways: 0.5 gives 16383.5, rounded away from zero, and values beyond
  // full scale stop at the limit.
  const Sample samples[] = {{0.0f, 0},       {1.0f, 32767}, {-1.0f, -32767}, {0.5f, 16384},
                            {-0.25f, -8192}, {1.5f, 32767}, {-3.0f, -32767}};
  Pcm pcm{44100, 1, {}};
  for (const Sample& s : samples) pcm.samples.push_back(s.value);
  std::vector<std::uint8_t> bytes = encodeWav(pcm);
  for (size_t i = 0; i < std::size(samples); ++i) {
    // The cast restores the sign: -8192 is read back as 57344.
    auto stored = static_cast<std::int16_t>(readLittle(bytes, 44 + 2 * i, 2));
    EXPECT_EQ(stored, samples[i].stored) << samples[i].value;
  }
}

}  // namespace
}  // namespace eng::audio
