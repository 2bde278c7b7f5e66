/*
 * Translates a screen's labels, shortens texts that do not fit and gives each size group one font
 * size. ApplyTranslations makes two passes: ApplyToEntry translates, cuts and measures label by
 * label, then the smallest result of each group goes to its members. The built texts must be
 * captured before the first translation, as they are the fallback for missing ones. Shortened
 * texts are built from an entry's fullText, so repeated passes do not pile up endings.
 */
#include "localisation/TranslationApplyScript.h"

#include <algorithm>
#include <map>

#include "core/GameLanguages.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageKeyConstants.h"
#include "localisation/LanguageManager.h"
#include "localisation/Utf16Text.h"
#include "look/GrowingLabel.h"

namespace {

// A group's size before its first label is measured; a group still at it has no size.
constexpr int UNSIZED_GROUP = 400000;
// A group whose smallest result is above this gets no fixed size, and its labels stay on best fit.
constexpr int LARGEST_GROUP_SIZE = 9999;
constexpr int LOWEST_TEST_MINIMUM = 2;

// Changes ASCII letters only, so "English" matches the member name "ENGLISH"; other bytes pass
// through as they are.
std::string UpperCase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    });
    return upper;
}

}  // namespace

TranslationApplyScript::TranslationApplyScript() {
    RegisterMessage(std::string(ON_LANGUAGE_CHANGE_MESSAGE),
                    std::function<void(const std::string&)>(
                        [this](const std::string& name) { OnLanguageChange(name); }));
}

void TranslationApplyScript::Start() {
    // An ApplyTranslations call made before Start has already captured the fields; capturing again
    // would take translated texts for the built ones.
    if (inited_) {
        return;
    }
    CaptureRuntimeFields();
    if (!translationCalled_ && translateOnStart) {
        ApplyTranslations();
    }
}

void TranslationApplyScript::CaptureRuntimeFields() {
    for (KeyText& entry : translationTargets) {
        if (const engine::Text* label = entry.Target.Get()) {
            entry.maxSize = 1;
            entry.defaultText = label->text();
            entry.fullText = entry.defaultText;
        }
    }
    inited_ = true;
}

void TranslationApplyScript::ApplyTranslations() {
    translationCalled_ = true;
    if (!inited_) {
        CaptureRuntimeFields();
    }
    const LanguageManager* manager = LanguageManager::Instance();
    // Without a manager the labels keep their texts and sizes, yet the script counts as started,
    // so a later Start does not translate either.
    if (manager == nullptr) {
        return;
    }
    const engine::SystemLanguage language = manager->GetGameLanguage();
    std::map<int, int> groupSizes;
    for (KeyText& entry : translationTargets) {
        engine::Text* label = entry.Target.Get();
        if (label == nullptr) {
            continue;
        }
        // An empty result adds nothing to the group. Otherwise the smallest wins: results 24 and
        // 31 give 24.
        if (const std::optional<int> measured = ApplyToEntry(entry, *label, language)) {
            auto [it, inserted] = groupSizes.try_emplace(entry.SizeGroup, UNSIZED_GROUP);
            it->second = std::min(it->second, *measured);
        }
    }
    // Needs its own pass, since a group's size is known only after its last label was measured.
    for (KeyText& entry : translationTargets) {
        engine::Text* label = entry.Target.Get();
        if (entry.SizeIgnore || label == nullptr) {
            continue;
        }
        const auto group = groupSizes.find(entry.SizeGroup);
        if (group != groupSizes.end() && group->second <= LARGEST_GROUP_SIZE) {
            label->SetFontSize(group->second);
            label->SetBestFit(false);
        }
    }
}

std::optional<int> TranslationApplyScript::ApplyToEntry(KeyText& entry, engine::Text& label,
                                                        engine::SystemLanguage language) {
    const std::optional<int> forced =
        SpecialRuleForLang::FindForcedSize(entry.specialRules, language);
    // A forced size of zero or less counts as no rule, and the label is fitted as usual.
    const bool forcedSize = forced.has_value() && *forced > 0;
    if (!entry.DontApplyTranslation) {
        Translate(entry, label);
    }
    label.SetBestFit(!forcedSize);
    if (forcedSize) {
        label.SetFontSize(*forced);
        return std::nullopt;
    }
    if (entry.SizeIgnore) {
        Cut(entry, label);
        return std::nullopt;
    }
    label.SetBestFit(true);
    // A growing label's maximum follows the text size, which may have gone down since.
    if (const auto* growing = label.gameObject().GetComponent<Kestrova::Look::GrowingLabel>()) {
        entry.maxSize = growing->MaxSizePx();
        label.SetMaxSize(entry.maxSize);
    } else if (entry.maxSize < label.maxSize()) {
        entry.maxSize = label.maxSize();
    } else {
        label.SetMaxSize(entry.maxSize);
    }
    Cut(entry, label);
    ResetBestFitField(label);
    // The group gets one less than the measured size: 28 becomes 27.
    label.SetMaxSize(label.maxSize() - 1);
    return label.maxSize();
}

void TranslationApplyScript::Translate(KeyText& entry, engine::Text& label) {
    const std::string_view keyName = entry.KeyNameToUse();
    const std::string_view key = LanguageKeyConstants::GetKeyValue(keyName);
    bool translated = false;
    if (key.empty()) {
        engine::Debug::LogWarning(engine::Format("{0} no translation key is named {1} ({2})",
                                                 loggerClassName, keyName,
                                                 label.gameObject().name()));
    } else {
        translated = LanguageManager::Instance()->TranslateText(&label, key);
    }
    // A failed lookup leaves the label as it was, perhaps still in the previous language, so the
    // built text is put back.
    if (!translated) {
        label.SetText(entry.defaultText);
    }
    entry.fullText = label.text();
}

void TranslationApplyScript::Cut(KeyText& entry, engine::Text& label) {
    if (entry.DontCutTooLong) {
        return;
    }
    CutTextToSize(label, tooLongEnd, entry.fullText);
    entry.shortenedText = label.text() != entry.fullText ? label.text() : std::string();
}

// Call this before ApplyTranslations when a screen has written new text; otherwise a text too long
// would be replaced by a cut of the old one.
void TranslationApplyScript::UpdateNoTranslationsFields() {
    for (KeyText& entry : translationTargets) {
        const engine::Text* label = entry.Target.Get();
        if (!entry.DontApplyTranslation || label == nullptr) {
            continue;
        }
        // A label still showing what the last shortening left keeps its full text.
        if (!entry.shortenedText.empty() && label->text() == entry.shortenedText) {
            continue;
        }
        entry.fullText = label->text();
        entry.shortenedText.clear();
    }
}

void TranslationApplyScript::OnLanguageChange(const std::string& newLangName) {
    const std::optional<Kestrova::GameLanguages> language =
        Kestrova::GameLanguagesFromName(UpperCase(newLangName));
    // An unknown name leaves both the language and the labels unchanged.
    if (!language.has_value()) {
        return;
    }
    LanguageManager* manager = LanguageManager::Instance();
    if (manager == nullptr) {
        engine::Debug::LogWarning(engine::Format(
            "{0} no language manager to change the language to {1}", loggerClassName, newLangName));
        return;
    }
    // Set before ReInit, which loads the files of the language found in this field.
    manager->gameLanguage = *language;
    manager->ReInit();
    if (translateOnLangChange) {
        ApplyTranslations();
    }
}

void TranslationApplyScript::CutTextToSize(engine::Text& textField, std::string_view endText,
                                           std::string_view fullText) {
    // Copied, because SetText below replaces the label text that an empty fullText falls back on.
    const std::string full(fullText.empty() ? std::string_view(textField.text()) : fullText);
    const bool hadBestFit = textField.bestFit();
    const int ownMinSize = textField.minSize();
    const int ownMaxSize = textField.maxSize();
    if (!hadBestFit) {
        textField.SetBestFit(true);
        // Pins the range to the current size: at 30 the test runs from 29 to 30, and only a result
        // of 30 counts as fitting.
        textField.SetMaxSize(textField.fontSize());
        textField.SetMinSize(textField.fontSize());
    }
    const int maxSize = textField.maxSize();
    const int minSize = textField.minSize();
    // Testing one below the real minimum tells "just fits" from "does not fit": with minimum 10
    // the test starts at 9, so 10 passes and 9 means too long. Minimums of 2 or less test from 2.
    const int testMinimum = minSize > LOWEST_TEST_MINIMUM ? minSize - 1 : LOWEST_TEST_MINIMUM;
    const std::size_t fullLength = Utf16Text::Length(full);
    const std::size_t endLength = Utf16Text::Length(endText);
    for (std::size_t k = 1;; ++k) {
        // Each measurement lowers the maximum, so the full range is set again for every round. The
        // first round measures the text the label already shows.
        textField.SetMaxSize(maxSize);
        textField.SetMinSize(testMinimum);
        ResetBestFitField(textField);
        if (textField.maxSize() > testMinimum) {
            break;
        }
        // Unsigned form of 2k + end > full - 2.
        if (2 * k + endLength + 2 > fullLength) {
            break;
        }
        // Each round drops two more UTF-16 units. With 20 units and an ending of 3, the prefixes
        // are 15, 13 and so on down to 3; the shortest stays even if it does not fit.
        textField.SetText(Utf16Text::Prefix(full, fullLength - endLength - 2 * k) +
                          std::string(endText));
    }
    // Without best fit the range was only borrowed for measuring: the label gets its own back.
    if (!hadBestFit) {
        textField.SetBestFit(false);
    }
    // The lowered test range must not stay: ApplyToEntry measures the final text again over the
    // label's own range.
    textField.SetMinSize(ownMinSize);
    textField.SetMaxSize(ownMaxSize);
}

// Overwrites the maximum with the measured size, which callers read back through maxSize; whoever
// needs the old range must save it first.
void TranslationApplyScript::ResetBestFitField(engine::Text& text) {
    text.SetMaxSize(text.MeasureBestFit());
}
