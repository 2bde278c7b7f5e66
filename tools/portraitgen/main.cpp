// kestrova_portraitgen --source <folder> --output <folder>: paints a stand-in portrait for every
// person of a quiz database source, as <portrait name>.png (the name the game looks up).
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "tools/dbgen/Diagnostics.h"
#include "tools/dbgen/SourceLoader.h"
#include "tools/portraitgen/PortraitPainter.h"

int main(int argc, char** argv) {
    using namespace Kestrova;
    std::filesystem::path source;
    std::filesystem::path output;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--source") {
            source = argv[i + 1];
        } else if (option == "--output") {
            output = argv[i + 1];
        }
    }
    if (source.empty() || output.empty()) {
        std::fprintf(stderr, "usage: kestrova_portraitgen --source <folder> --output <folder>\n");
        return 2;
    }
    DbGen::Diagnostics diagnostics;
    const DbGen::QuizSource quiz = DbGen::SourceLoader::Load(source, diagnostics);
    if (diagnostics.HasErrors()) {
        for (const std::string& error : diagnostics.errors()) {
            std::fprintf(stderr, "%s\n", error.c_str());
        }
        return 1;
    }
    // Painted afresh each time, so a person taken out of the source loses its picture too.
    std::error_code ec;
    std::filesystem::remove_all(output, ec);
    std::filesystem::create_directories(output, ec);
    if (ec) {
        std::fprintf(stderr, "kestrova_portraitgen: %s: %s\n", output.c_str(),
                     ec.message().c_str());
        return 1;
    }
    for (const DbGen::Person& person : quiz.persons) {
        const auto file = output / (DbGen::SourceLoader::ImageNameOf(person.image) + ".png");
        std::string error;
        if (!PortraitGen::PortraitPainter::Write(person.id, person.sex == "female", file, error)) {
            std::fprintf(stderr, "kestrova_portraitgen: %s\n", error.c_str());
            return 1;
        }
    }
    std::printf("%zu portraits painted into %s\n", quiz.persons.size(), output.c_str());
    return 0;
}
