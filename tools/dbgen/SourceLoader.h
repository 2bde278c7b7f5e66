#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "tools/dbgen/Diagnostics.h"
#include "tools/dbgen/SourceModel.h"

namespace Kestrova::DbGen {

// Reads the three text sources of the quiz database (categories.tsv, persons.tsv, names.tsv)
// from one folder and checks that they fit together. Every fault is reported with
// its file, line and field; a source with faults must not be turned into a database.
class SourceLoader {
public:
    static constexpr std::string_view CATEGORIES_FILE = "categories.tsv";
    static constexpr std::string_view PERSONS_FILE = "persons.tsv";
    static constexpr std::string_view NAMES_FILE = "names.tsv";
    // The picture extensions a stored file name may carry.
    static constexpr std::array<std::string_view, 3> IMAGE_EXTENSIONS = {".png", ".jpg", ".jpeg"};

    static QuizSource Load(const std::filesystem::path& folder, Diagnostics& diagnostics);

    // The portrait name the game derives from a stored file name: every ".png", ".jpg" and
    // ".jpeg" removed, wherever it stands.
    static std::string ImageNameOf(std::string_view storedFileName);
};

}  // namespace Kestrova::DbGen
