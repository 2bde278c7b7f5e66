#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "tools/dbgen/Diagnostics.h"
#include "tools/dbgen/SourceModel.h"
#include "tools/dbgen/TsvFile.h"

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

    // Opens one source by file name with the columns it needs (TsvFile::Load on a folder's
    // file, or TsvFile::Parse on a text held in memory).
    using Opener = std::function<std::optional<TsvFile>(
        std::string_view fileName, std::span<const std::string_view> columns,
        std::span<const std::string_view> optional, Diagnostics& diagnostics)>;
    static QuizSource Load(const Opener& open, Diagnostics& diagnostics);

    // The portrait name the game derives from a stored file name: every ".png", ".jpg" and
    // ".jpeg" removed, wherever it stands.
    static std::string ImageNameOf(std::string_view storedFileName);
};

}  // namespace Kestrova::DbGen
