/*
 * Serializes samples into a RIFF/WAVE file: a 44-byte header, then the sample data. Header fields
 * and samples go through the same little-endian helpers, so the bytes don't depend on the host's
 * byte order. Stream errors are checked once at the end, and failures share one cleanup path.
 */
#include "tools/soundgen/WavFile.h"

#include <fstream>
#include <system_error>

namespace Kestrova::SoundGen {

namespace {

constexpr std::uint16_t PCM_FORMAT = 1;
constexpr std::uint16_t CHANNELS = 1;
constexpr std::uint16_t BITS_PER_SAMPLE = 16;
constexpr std::uint32_t FMT_CHUNK_SIZE = 16;
// 4 for "WAVE", 8 + 16 for the fmt chunk, 8 for the data header; the first 8 bytes of the file are
// not counted.
constexpr std::uint32_t HEADER_SIZE_AFTER_RIFF = 36;  // "WAVE" + fmt chunk + data chunk header

// Low byte first: 0x1234 is written as 34 12.
void PutU16(std::ofstream& out, std::uint16_t value) {
    const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    out.write(bytes, 2);
}

void PutU32(std::ofstream& out, std::uint32_t value) {
    const char bytes[4] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
                           static_cast<char>((value >> 16) & 0xFF),
                           static_cast<char>((value >> 24) & 0xFF)};
    out.write(bytes, 4);
}

}  // namespace

bool WavFile::Write(const std::filesystem::path& file, std::span<const std::int16_t> samples,
                    int sampleRate, std::string* error) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (out) {
            out.write("RIFF", 4);
            PutU32(out, HEADER_SIZE_AFTER_RIFF + dataBytes);
            out.write("WAVEfmt ", 8);
            PutU32(out, FMT_CHUNK_SIZE);
            PutU16(out, PCM_FORMAT);
            PutU16(out, CHANNELS);
            PutU32(out, rate);
            // Bytes per second: a rate of 8000 gives 8000 * 1 * 16 / 8 = 16000.
            PutU32(out, rate * CHANNELS * BITS_PER_SAMPLE / 8);
            PutU16(out, CHANNELS * BITS_PER_SAMPLE / 8);
            PutU16(out, BITS_PER_SAMPLE);
            out.write("data", 4);
            PutU32(out, dataBytes);
            for (const std::int16_t sample : samples) {
                PutU16(out, static_cast<std::uint16_t>(sample));
            }
            // Forces out buffered bytes so that a late write error shows in the stream state
            // before success is returned.
            out.flush();
            if (out) {
                return true;
            }
        }
    }
    if (error != nullptr) {
        *error = "cannot write " + file.string();
    }
    // The stream's scope has ended, so the file is closed before removal, which Windows needs.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return false;
}

}  // namespace Kestrova::SoundGen
