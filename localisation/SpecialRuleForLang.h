#pragma once
// A per-language exception of one translated label: in that device language the label is set
// at a fixed font size instead of being fitted (scripts whose fitted size looks wrong).

#include <cstdint>
#include <optional>
#include <span>

#include "engine/platform/SystemLanguage.h"

struct SpecialRuleForLang {
    engine::SystemLanguage language = engine::SystemLanguage::English;
    bool forceSize = false;
    std::int32_t sizeToForce = 0;

    // The size forced for `language` by the first rule of that language, if that rule forces
    // one; later rules of the same language are not consulted.
    static std::optional<std::int32_t> FindForcedSize(std::span<const SpecialRuleForLang> rules,
                                                      engine::SystemLanguage language);
};
