#pragma once
// The round-over dialog's "Report" button: it records that the question just scored looks
// wrong, once per question. A press hands the report to the hook (the recorder that a later
// layer installs); when the hook has kept it the button turns into a disabled "Reported" and a
// toast thanks the player; when it could not, the button stays pressable and the toast says
// so. Without a hook the button is hidden. Main thread only.

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "game/dialogs/QuestionReport.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Kestrova::Dialogs {

class DialogToast;

class QuestionReportButton final : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.Dialogs.QuestionReportButton";
    // True when the report was kept.
    using ReportHook = std::function<bool(const QuestionReport&)>;

    // Ready for a new question: "Report", pressable, shown while a hook is installed. The same
    // report again (the dialog shown anew for its question) keeps its state.
    void Arm(QuestionReport report);
    // What a press does: records the armed report unless it already was.
    void Report();
    bool IsReported() const { return reported_; }

    // Read at every Arm and press, so a hook installed or removed later counts.
    const ReportHook* hook = nullptr;
    engine::Button* button = nullptr;  // on this component's object, its press wired to Report
    engine::Text* label = nullptr;
    DialogToast* toast = nullptr;

private:
    bool HasHook() const { return hook != nullptr && *hook; }
    void ShowState();

    std::optional<QuestionReport> report_;
    bool reported_ = false;
};

// The button on the round-over card, in the room right of the portrait at its top
// ("<card>/ReportButton/Label"), and its toast on the dialog's root ("<root>/Toast").
// portraitRightPx: how far the portrait reaches right of the card's middle.
QuestionReportButton& BuildQuestionReportButton(engine::GameObject& root, engine::GameObject& card,
                                                float portraitTopPx, float portraitRightPx,
                                                float cardPaddingPx);

}  // namespace Kestrova::Dialogs
