#pragma once
// The per-screen translation component: knows the screen's labels (translationTargets) and puts
// the current translation into each, shortens texts that do not fit their rectangle, and gives
// every label of a size group one common font size, so a row of buttons never mixes sizes.
// It relabels when the screen first runs and on the "OnLanguageChange" message; controllers call
// UpdateNoTranslationsFields() and ApplyTranslations() whenever their screen becomes active or
// they change a label that is not translated. Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/SystemLanguage.h"
#include "localisation/KeyText.h"

namespace engine {
class Text;
}

class TranslationApplyScript : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "TranslationApplyScript";
    // The language-change message; its argument is a GameLanguages name ("POLISH").
    static constexpr std::string_view ON_LANGUAGE_CHANGE_MESSAGE = "OnLanguageChange";

    bool translateOnStart = true;
    bool translateOnLangChange = true;
    std::string tooLongEnd = "...";
    std::vector<KeyText> translationTargets;

    TranslationApplyScript();

    // Translates, shortens and sizes every label. Repeated runs start again from each label's
    // full text and largest maximum, so they leave the same result as one run.
    void ApplyTranslations();
    // For the labels the screen fills itself: takes their current text as the full text.
    void UpdateNoTranslationsFields();
    // Handler of the language-change message: selects the named language (any case) in the
    // language manager, reloads it and relabels. A name of no GameLanguages member is ignored.
    void OnLanguageChange(const std::string& newLangName);

    // Shortens the label's text by two UTF-16 units a step (ending it with endText) until it
    // fits its rectangle within its best-fit range, or cannot be shortened further. An empty
    // fullText means the label's current text.
    static void CutTextToSize(engine::Text& textField, std::string_view endText,
                              std::string_view fullText);
    // Sets the label's best-fit maximum to the size best fit chooses for its current text in
    // its rectangle.
    static void ResetBestFitField(engine::Text& text);

    bool inited() const { return inited_; }

protected:
    void Start() override;

private:
    void CaptureRuntimeFields();
    // First pass for one entry; returns the measured maximum when the label joins its group.
    std::optional<int> ApplyToEntry(KeyText& entry, engine::Text& label,
                                    engine::SystemLanguage language);
    void Translate(KeyText& entry, engine::Text& label);
    void Cut(KeyText& entry, engine::Text& label);

    bool inited_ = false;
    bool translationCalled_ = false;
};
