#pragma once
// The settings screen's look, built from the theme's widgets on the 1080 x 1920 canvas: the top
// bar with the back button, the language counter, the sound switch, the three counters of the
// free-game rules, the question-type row of three exclusive toggles, the answer-choices row of
// two, the privacy button and, in the thumb's reach at the bottom, the button that saves.
// SettingsScene.cpp wires the components to it.

#include <array>

#include "look/WidgetsBars.h"
#include "look/WidgetsButtons.h"
#include "look/WidgetsRows.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Kestrova {

inline constexpr std::size_t QUESTION_TYPE_COUNT = 3;
inline constexpr std::size_t ANSWER_CHOICES_COUNT = 2;

// One toggle of the question-type row: its card (the picture the row dims), the gold outline
// shown while it is on, an icon (none on the answer choices) and a label.
struct QuestionTypeToggleParts {
    engine::Toggle* toggle = nullptr;
    engine::Image* icon = nullptr;  // may be absent
    engine::Text* label = nullptr;
    engine::GameObject* check = nullptr;  // the selected option's badge
};

struct SettingsSceneParts {
    Look::TopBarParts topBar;
    Look::CounterRowParts language;
    Look::ToggleRowParts sound;
    engine::Text* rulesCaption = nullptr;
    Look::CounterRowParts timer;
    Look::CounterRowParts questions;
    Look::CounterRowParts answers;
    engine::Text* questionTypeCaption = nullptr;
    engine::GameObject* questionTypeRow = nullptr;
    engine::ToggleGroup* questionTypeGroup = nullptr;
    std::array<QuestionTypeToggleParts, QUESTION_TYPE_COUNT> questionTypes;  // TEXT, IMAGES, MIXED
    engine::Text* answerChoicesCaption = nullptr;
    engine::GameObject* answerChoicesRow = nullptr;
    engine::ToggleGroup* answerChoicesGroup = nullptr;
    // ANY_PERSON, SIMILAR_PERSONS
    std::array<QuestionTypeToggleParts, ANSWER_CHOICES_COUNT> answerChoices;
    Look::ButtonParts privacyButton;
    Look::ButtonParts saveButton;
};

// Builds the content under `canvas` with English texts (the translations replace them).
SettingsSceneParts BuildSettingsLayout(engine::GameObject& canvas);

}  // namespace Kestrova
