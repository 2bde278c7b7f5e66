/*
 * Shows one gallery page at a time and steps a counter through a fixed list of question numbers,
 * with Awake wiring the buttons and then drawing both starting values through the same methods the
 * buttons call.
 */
#include "look/WidgetGalleryController.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kestrova::Look {

namespace {

constexpr std::array<int, 6> QUESTION_NUMBERS{5, 10, 15, 20, 35, 50};

}  // namespace

void WidgetGalleryController::ShowPage(int index) {
    // The inner max keeps clamp's upper bound from dropping below 0 when there are no pages.
    page_ = std::clamp(index, 0, std::max(0, pageCount() - 1));
    for (int i = 0; i < pageCount(); ++i) {
        refs_.pages[static_cast<std::size_t>(i)]->SetActive(i == page_);
    }
    SetPage(refs_.pageControl, page_, pageCount());
}

void WidgetGalleryController::Awake() {
    refs_.pageControl.previous.button->onClick().AddListener([this] { ShowPage(page_ - 1); });
    refs_.pageControl.next.button->onClick().AddListener([this] { ShowPage(page_ + 1); });
    refs_.questions.minus.button->onClick().AddListener([this] { StepQuestions(-1); });
    refs_.questions.plus.button->onClick().AddListener([this] { StepQuestions(1); });
    StepQuestions(0);
    ShowPage(0);
}

void WidgetGalleryController::StepQuestions(int delta) {
    const int count = static_cast<int>(QUESTION_NUMBERS.size());
    // Adding count keeps a step back from index 0 positive: (0 - 1 + 6) % 6 is 5, which shows 50.
    questionsIndex_ = (questionsIndex_ + delta + count) % count;
    refs_.questions.value->SetText(
        std::to_string(QUESTION_NUMBERS[static_cast<std::size_t>(questionsIndex_)]));
}

}  // namespace Kestrova::Look
