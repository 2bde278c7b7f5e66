/*
 * Holds the report of the question on the dialog and passes it to the installed hook at a press,
 * until the hook has kept it once. Arm sets the report and the reported flag, Report sets the flag
 * from the hook's answer, and ShowState then derives the label, the pressable state and the
 * visibility. BuildQuestionReportButton leaves the control hidden, so Arm has to run before it can
 * appear.
 */
#include "game/dialogs/QuestionReportButton.h"

#include <utility>

#include "core/TextLookup.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogToast.h"
#include "look/WidgetsButtons.h"

namespace Kestrova::Dialogs {

namespace {

using Look::Theme;
using namespace engine::anchors;

// Keys and English defaults.
constexpr std::string_view REPORT_KEY = "report_question";
constexpr std::string_view REPORT_DEFAULT = "Report";
constexpr std::string_view REPORTED_KEY = "question_reported";
constexpr std::string_view REPORTED_DEFAULT = "Reported";
constexpr std::string_view SAVED_KEY = "report_saved";
constexpr std::string_view SAVED_DEFAULT =
    "Thank you! The report goes with your next mail to us from the About screen.";
constexpr std::string_view NOT_SAVED_KEY = "report_not_saved";
constexpr std::string_view NOT_SAVED_DEFAULT = "The report could not be saved. Please try again.";

std::string Translated(std::string_view key, std::string_view defaultText) {
    return TextLookup::GetLangStringWithDefault(key, defaultText);
}

constexpr float BUTTON_HEIGHT = Theme::TOUCH_MIN;
constexpr float LABEL_INSET = Theme::SPACE_XS;
constexpr int LABEL_MIN_SIZE_PX = 20;  // one word on one line, even "Отмечено"

}  // namespace

void QuestionReportButton::Arm(QuestionReport report) {
    // The dialog comes up again for the same question when the player quits over it; what was
    // reported stays reported.
    if (report_ && *report_ == report) {
        ShowState();
        return;
    }
    // For a different report the flag is cleared and the old toast hidden, so thanks for the last
    // report do not stand beside the new question.
    report_ = std::move(report);
    reported_ = false;
    if (toast != nullptr) {
        toast->Hide();
    }
    ShowState();
}

void QuestionReportButton::Report() {
    // Report can be called directly, so it checks the flag itself and does not rely on the
    // disabled button.
    if (reported_ || !report_) {
        return;
    }
    if (!HasHook()) {
        engine::Debug::LogWarning(
            engine::Format("{0}: no report recorder is installed", loggerClassName));
        return;
    }
    // False leaves the flag clear and the report in place, so the next press offers the same
    // report again.
    reported_ = (*hook)(*report_);
    if (toast != nullptr) {
        toast->Show(reported_ ? Translated(SAVED_KEY, SAVED_DEFAULT)
                              : Translated(NOT_SAVED_KEY, NOT_SAVED_DEFAULT));
    }
    ShowState();
}

void QuestionReportButton::ShowState() {
    if (label != nullptr) {
        label->SetText(reported_ ? Translated(REPORTED_KEY, REPORTED_DEFAULT)
                                 : Translated(REPORT_KEY, REPORT_DEFAULT));
    }
    if (button != nullptr) {
        button->SetInteractable(!reported_);
    }
    // Visibility is decided afresh at each call: with the hook gone, the next Arm hides the
    // button.
    gameObject().SetActive(HasHook());
}

// portraitRightPx counts from the card's middle, so the width starts from half the card. If that
// half were 400, the padding 40, the portrait 150 and the gap 10, the button would get 200.
QuestionReportButton& BuildQuestionReportButton(engine::GameObject& root, engine::GameObject& card,
                                                float portraitTopPx, float portraitRightPx,
                                                float cardPaddingPx) {
    // The room between the portrait's right edge and the card's inner edge, from the top.
    const float width =
        Theme::DIALOG_WIDTH * 0.5f - cardPaddingPx - portraitRightPx - Theme::SPACE_XS;
    const Look::ButtonParts parts =
        Look::MakeButton(card, "ReportButton", std::string(REPORT_DEFAULT),
                         Look::ButtonStyle::Secondary, {width, BUTTON_HEIGHT});
    // The offset is taken from the top right corner, so the negative x moves the button inwards by
    // the padding.
    parts.rect->Place(TOP_RIGHT, {width, BUTTON_HEIGHT}, {-cardPaddingPx, portraitTopPx});
    engine::RectTransform::Of(parts.label->gameObject())
        .Stretch(LABEL_INSET, LABEL_INSET, LABEL_INSET, LABEL_INSET);
    parts.label->SetWrap(false);
    parts.label->SetMinSize(LABEL_MIN_SIZE_PX);

    auto& report = parts.root->AddComponent<QuestionReportButton>();
    report.button = parts.button;
    report.label = parts.label;
    report.toast = &BuildDialogToast(root);
    // The button and the component share their object, so the listener cannot outlive it.
    parts.button->onClick().AddListener([&report] { report.Report(); });
    // Hidden until Arm, whose ShowState also replaces the untranslated label given above.
    parts.root->SetActive(false);
    return report;
}

}  // namespace Kestrova::Dialogs
