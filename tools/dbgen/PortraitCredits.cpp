/*
 * Decides for each person whether its portrait can be used, and copies the credit of the picture
 * to the person. Apply joins persons, manifest and folder by image name, keeping the flags and the
 * credits in vectors parallel to source.persons. From those credits FillLicences rebuilds the
 * licence table. Apply then compares folder and manifest for leftovers, prints the faults, and has
 * PortraitLook set the looks of the persons in play.
 */
#include "tools/dbgen/PortraitCredits.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "tools/dbgen/PortraitLook.h"
#include "tools/dbgen/SourceLoader.h"

namespace Kestrova::DbGen {

namespace {

// Licence ids follow the names' order, so they do not move when the manifest's rows do.
void FillLicences(QuizSource& source, const std::vector<const PortraitCredit*>& credits) {
    // The map sorts by name and keeps one entry for each. emplace ignores a name it already has,
    // so the link and position come from the first person in source order with that licence.
    std::map<std::string, const PortraitCredit*> used;
    for (const PortraitCredit* credit : credits) {
        if (credit != nullptr) {
            used.emplace(credit->licenceName, credit);
        }
    }
    // Licences the source held before are dropped; the table ends up with those in use only.
    source.licences.clear();
    std::map<std::string, int> ids;
    for (const auto& [name, credit] : used) {
        // Ids start at 1 in name order: if persons use "B" and then "A", "A" gets 1 and "B" gets
        // 2.
        const int id = static_cast<int>(source.licences.size()) + 1;
        source.licences.push_back({id, name, credit->licenceLink, credit->where});
        ids.emplace(name, id);
    }
    // Persons out of play have a null credit here and keep the licenceId they had.
    for (std::size_t i = 0; i < credits.size(); ++i) {
        if (credits[i] != nullptr) {
            source.persons[i].licenceId = ids.at(credits[i]->licenceName);
        }
    }
}

}  // namespace

std::vector<bool> PortraitCredits::Apply(QuizSource& source, const PortraitManifest& manifest,
                                         const PortraitFolder* folder, std::ostream& out) {
    // Rows the manifest refused head the list, followed by the mismatches found below.
    std::vector<std::string> faults = manifest.refused();
    std::vector<bool> active;
    std::set<std::string, std::less<>> personImages;
    std::vector<const PortraitCredit*> credits;
    for (Person& person : source.persons) {
        const std::string imageName = SourceLoader::ImageNameOf(person.image);
        personImages.insert(imageName);
        const bool shipped = folder == nullptr || folder->HasPortrait(person.image);
        const PortraitCredit* credit = manifest.Find(imageName);
        const bool inPlay = shipped && credit != nullptr;
        active.push_back(inPlay);
        // A null entry keeps this vector in step with the persons. It is also null for a credited
        // picture that is not shipped, so that its licence does not enter the table.
        credits.push_back(inPlay ? credit : nullptr);
        if (inPlay) {
            person.creditsPending = false;
            person.author = credit->author;
            person.sourceLink = credit->sourceLink;
            person.licenceBasis = credit->licenceBasis;
        }
    }
    FillLicences(source, credits);
    // Without a folder there is nothing to compare. Each file is tested twice and can give two
    // faults, one for lacking a manifest row and one for belonging to no person.
    if (folder != nullptr) {
        for (const std::string& file : folder->files()) {
            const std::string imageName = SourceLoader::ImageNameOf(file);
            if (!manifest.Lists(imageName)) {
                faults.push_back(file + ": staged picture without a row in the manifest");
            }
            if (!personImages.contains(imageName)) {
                faults.push_back(file + ": staged picture of no person in " +
                                 std::string(SourceLoader::PERSONS_FILE));
            }
        }
        // The opposite direction: a complete credit whose picture is not in the folder.
        for (const auto& [file, credit] : manifest.credits()) {
            if (!folder->HasPortrait(file)) {
                faults.push_back(credit.where.file + ":" + std::to_string(credit.where.line) +
                                 ": file: '" + file + "' is not a staged picture");
            }
        }
    }
    out << "portrait credits: " << manifest.rowsRead() << " manifest rows, "
        << manifest.credits().size() << " complete, "
        << std::count(active.begin(), active.end(), true) << " persons in play, "
        << source.licences.size() << " licences\n";
    if (!faults.empty()) {
        out << "portrait pack faults (" << faults.size() << "; their pictures are not playable):\n";
        for (const std::string& fault : faults) {
            out << "  " << fault << "\n";
        }
    }
    // Comes last because it needs the finished flags; it writes only to the look of persons in
    // play.
    PortraitLook::Apply(source, manifest, active, out);
    return active;
}

}  // namespace Kestrova::DbGen
