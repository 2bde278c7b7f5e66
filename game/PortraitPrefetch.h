#pragma once
// The portraits of a question, decoded on the picture workers before the question shows: while
// the round-over dialog of the question before is up, or, for the first, right after the quiz
// list arrives. The question shows once they are in the renderer's cache, so no portrait is
// decoded on the main thread while a question runs. Main thread only.

#include <chrono>
#include <filesystem>
#include <vector>

#include "core/KSVQuizEntry.h"
#include "engine/core/SceneManager.h"

namespace Kestrova {

class PortraitPrefetch {
public:
    // Longest wait for the decoders, in real time (they run in it, whatever the frame clock
    // does), before a question shows anyway; its pictures then load when drawn.
    static constexpr std::chrono::seconds MAX_WAIT{2};

    // The portrait files the question shows: every person's for a portrait question, the
    // correct person's for a name question; missing ones are left out.
    static std::vector<std::filesystem::path> PortraitsOf(const KSVQuizEntry& entry);

    // Starts decoding the entry's portraits; one started for the same entry goes on.
    void Begin(const KSVQuizEntry& entry);
    // Hands over what is decoded; true once everything begun is in the renderer's cache.
    bool Poll();
    // Drops what is under way (a new game).
    void Reset();

private:
    const KSVQuizEntry* entry_ = nullptr;
    engine::LoadPoll poll_;
};

}  // namespace Kestrova
