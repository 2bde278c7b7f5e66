#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/dbgen/Diagnostics.h"

namespace Kestrova::DbGen {

// A tab-separated source file: a header line naming the columns, then one record per line.
// Blank lines and lines starting with '#' are skipped, so sources can carry comments.
// Fields come back in the order the caller asked for, whatever order the header uses.
class TsvFile {
public:
    struct Row {
        SourcePosition where;
        std::vector<std::string> fields;  // one per requested column
    };

    // Reads path; its header must name every one of `columns` and may name any of
    // `optional`, whose fields follow them in each row (empty when the header lacks it).
    // Faults go to diagnostics; nothing is returned when the file cannot be used at all
    // (missing, bad header).
    static std::optional<TsvFile> Load(const std::filesystem::path& path,
                                       std::span<const std::string_view> columns,
                                       Diagnostics& diagnostics,
                                       std::span<const std::string_view> optional = {});

    // The same for a file's whole text; `fileName` names it in the diagnostics.
    static std::optional<TsvFile> Parse(std::string_view text, const std::string& fileName,
                                        std::span<const std::string_view> columns,
                                        Diagnostics& diagnostics,
                                        std::span<const std::string_view> optional = {});

    const std::vector<Row>& rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

}  // namespace Kestrova::DbGen
