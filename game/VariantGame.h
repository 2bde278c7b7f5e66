#pragma once
// The game screen's side of review and daily games (GameVariant): their rules over the free
// game's, the quiz source that draws their persons on the quiz worker, and the note the
// round-over dialog shows about a reviewed person. Main thread, except the source itself.

#include <memory>
#include <string>

#include "core/GameVariant.h"
#include "core/KSVPerson.h"
#include "database/PersonNote.h"
#include "database/SQLThreadHelper.h"

namespace Kestrova {

class KSVGameSceneSettings;
class KSVRulesSet;

class VariantGame {
public:
    static constexpr std::int32_t DAILY_QUESTIONS = 10;

    // The free game's rules from the settings, then what the variant fixes: the daily game
    // is the same for everyone, so it ignores the player's settings (ten questions of four
    // answers, thirty seconds, names and portraits mixed).
    static void ApplyRules(KSVRulesSet& rules, GameVariant variant);
    // The same, and a challenge game's rules from its challenge (the challenger's game's).
    static void ApplyRules(KSVRulesSet& rules, const KSVGameSceneSettings& settings);
    // Whether the variant's draw sets each question's kind and the order of its answers,
    // which the game screen then keeps (the daily and challenge draws, the same for everyone).
    static bool DrawsKindsAndOrder(GameVariant variant);

    // What the quiz worker runs for the settings' variant: the review's persons in their
    // order, the daily draw of the settings' seed, or the challenge's questions. A review also
    // fills notes (read on the main thread once the quiz list is handed over).
    static SQLThreadHelper::QuizSource QuizSource(const KSVGameSceneSettings& settings,
                                                  std::shared_ptr<PersonNotes> notes);

    // "1818–1883 · Great thinkers": the dates and the description, else the category's name
    // in the player's language; empty when the note has neither.
    static std::string NoteLine(const PersonNote& note);
};

}  // namespace Kestrova
