/*
 * Keeps the portraits of the shown, the coming and the already answered questions loaded, so a
 * question can wait until its pictures are ready. Begin sets the coming entry's files, Poll is
 * repeated until nothing is loading, and Shown then makes that entry the current one. A portrait
 * question needs the pictures of all its persons, a name question only the correct one's.
 * FetchAhead merely announces files and leaves the kept set alone.
 */
#include "game/PortraitPrefetch.h"

#include <algorithm>
#include <utility>

#include "database/ResourceManager.h"
#include "engine/platform/FileArrival.h"

namespace Kestrova {

std::vector<std::filesystem::path> PortraitPrefetch::FilesOf(const KSVQuizEntry& entry,
                                                             bool everyone) {
    std::vector<std::filesystem::path> files;
    for (const KSVPersonPtr& person : entry.peopleList) {
        if (person == nullptr || (!everyone && !person->isCorrectAnswer)) {
            continue;
        }
        if (auto file = ResourceManager::FindPersonPicture(*person)) {
            files.push_back(std::move(*file));
        }
    }
    return files;
}

std::vector<std::filesystem::path> PortraitPrefetch::PortraitsOf(const KSVQuizEntry& entry) {
    return FilesOf(entry, entry.typeQuiz == KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_IMG);
}

void PortraitPrefetch::Begin(const KSVQuizEntry& entry) {
    // Entries are told apart by address, so repeated calls for one entry cost nothing. Reset must
    // clear the pointer, since a later quiz list could reuse the address.
    if (entry_ == &entry) {
        return;
    }
    entry_ = &entry;
    next_ = PortraitsOf(entry);
    Keep();
}

bool PortraitPrefetch::Poll() {
    kept_.Poll();
    return !kept_.IsLoading();
}

void PortraitPrefetch::Shown(const KSVQuizEntry& entry) {
    // Must come before shownCorrect_ is replaced: at the third question, answered_ holds the
    // correct portraits of the first two.
    answered_.insert(answered_.end(), shownCorrect_.begin(), shownCorrect_.end());
    shownCorrect_ = FilesOf(entry, false);
    shown_ = PortraitsOf(entry);
    next_.clear();
    Keep();
}

void PortraitPrefetch::FetchAhead(const KSVQuizEntry& entry) {
    for (const std::filesystem::path& file : PortraitsOf(entry)) {
        engine::platform::FileComing(file);
    }
}

bool PortraitPrefetch::Fetching() const {
    const auto awaited = [](const std::filesystem::path& file) {
        return engine::platform::FileAwaited(file);
    };
    return std::any_of(shown_.begin(), shown_.end(), awaited) ||
           std::any_of(next_.begin(), next_.end(), awaited);
}

void PortraitPrefetch::Reset() {
    entry_ = nullptr;
    shown_.clear();
    shownCorrect_.clear();
    answered_.clear();
    next_.clear();
    kept_.ReleaseAll();
}

void PortraitPrefetch::Keep() {
    // Answered portraits are kept on equal terms with the shown ones.
    std::vector<std::filesystem::path> shown = shown_;
    shown.insert(shown.end(), answered_.begin(), answered_.end());
    kept_.Keep(shown, next_);
}

}  // namespace Kestrova
