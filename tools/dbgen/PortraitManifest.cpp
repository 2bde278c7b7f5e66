/*
 * Turns the rows of a tab-separated manifest into picture credits that can be looked up by name.
 * Load has TsvFile read the file, then takes the rows in file order, because the duplicate and
 * licence link checks compare a row with those accepted before it. A row's checks stop at its
 * first fault, so a refused row gets one message. Find answers from the accepted rows alone.
 */
#include "tools/dbgen/PortraitManifest.h"

#include <array>
#include <tuple>

#include "tools/dbgen/Diagnostics.h"
#include "tools/dbgen/TsvFile.h"

namespace Kestrova::DbGen {

namespace {

constexpr std::array<std::string_view, 5> REQUIRED_COLUMNS = {"file", "author", "source_link",
                                                              "license_name", "license_link"};
// Descriptive columns of the pack; the database takes only the portrait's look from them.
constexpr std::array<std::string_view, 7> OTHER_COLUMNS = {
    "person", "born", "died", "kind", "book_license", "credit", "caption"};
// Positions in a row, where the five required fields come first and the optional ones follow: died
// is third in OTHER_COLUMNS, so 5 + 2 = 7. A change to either array can shift these.
constexpr std::size_t DIED_FIELD = 7;
constexpr std::size_t CREDIT_FIELD = 10;
constexpr std::size_t CAPTION_FIELD = 11;
constexpr std::string_view HTTPS = "https://";

// Strips spaces only; the result is a view into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Text of spaces alone ends here, as substr would throw on npos.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Locate(const SourcePosition& where, std::string_view field, std::string_view reason) {
    return where.file + ":" + std::to_string(where.line) + ": " + std::string(field) + ": " +
           std::string(reason);
}

}  // namespace

std::pair<std::string, std::string> PortraitManifest::SplitLicenceName(std::string_view text) {
    text = Trimmed(text);
    // The first " (" splits, so a basis may hold parentheses of its own.
    const std::size_t open = text.find(" (");
    if (!text.ends_with(')') || open == std::string_view::npos) {
        return {std::string(text), ""};
    }
    // "Public Domain (painting dated 1776)" has 35 characters and open is 13, so this takes 35 -
    // 13 - 3 = 19 from position 15; the 3 are the space and both parentheses.
    const std::string_view basis = text.substr(open + 2, text.size() - open - 3);
    return {std::string(Trimmed(text.substr(0, open))), std::string(Trimmed(basis))};
}

PortraitManifest PortraitManifest::Load(const std::filesystem::path& path) {
    PortraitManifest manifest;
    Diagnostics reading;
    const auto file = TsvFile::Load(path, REQUIRED_COLUMNS, reading, OTHER_COLUMNS);
    if (!file) {
        manifest.refused_ = reading.errors();
        return manifest;
    }
    std::map<std::string, std::string> licenceLinks;  // name -> link of its first row
    for (const TsvFile::Row& row : file->rows()) {
        ++manifest.rowsRead_;
        PortraitCredit credit;
        credit.file = Trimmed(row.fields[0]);
        credit.author = Trimmed(row.fields[1]);
        credit.sourceLink = Trimmed(row.fields[2]);
        std::tie(credit.licenceName, credit.licenceBasis) = SplitLicenceName(row.fields[3]);
        credit.licenceLink = Trimmed(row.fields[4]);
        credit.description =
            row.fields[CREDIT_FIELD] + "\n" + row.fields[CAPTION_FIELD] + "\n" + row.fields[3];
        credit.died = Trimmed(row.fields[DIED_FIELD]);
        credit.where = row.where;
        // Must come before the checks, so that Lists also knows a refused picture.
        manifest.listed_.insert(credit.file);
        std::string field;
        std::string reason;
        if (credit.file.empty()) {
            field = "file", reason = "empty";
        } else if (manifest.credits_.contains(credit.file)) {
            // Only accepted rows count as first: a good row after a refused one for the same
            // picture is still taken.
            field = "file", reason = "second row for '" + credit.file + "', first on line " +
                                     std::to_string(manifest.credits_.at(credit.file).where.line);
        } else if (credit.author.empty()) {
            field = "author", reason = "empty";
        } else if (credit.sourceLink.empty()) {
            field = "source_link", reason = "empty";
        } else if (credit.licenceName.empty()) {
            field = "license_name", reason = "empty";
        } else if (!credit.licenceLink.starts_with(HTTPS) ||
                   credit.licenceLink.size() == HTTPS.size()) {
            field = "license_link", reason = "'" + credit.licenceLink + "' is not an https address";
        } else if (const auto [it, inserted] =
                       licenceLinks.emplace(credit.licenceName, credit.licenceLink);
                   !inserted && it->second != credit.licenceLink) {
            // emplace leaves an existing entry alone, so the first link stands. As the last check,
            // it is not reached by rows with another fault, which therefore cannot set a licence's
            // link.
            field = "license_link", reason = "'" + credit.licenceName + "' is linked to " +
                                             it->second + " by an earlier row";
        }
        if (!reason.empty()) {
            manifest.refused_.push_back(
                Locate(row.where, field, reason + "; '" + credit.file + "' is not playable"));
            continue;
        }
        manifest.credits_.emplace(credit.file, std::move(credit));
    }
    // Faults found in a file that could still be used follow the row refusals.
    for (const std::string& error : reading.errors()) {
        manifest.refused_.push_back(error);
    }
    return manifest;
}

const PortraitCredit* PortraitManifest::Find(std::string_view file) const {
    const auto found = credits_.find(file);
    return found == credits_.end() ? nullptr : &found->second;
}

}  // namespace Kestrova::DbGen
