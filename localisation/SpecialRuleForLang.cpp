/*
 * Returns at the first rule whose language matches; a forced size of zero or less is passed on as
 * it stands.
 */
#include "localisation/SpecialRuleForLang.h"

std::optional<std::int32_t> SpecialRuleForLang::FindForcedSize(
    std::span<const SpecialRuleForLang> rules, engine::SystemLanguage language) {
    for (const SpecialRuleForLang& rule : rules) {
        if (rule.language == language) {
            return rule.forceSize ? std::optional<std::int32_t>(rule.sizeToForce) : std::nullopt;
        }
    }
    return std::nullopt;
}
