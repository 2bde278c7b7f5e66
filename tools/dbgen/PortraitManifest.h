#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/dbgen/SourceModel.h"

namespace Kestrova::DbGen {

// The credits of one picture as the portrait pack's manifest gives them.
struct PortraitCredit {
    std::string file;  // picture name without extension
    std::string author;
    std::string sourceLink;
    std::string licenceName;   // "Public Domain" of "Public Domain (painting dated 1776)"
    std::string licenceBasis;  // "painting dated 1776", or empty
    std::string licenceLink;
    // What the row says of the picture, for its look: the credit line, the caption and the
    // licence name with its basis; and the died column.
    std::string description;
    std::string died;
    SourcePosition where;
};

// The pack's manifest.tsv: one row of credits per picture. A row that cannot credit its
// picture (empty author, source or licence, a licence link that is not https, a second row
// for a picture, a licence whose link differs from an earlier row's) is refused and named;
// its picture is then simply not playable. Nothing here stops a build.
class PortraitManifest {
public:
    static constexpr std::string_view FILE_NAME = "manifest.tsv";

    static PortraitManifest Load(const std::filesystem::path& path);

    // The accepted credit of a picture name, or nullptr.
    const PortraitCredit* Find(std::string_view file) const;
    // True when some row names the picture, accepted or refused.
    bool Lists(std::string_view file) const { return listed_.contains(file); }
    const std::map<std::string, PortraitCredit, std::less<>>& credits() const { return credits_; }
    // "file:line: field: reason" per refused row, or why the file could not be read.
    const std::vector<std::string>& refused() const { return refused_; }
    std::size_t rowsRead() const { return rowsRead_; }

    // Splits "Public Domain (painting dated 1776 in the caption)" into the licence's name
    // and the basis in parentheses; a name without a trailing parenthesis has no basis.
    static std::pair<std::string, std::string> SplitLicenceName(std::string_view text);

private:
    std::map<std::string, PortraitCredit, std::less<>> credits_;
    std::set<std::string, std::less<>> listed_;
    std::vector<std::string> refused_;
    std::size_t rowsRead_ = 0;
};

}  // namespace Kestrova::DbGen
