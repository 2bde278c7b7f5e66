#pragma once
// The bottom row of a dialog card. The panel shows and hides its buttons per dialog; this keeps
// the shown ones side by side across the row, left to right, so a lone button never sits in
// half a row. A button with a fixed width keeps it, the others share the rest. Button texts are
// looked up by key each time the dialog comes up (so they follow the language), and a
// confirming button can read differently alone ("OK") than beside a refusing one ("Yes").

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Kestrova::Dialogs {

class DialogButtonRow final : public engine::Component {
public:
    struct Slot {
        engine::RectTransform* rect = nullptr;
        float fixedWidthPx = 0.f;       // 0: shares the free width
        float heightPx = 0.f;           // 0: the row's height; smaller ones sit centred in the row
        engine::Text* label = nullptr;  // null: the text is left alone
        // Translation keys with their English defaults.
        std::string_view pairedKey;  // beside others (and alone when aloneKey is empty)
        std::string_view pairedDefault;
        std::string_view aloneKey;  // when it is the only button up
        std::string_view aloneDefault;

        std::string pairedText;  // looked up when the dialog comes up
        std::string aloneText;
    };

    std::vector<Slot> slots;  // left to right
    float insetPx = 0.f;      // from the card's left and right edges
    float bottomPx = 0.f;     // from the card's bottom edge to the row's bottom
    float heightPx = 0.f;
    float gapPx = 0.f;

    // Places the shown buttons now; also runs every frame.
    void Arrange();

protected:
    void OnEnable() override;
    void Update() override { Arrange(); }
};

}  // namespace Kestrova::Dialogs
