#pragma once
// The portraits of a question, decoded on the picture workers before the question shows: while
// the round-over dialog of the question before is up, or, for the first, right after the quiz
// list arrives. The question shows once they are in the renderer's cache, so no portrait is
// decoded on the main thread while a question runs. What a game no longer shows is freed: once
// a question shows, the portraits of the one before go, but for its correct person's, which the
// round-over dialog and the summary show again. Main thread only.

#include <chrono>
#include <filesystem>
#include <vector>

#include "core/KSVQuizEntry.h"
#include "engine/ui/KeptPictures.h"

namespace Kestrova {

class PortraitPrefetch {
public:
    // Longest wait for the decoders, in real time (they run in it, whatever the frame clock
    // does), before a question shows anyway; its pictures then load when drawn. Portraits
    // being fetched are waited for beyond it: their fetches end by themselves.
    static constexpr std::chrono::seconds MAX_WAIT{2};

    // The portrait files the question shows: every person's for a portrait question, the
    // correct person's for a name question; missing ones are left out.
    static std::vector<std::filesystem::path> PortraitsOf(const KSVQuizEntry& entry);

    // Starts decoding the entry's portraits; one started for the same entry goes on.
    void Begin(const KSVQuizEntry& entry);
    // Hands over what is decoded; true once everything begun is in the renderer's cache.
    bool Poll();
    // The entry's question is on the board: from now on its portraits are kept, with the correct
    // persons' of the questions before, and the rest this decoded is freed.
    void Shown(const KSVQuizEntry& entry);
    // Starts fetching the entry's portraits where they are fetched (the web) while the question
    // before plays, decoding nothing yet; nothing to do where they are on disk.
    static void FetchAhead(const KSVQuizEntry& entry);
    // True while a portrait this waits for is still being fetched.
    bool Fetching() const;
    // Drops what is under way and frees what this kept (a new game).
    void Reset();

private:
    static std::vector<std::filesystem::path> FilesOf(const KSVQuizEntry& entry, bool everyone);
    void Keep();

    const KSVQuizEntry* entry_ = nullptr;  // compared, never read: its list may be gone
    std::vector<std::filesystem::path> shown_;
    std::vector<std::filesystem::path> shownCorrect_;
    std::vector<std::filesystem::path> answered_;  // the correct persons' of earlier questions
    std::vector<std::filesystem::path> next_;
    engine::KeptPictures kept_;
};

}  // namespace Kestrova
