#pragma once
// One label of a screen as its TranslationApplyScript sees it: which key it shows, how its size
// is fitted, and the run-time fields the script keeps for it. Screen builders fill the first
// eight fields; the script owns the rest.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "localisation/KeyName.h"
#include "localisation/SpecialRuleForLang.h"

namespace engine {
class Text;
}

struct KeyText {
    std::string Key;  // name of a LanguageKeyConstants constant ("PLAY_KEY"); empty: KeyEnum
    KeyName KeyEnum = KeyName::LANG_ABBR_KEY;
    engine::WeakRef<engine::Text> Target;  // absent (or destroyed): the entry is skipped
    bool SizeIgnore = false;               // keeps its own size, in no size group
    std::int32_t SizeGroup = 0;            // labels of one group share one font size
    bool DontCutTooLong = false;           // never shortened
    bool DontApplyTranslation = false;     // the screen fills the text; only cut and sized
    std::vector<SpecialRuleForLang> specialRules;

    // Run time. maxSize only grows (the largest best-fit maximum the label has had), except on a
    // growing label, whose maximum follows the text size.
    std::int32_t maxSize = 1;
    std::string defaultText;  // the text the screen was built with
    std::string fullText;     // the text before shortening
    // The text the last shortening left in the label (empty when it was not shortened), so that
    // re-reading a screen-filled label does not take an ellipsis for its full text.
    std::string shortenedText;

    // The constant name this entry translates: Key, or KeyEnum's name when Key is empty.
    std::string_view KeyNameToUse() const;
};
