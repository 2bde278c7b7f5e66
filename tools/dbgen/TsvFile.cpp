/*
 * Parses tab-separated text into rows whose fields stand in the caller's column order. Load reads
 * the whole file and hands it to Parse, which takes the first line that is not skipped as the
 * header and builds from it a map from header position to requested column. Each later line is
 * placed through that map. A bad header ends the parse without a result, while an overlong record
 * is only reported and dropped, so callers must look at the diagnostics even when they get a
 * table.
 */
#include "tools/dbgen/TsvFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Kestrova::DbGen {

namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// Keeps empty fields: "a", two tabs and "b" give "a", "" and "b". The result has at least one
// field.
std::vector<std::string> SplitTabs(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // When no tab is left, tab - start is a huge count, which substr cuts to the end of the
        // line.
        fields.emplace_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// A line of nothing but tabs counts as blank, not as a record of empty fields. A '#' marks a
// comment only as the very first character.
bool IsSkipped(std::string_view line) {
    return line.empty() || line.front() == '#' ||
           line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

std::optional<TsvFile> TsvFile::Load(const std::filesystem::path& path,
                                     std::span<const std::string_view> columns,
                                     Diagnostics& diagnostics,
                                     std::span<const std::string_view> optional) {
    const std::string fileName = path.string();
    // Binary mode leaves line ends as they are in the file; Parse removes the '\r' itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        diagnostics.Error({fileName, 0}, "", "cannot open the file");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), fileName, columns, diagnostics, optional);
}

std::optional<TsvFile> TsvFile::Parse(std::string_view whole, const std::string& fileName,
                                      std::span<const std::string_view> columns,
                                      Diagnostics& diagnostics,
                                      std::span<const std::string_view> optional) {
    std::istringstream in{std::string(whole)};
    TsvFile file;
    // Required columns come first, so a column's index in known is also its index in Row::fields.
    std::vector<std::string_view> known(columns.begin(), columns.end());
    known.insert(known.end(), optional.begin(), optional.end());
    std::vector<std::size_t> order;  // header position -> requested column
    bool haveHeader = false;
    std::string text;
    for (int lineNumber = 1; std::getline(in, text); ++lineNumber) {
        std::string_view line = text;
        if (lineNumber == 1 && line.starts_with(UTF8_BOM)) {
            line.remove_prefix(UTF8_BOM.size());
        }
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // Skipped lines still advance lineNumber, so messages give the line as an editor shows it.
        if (IsSkipped(line)) {
            continue;
        }
        const SourcePosition where{fileName, lineNumber};
        std::vector<std::string> fields = SplitTabs(line);
        if (!haveHeader) {
            bool usable = true;
            for (const std::string& name : fields) {
                const auto found = std::find(known.begin(), known.end(), name);
                if (found == known.end()) {
                    diagnostics.Error(where, name, "unknown column in the header");
                    usable = false;
                    continue;
                }
                const auto index = static_cast<std::size_t>(found - known.begin());
                if (std::find(order.begin(), order.end(), index) != order.end()) {
                    diagnostics.Error(where, name, "a column is named twice in the header");
                    usable = false;
                } else {
                    // For requested columns id, name, theme and the header name, id, theme, order
                    // becomes 1, 0, 2. A record "Ada", "7" then yields "7", "Ada" and an empty
                    // theme.
                    order.push_back(index);
                }
            }
            for (const std::string_view column : columns) {
                if (std::find(fields.begin(), fields.end(), column) == fields.end()) {
                    diagnostics.Error(where, column, "column missing from the header");
                    usable = false;
                }
            }
            // Tested after both loops, so the header's faults are all reported in one run.
            if (!usable) {
                return std::nullopt;
            }
            haveHeader = true;
            continue;
        }
        if (fields.size() > order.size()) {
            diagnostics.Error(where, "",
                              "has " + std::to_string(fields.size()) +
                                  " fields, the header names " + std::to_string(order.size()));
            continue;
        }
        // Trailing empty fields may be left out, as editors often drop trailing tabs.
        Row row{where, std::vector<std::string>(known.size())};
        // The size check above keeps i within order. Columns the header or the record leaves out
        // keep their initial empty string.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            row.fields[order[i]] = std::move(fields[i]);
        }
        file.rows_.push_back(std::move(row));
    }
    // Reached with an empty text or one of comments only. A header without records is valid and
    // gives a table with no rows.
    if (!haveHeader) {
        diagnostics.Error({fileName, 0}, "", "the file has no header line");
        return std::nullopt;
    }
    return file;
}

}  // namespace Kestrova::DbGen
