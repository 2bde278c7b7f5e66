/*
 * Offers a challenge link after a finished game and, if that game answered a challenge, shows both
 * results in a card. Update compares the summary controller's game with the one shown last: Show
 * sets button and card for a new one, then PlaceCard fits the card into the scroll content that
 * holds the summary panel at that moment. CopyLink works on the same remembered game, so it does
 * nothing until Show has received one.
 */
#include "screens/summary/ChallengeSummary.h"

#include <limits>
#include <vector>

#include "core/ChallengeDraw.h"
#include "core/ChallengeLink.h"
#include "core/KSVGameState.h"
#include "core/ResultMarks.h"
#include "core/TextLookup.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/Random.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "look/Elements.h"
#include "look/Theme.h"
#include "look/WidgetsPanels.h"
#include "screens/summary/KSVSummarySceneController.h"

namespace Kestrova {

namespace {

using engine::Vector2;
using Look::TextRole;
using Look::Theme;
using namespace engine::anchors;

constexpr float WIDTH = Theme::CONTENT_WIDTH;
constexpr float PADDING = 32.f;
constexpr float GAP = Theme::SPACE_M;
constexpr float TITLE_HEIGHT = 56.f;
constexpr float POINTS_HEIGHT = 88.f;
// What the other parts leave of the card: 290 - 64 - 56 - 88 = 82. A taller title or points line
// takes its height from the marks.
constexpr float RESULT_HEIGHT =
    ChallengeSummary::CARD_HEIGHT - 2.f * PADDING - TITLE_HEIGHT - POINTS_HEIGHT;

std::string Text(std::string_view key, std::string_view english) {
    return TextLookup::GetLangStringWithDefault(key, english);
}

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

// One half of the card: the player's name over the points over the marks.
void MakeColumn(engine::GameObject& card, std::string name, float left, engine::Text** title,
                engine::Text** points, engine::Text** result) {
    const float width = (WIDTH - 2.f * PADDING - GAP) * 0.5f;
    engine::GameObject& column = Look::MakeNode(card, std::move(name));
    engine::RectTransform::Of(column).Place(
        TOP_LEFT, {width, TITLE_HEIGHT + POINTS_HEIGHT + RESULT_HEIGHT}, {left, PADDING});
    *title = &Look::MakeLabel(column, "Title", {}, TextRole::Caption, Theme::GOLD);
    engine::RectTransform::Of((*title)->gameObject())
        .Place(TOP_CENTER, {width, TITLE_HEIGHT}, {0.f, 0.f});
    *points = &Look::MakeLabel(column, "Points", {}, TextRole::Heading);
    engine::RectTransform::Of((*points)->gameObject())
        .Place(TOP_CENTER, {width, POINTS_HEIGHT}, {0.f, TITLE_HEIGHT});
    *result = &Look::MakeLabel(column, "Result", {}, TextRole::Caption, Theme::CAPTION);
    (*result)->SetWrap(true);
    engine::RectTransform::Of((*result)->gameObject())
        .Place(TOP_CENTER, {width, RESULT_HEIGHT}, {0.f, TITLE_HEIGHT + POINTS_HEIGHT});
}

}  // namespace

ChallengeSummary::Parts ChallengeSummary::BuildCard(engine::GameObject& content) {
    Parts parts;
    Look::PanelParts card = Look::MakePanel(content, "ChallengeResults", {WIDTH, CARD_HEIGHT});
    parts.card = card.root;
    const float half = (WIDTH - 2.f * PADDING - GAP) * 0.5f;
    MakeColumn(*card.root, "Own", PADDING, &parts.ownTitle, &parts.ownPoints, &parts.ownResult);
    MakeColumn(*card.root, "Rival", PADDING + half + GAP, &parts.rivalTitle, &parts.rivalPoints,
               &parts.rivalResult);
    card.root->SetActive(false);
    return parts;
}

void ChallengeSummary::Update() {
    // Compares pointers, not contents: a game changed in place is not shown again. Show runs
    // before PlaceCard, which reads whether the card is active. PlaceCard runs on every update
    // because the controller can move the panel at any time.
    if (summary != nullptr && summary->gameState != shown_) {
        Show(summary->gameState);
    }
    PlaceCard();
}

void ChallengeSummary::Show(const std::shared_ptr<const KSVGameState>& state) {
    shown_ = state;
    // A null state also ends up here as not offered, which hides both the button and the card.
    const bool offered = state && state->rulesSet.level == LevelType::LEVEL_UNDEFINED &&
                         state->rulesSet.variant != GameVariant::REVIEW;
    const bool answering = offered && state->challenge != nullptr;
    if (parts.button != nullptr) {
        SetActive(&parts.button->gameObject(), offered);
    }
    if (parts.buttonLabel != nullptr) {
        parts.buttonLabel->SetText(answering ? Text("challenge_back", "Challenge back")
                                             : Text("challenge_friend", "Challenge a friend"));
    }
    SetActive(parts.card, answering);
    if (!answering) {
        return;
    }
    // Only points and marks are read from this one and no link is made of it, so the seed is a
    // fixed 0.
    const Challenge own = ChallengeDraw::FromGame(*state, 0);
    parts.ownTitle->SetText(Text("challenge_you", "You"));
    parts.ownPoints->SetText(std::to_string(own.points));
    parts.ownResult->SetText(ResultLine(own.marks));
    parts.rivalTitle->SetText(Text("challenge_rival", "Friend"));
    parts.rivalPoints->SetText(std::to_string(state->challenge->points));
    parts.rivalResult->SetText(ResultLine(state->challenge->marks));
}

void ChallengeSummary::PlaceCard() {
    if (parts.card == nullptr || summaryPanel == nullptr) {
        return;
    }
    auto* content = summaryPanel->gameObject().parent() != nullptr
                        ? &engine::RectTransform::Of(*summaryPanel->gameObject().parent())
                        : nullptr;
    // The panel has moved to another content: the old one gets its own height back before the card
    // leaves it. The new one's height is noted now, before any room for the card is added.
    if (content != cardParent_) {
        if (cardParent_ != nullptr) {
            cardParent_->SetSizeDelta({cardParent_->sizeDelta().x, cardParentHeight_});
        }
        cardParent_ = content;
        if (content == nullptr) {
            return;
        }
        cardParentHeight_ = content->sizeDelta().y;
        parts.card->SetParent(&content->gameObject());
    }
    if (content == nullptr) {
        return;
    }
    const bool shown = parts.card->activeSelf();
    const float room = shown ? CARD_HEIGHT + Theme::SPACE_M : 0.f;
    // Counted from the noted height, not the present one, or the content would grow on every
    // update. A height of 1000 becomes 1290 + SPACE_M with the card and 1000 again without it.
    content->SetSizeDelta({content->sizeDelta().x, cardParentHeight_ + room});
    if (content == normalContent) {
        // The results first, where the friend looks; the summary panel under them. Without
        // them the panel is the controller's alone.
        engine::RectTransform::Of(*parts.card).Place(TOP_CENTER, {WIDTH, CARD_HEIGHT}, {0.f, 0.f});
        // While the card shows, the panel is pushed down on every update, which also undoes the
        // controller's reset to zero. After the card is hidden this runs once more with room 0,
        // then panelShifted_ is false and the position is left alone.
        if (shown || panelShifted_) {
            summaryPanel->SetAnchoredPosition({0.f, room});
            panelShifted_ = shown;
        }
    } else {
        // Under the rate panel, which stays where the summary expects it.
        engine::RectTransform::Of(*parts.card)
            .Place(TOP_CENTER, {WIDTH, CARD_HEIGHT}, {0.f, cardParentHeight_ + Theme::SPACE_M});
    }
}

void ChallengeSummary::CopyLink() {
    if (!shown_) {
        return;
    }
    // The wrong answers the friend meets: a fresh draw, fixed by the link from then on.
    const auto draw = [] {
        return static_cast<std::uint64_t>(
            engine::Random::Range(0, std::numeric_limits<int>::max()));
    };
    // Each draw is a non-negative int of at most 31 bits, so the first fills bits 31 to 61 and the
    // second bits 0 to 30 without overlap. Draws of 1 and 5 give 2147483648 + 5 = 2147483653.
    const std::uint64_t seed = (draw() << 31) ^ draw();
    const std::optional<std::string> link =
        ChallengeLink::Make(ChallengeDraw::FromGame(*shown_, seed));
    if (!link) {
        engine::Debug::LogWarning(
            engine::Format("{0}: CopyLink: the game does not fit a link", loggerClassName));
        return;
    }
    engine::Clipboard::SetText(*link);
    if (parts.buttonLabel != nullptr) {
        // Stays on the button until Show sets the label for another game.
        parts.buttonLabel->SetText(Text("copied", "Copied"));
    }
}

}  // namespace Kestrova
