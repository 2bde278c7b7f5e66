/*
 * Collects a question's portrait files, starts one batch load for them and polls it to the end. An
 * empty poll_ means nothing is pending, so Poll returns true before any Begin and after Reset.
 */
#include "game/PortraitPrefetch.h"

#include <utility>

#include "database/ResourceManager.h"
#include "engine/ui/Pictures.h"

namespace Kestrova {

std::vector<std::filesystem::path> PortraitPrefetch::PortraitsOf(const KSVQuizEntry& entry) {
    const bool portraits = entry.typeQuiz == KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_IMG;
    std::vector<std::filesystem::path> files;
    for (const KSVPersonPtr& person : entry.peopleList) {
        if (person == nullptr || (!portraits && !person->isCorrectAnswer)) {
            continue;
        }
        if (auto file = ResourceManager::FindPersonPicture(*person)) {
            files.push_back(std::move(*file));
        }
    }
    return files;
}

void PortraitPrefetch::Begin(const KSVQuizEntry& entry) {
    // Entries are told apart by address, so Reset is needed before another quiz list could reuse
    // one.
    if (entry_ == &entry && poll_) {
        return;
    }
    entry_ = &entry;
    poll_ = engine::Pictures::Load(PortraitsOf(entry));
}

bool PortraitPrefetch::Poll() {
    if (poll_ && poll_() >= 1.f) {
        poll_ = nullptr;  // lets the batch go
    }
    return !poll_;
}

void PortraitPrefetch::Reset() {
    entry_ = nullptr;
    poll_ = nullptr;
}

}  // namespace Kestrova
