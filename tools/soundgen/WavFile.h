#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace Kestrova::SoundGen {

// Writes 16-bit mono PCM WAV files (the RIFF layout every mixer reads).
class WavFile {
public:
    // False, with the reason in *error, when the file cannot be written; a partial file is
    // removed.
    static bool Write(const std::filesystem::path& file, std::span<const std::int16_t> samples,
                      int sampleRate, std::string* error = nullptr);
};

}  // namespace Kestrova::SoundGen
