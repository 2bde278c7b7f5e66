// kestrova_icongen: rasterises the app icon (SVG) into the square PNG sizes a desktop's icon
// theme wants, at build time: kestrova_icongen --svg FILE --output FOLDER --sizes 16,32,...
// writes FOLDER/<size>x<size>/kestrova.png for each size.
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int MAX_SIZE_PX = 1024;

// Reads a comma-separated list of sizes from 1 to MAX_SIZE_PX. One bad part rejects the whole
// list, and the empty result makes main print the usage.
std::vector<int> ParseSizes(std::string_view text) {
    std::vector<int> sizes;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        int size = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), size);
        // The end check refuses trailing characters, so "16px" fails although from_chars reads 16
        // from it. An empty part fails as well, as in "16,,32".
        if (error != std::errc{} || end != part.data() + part.size() || size <= 0 ||
            size > MAX_SIZE_PX) {
            return {};
        }
        sizes.push_back(size);
        // A comma at the very end leaves no text and stops the loop, so "16," still gives 16.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return sizes;
}

// Opens the SVG anew for each size and has it rasterised at that size, so no bitmap is ever
// rescaled.
bool WriteSize(const std::string& svg, const std::filesystem::path& output, int size) {
    SDL_RWops* file = SDL_RWFromFile(svg.c_str(), "rb");
    if (file == nullptr) {
        std::fprintf(stderr, "kestrova_icongen: cannot read %s: %s\n", svg.c_str(), SDL_GetError());
        return false;
    }
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(file, size, size);
    // The loader leaves the stream open, so it is closed here, before the check, to cover a failed
    // load too.
    SDL_RWclose(file);
    if (picture == nullptr) {
        std::fprintf(stderr, "kestrova_icongen: cannot rasterise %s: %s\n", svg.c_str(),
                     IMG_GetError());
        return false;
    }
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = output / name;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path png = folder / "kestrova.png";
    // A folder that already exists is no error. If it could not be made, the save is not tried and
    // the message below reports the failure.
    const bool saved = !error && IMG_SavePNG(picture, png.c_str()) == 0;
    SDL_FreeSurface(picture);
    if (!saved) {
        std::fprintf(stderr, "kestrova_icongen: cannot write %s\n", png.c_str());
    }
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    std::string svg;
    std::filesystem::path output;
    std::vector<int> sizes;
    // Options come in pairs of name and value. The loop bound guarantees that argv[i + 1] exists;
    // a last name without a value is passed over.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--svg") {
            svg = argv[i + 1];
        } else if (option == "--output") {
            output = argv[i + 1];
        } else if (option == "--sizes") {
            sizes = ParseSizes(argv[i + 1]);
        }
    }
    if (svg.empty() || output.empty() || sizes.empty()) {
        std::fprintf(stderr, "usage: kestrova_icongen --svg FILE --output FOLDER --sizes 16,32\n");
        return 2;
    }
    for (const int size : sizes) {
        // The first failure ends the run, and sizes written before it stay on disk.
        if (!WriteSize(svg, output, size)) {
            return 1;
        }
    }
    return 0;
}
