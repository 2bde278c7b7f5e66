// kestrova_soundgen --output <folder>: writes the game's sound effects as WAV files.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "tools/soundgen/GameSounds.h"
#include "tools/soundgen/Synthesizer.h"
#include "tools/soundgen/WavFile.h"

int main(int argc, char** argv) {
    using namespace Kestrova::SoundGen;
    std::filesystem::path output;
    // Stopping one short of argc guarantees a value after the flag; a trailing "--output" is
    // skipped and ends in the usage message. If the flag repeats, the last value wins.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "--output") {
            output = argv[++i];
        }
    }
    if (output.empty()) {
        std::fprintf(stderr, "usage: kestrova_soundgen --output <folder>\n");
        return 2;
    }
    std::error_code ec;
    // ec is not checked here: if the folder can't be created, the first Write fails and reports
    // it.
    std::filesystem::create_directories(output, ec);
    for (const SoundRecipe& recipe : GameSounds::All()) {
        const auto samples = Synthesizer::Render(recipe);
        const auto file = output / (std::string(recipe.name) + ".wav");
        std::string error;
        // The first failure ends the run with 1; files already written stay.
        if (!WavFile::Write(file, samples, Synthesizer::SAMPLE_RATE, &error)) {
            std::fprintf(stderr, "kestrova_soundgen: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
