#pragma once
// 16-bit PCM WAV files, the format every player and sox read.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/pcm.hpp"

namespace eng::audio {

std::vector<std::uint8_t> encodeWav(const Pcm& pcm);
// Throws std::runtime_error naming the file if it cannot be written.
void writeWav(const Pcm& pcm, const std::filesystem::path& file);

}  // namespace eng::audio
