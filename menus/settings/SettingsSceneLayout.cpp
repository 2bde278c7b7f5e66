#include "menus/settings/SettingsSceneLayout.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "look/Elements.h"
#include "look/TextSizeLayout.h"
#include "look/Theme.h"

namespace Kestrova {

namespace {

using engine::Vector2;
using Look::Theme;

using namespace engine::anchors;

constexpr float CAPTION_HEIGHT = 64.f;
constexpr float VALUE_PADDING = 12.f;
constexpr float ROW_GAP = Theme::SPACE_S;
constexpr float SECTION_GAP = Theme::SPACE_L;

// Rows a little lower than the theme's, so that every setting fits above the save button; the
// round buttons inside keep their size.
constexpr float ROW_HEIGHT = 100.f;
constexpr float TYPE_ROW_HEIGHT = 176.f;
constexpr float ANSWER_CHOICES_ROW_HEIGHT = ROW_HEIGHT;
// With large text the two answer choices stand one above the other, each the row's width.
constexpr float ANSWER_CHOICES_ROW_HEIGHT_LARGE = 176.f;
constexpr float TYPE_CHECK_SIZE = 52.f;  // the selected option's badge, in its top right corner
constexpr float TYPE_CHECK_INSET = 14.f;
// Used both as the margin around the toggles and as the gap between them, which the width sum in
// MakeQuestionTypeRow counts on.
constexpr float TYPE_ROW_INSET = Theme::SPACE_S;
constexpr float TYPE_ICON_SIZE = 64.f;
constexpr float TYPE_LABEL_HEIGHT = 72.f;
constexpr float TYPE_LABEL_INSET = Theme::SPACE_M;

struct QuestionTypeLook {
    const char* name;
    const char* text;
    std::optional<Look::Icon> icon;
};

// The position in this table becomes the toggle's index and so the stored question type. It has to
// agree with the enumerators and with the translation keys in SettingsScene.cpp.
constexpr std::array<QuestionTypeLook, QUESTION_TYPE_COUNT> QUESTION_TYPES{{
    {"TextToggle", "Names", Look::Icon::Menu},
    {"ImagesToggle", "Portraits", Look::Icon::Gallery},
    {"MixedToggle", "Mixed", Look::Icon::Question},
}};

constexpr std::array<QuestionTypeLook, ANSWER_CHOICES_COUNT> ANSWER_CHOICES{{
    {"AnyPersonToggle", "Any person", std::nullopt},
    {"SimilarPersonsToggle", "Similar persons", std::nullopt},
}};

// A height for normal text and one for large text. Large text takes a little from the rows and
// the gaps between them, so that the answer choices can stand one above the other and every
// setting still fits above the save button.
struct Span {
    float normal;
    float large;
    constexpr Span(float both) : normal(both), large(both) {}  // NOLINT: a plain height
    constexpr Span(float normalPx, float largePx) : normal(normalPx), large(largePx) {}
    float For(bool largeText) const { return largeText ? large : normal; }
};

constexpr Span SETTING_ROW{ROW_HEIGHT, 96.f};
constexpr Span SETTING_GAP{ROW_GAP, 12.f};

// Lays widgets out from the top down, each centred and full content width, and again whenever
// the text size changes.
class Column {
public:
    explicit Column(float top) : top_(top) {}
    void Place(engine::RectTransform& rect, Span height, Span gapAfter = SETTING_GAP) {
        entries_.push_back({&rect, height, gapAfter});
        Arrange(false);
    }
    void Skip(float height) { entries_.push_back({nullptr, height, 0.f}); }
    void Arrange(bool large) const {
        float y = top_;
        for (const Entry& entry : entries_) {
            if (entry.rect != nullptr) {
                entry.rect->Place(TOP_CENTER, {Theme::CONTENT_WIDTH, entry.height.For(large)},
                                  {0.f, y});
            }
            y += entry.height.For(large) + entry.gapAfter.For(large);
        }
    }

private:
    struct Entry {
        engine::RectTransform* rect;
        Span height;
        Span gapAfter;
    };
    float top_;
    std::vector<Entry> entries_;
};

engine::Text& MakeCaption(engine::GameObject& canvas, std::string name, std::string text,
                          Column& column) {
    engine::Text& caption =
        Look::MakeLabel(canvas, std::move(name), std::move(text), Look::TextRole::Caption,
                        Theme::CAPTION, engine::HorizontalAlign::Left);
    caption.SetWrap(false);
    // Bottom alignment puts the caption's text close to the row it heads, with only the small gap
    // below it.
    caption.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Bottom);
    column.Place(engine::RectTransform::Of(caption.gameObject()), CAPTION_HEIGHT, Theme::SPACE_S);
    return caption;
}

Look::CounterRowParts MakeCounter(engine::GameObject& canvas, std::string name, std::string label,
                                  std::string value, Column& column, Span gapAfter = SETTING_GAP) {
    Look::CounterRowParts row =
        Look::MakeCounterRow(canvas, std::move(name), std::move(label), std::move(value));
    column.Place(*row.rect, SETTING_ROW, gapAfter);
    // Room between the value and the round buttons, so a long one ("zh-rCN") never touches them.
    auto& valueRect = engine::RectTransform::Of(row.value->gameObject());
    valueRect.SetSizeDelta(valueRect.sizeDelta() - Vector2{2.f * VALUE_PADDING, 0.f});
    valueRect.SetAnchoredPosition(valueRect.anchoredPosition() - Vector2{VALUE_PADDING, 0.f});
    return row;
}

// The selected toggle's icon and label turn gold, next to its outline, and its check badge
// shows: the badge, not a second gold outline, tells the selection from the focus ring.
void FollowToggle(const QuestionTypeToggleParts& parts) {
    engine::Image* icon = parts.icon;
    engine::Text* label = parts.label;
    engine::GameObject* check = parts.check;
    const auto show = [icon, label, check](bool on) {
        const engine::Color color = on ? Theme::GOLD : Theme::TEXT;
        if (icon != nullptr) {
            icon->SetColor(color.WithAlpha(icon->color().a));
        }
        label->SetColor(color);
        check->SetActive(on);
    };
    show(parts.toggle->isOn());
    parts.toggle->onValueChanged().AddListener(show);
}

QuestionTypeToggleParts MakeQuestionTypeToggle(engine::GameObject& row,
                                               const QuestionTypeLook& look,
                                               engine::ToggleGroup& group, float left, float width,
                                               float rowHeight) {
    engine::GameObject& root = row.CreateChild(look.name);
    auto& rect = engine::RectTransform::Of(root);
    rect.SetAnchors({0.f, 0.f}, {0.f, 1.f});
    rect.SetPivot({0.f, 0.5f});
    rect.SetAnchoredPosition({left, 0.f});
    rect.SetSizeDelta({width, -2.f * TYPE_ROW_INSET});
    // The card comes first: it is the picture the row dims while the toggle is off.
    engine::Image& card = Look::AddSurface(root, Theme::CARD, Theme::RADIUS_SMALL);

    QuestionTypeToggleParts parts;
    parts.toggle = &root.AddComponent<engine::Toggle>();
    Look::AddPressLook(*parts.toggle, card);

    engine::GameObject& outline = Look::MakeNode(root, "Selected");
    auto& outlineImage = outline.AddComponent<engine::Image>();
    outlineImage.SetSprite(
        engine::Sprite::RoundedRect(Theme::RADIUS_SMALL, 2.f * Theme::OUTLINE_WIDTH));
    outlineImage.SetColor(Theme::GOLD);
    outlineImage.SetRaycastTarget(false);
    parts.toggle->SetGraphic(&outlineImage);

    engine::GameObject& check = Look::MakeNode(root, "Check");
    // A low option without an icon has the badge at its right, level with the label, which
    // keeps clear of it.
    if (look.icon) {
        engine::RectTransform::Of(check).Place(TOP_RIGHT, {TYPE_CHECK_SIZE, TYPE_CHECK_SIZE},
                                               {-TYPE_CHECK_INSET, TYPE_CHECK_INSET});
    } else {
        engine::RectTransform::Of(check).Place(RIGHT_MIDDLE, {TYPE_CHECK_SIZE, TYPE_CHECK_SIZE},
                                               {-TYPE_CHECK_INSET, 0.f});
    }
    Look::AddSurface(check, Theme::GOLD, TYPE_CHECK_SIZE * 0.5f).SetRaycastTarget(false);
    Look::MakeIcon(check, "Mark", Look::Icon::Check, TYPE_CHECK_SIZE * 0.7f, Theme::ON_PRIMARY)
        .SetRaycastTarget(false);
    parts.check = &check;

    const float height = rowHeight - 2.f * TYPE_ROW_INSET;
    const float iconSize = look.icon ? TYPE_ICON_SIZE : 0.f;
    const float contentTop = (height - iconSize - TYPE_LABEL_HEIGHT) * 0.5f;
    if (look.icon) {
        parts.icon = &Look::MakeIcon(root, "Icon", *look.icon, TYPE_ICON_SIZE);
        engine::RectTransform::Of(parts.icon->gameObject())
            .Place(TOP_CENTER, {TYPE_ICON_SIZE, TYPE_ICON_SIZE}, {0.f, contentTop});
    }
    const float rightInset =
        look.icon ? TYPE_LABEL_INSET : TYPE_CHECK_INSET + TYPE_CHECK_SIZE + Theme::SPACE_XS;
    parts.label = &Look::MakeLabel(root, "Label", look.text, Look::TextRole::Button);
    engine::RectTransform::Of(parts.label->gameObject())
        .Place(TOP_CENTER, {width - TYPE_LABEL_INSET - rightInset, TYPE_LABEL_HEIGHT},
               {(TYPE_LABEL_INSET - rightInset) * 0.5f, contentTop + iconSize});

    parts.toggle->SetGroup(&group);
    return parts;
}

// A row of exclusive toggles side by side (the question types, the answer choices).
template <std::size_t Count>
engine::GameObject& MakeChoiceRow(engine::GameObject& canvas, std::string name,
                                  const std::array<QuestionTypeLook, Count>& looks, Span height,
                                  Column& column, engine::ToggleGroup*& group,
                                  std::array<QuestionTypeToggleParts, Count>& toggles) {
    engine::GameObject& row = canvas.CreateChild(std::move(name));
    column.Place(engine::RectTransform::Of(row), height, SECTION_GAP - Theme::SPACE_S);
    Look::AddSurface(row, Theme::PANEL, Theme::RADIUS_MEDIUM).SetRaycastTarget(false);
    group = &row.AddComponent<engine::ToggleGroup>();

    const float width = (Theme::CONTENT_WIDTH - TYPE_ROW_INSET * static_cast<float>(Count + 1)) /
                        static_cast<float>(Count);
    for (std::size_t i = 0; i < Count; ++i) {
        const float left = TYPE_ROW_INSET + static_cast<float>(i) * (width + TYPE_ROW_INSET);
        toggles[i] = MakeQuestionTypeToggle(row, looks[i], *group, left, width, height.normal);
    }
    // The first one is on until the controller sets the stored value.
    toggles[0].toggle->SetIsOnWithoutNotify(true);
    for (const QuestionTypeToggleParts& toggle : toggles) {
        FollowToggle(toggle);
    }
    return row;
}

// The label of an option without an icon: the height it is given, across the option less the
// check badge's room, level with the badge.
void PlacePlainOptionLabel(const QuestionTypeToggleParts& option, float width, float height) {
    const float rightInset = TYPE_CHECK_INSET + TYPE_CHECK_SIZE + Theme::SPACE_XS;
    engine::RectTransform::Of(option.label->gameObject())
        .Place(TOP_CENTER, {width - TYPE_LABEL_INSET - rightInset, height},
               {(TYPE_LABEL_INSET - rightInset) * 0.5f, 0.f});
}

// Places the answer choices in their row: side by side for normal text, stacked for large text.
void ArrangeAnswerChoices(const SettingsSceneParts& parts, bool large) {
    const float height = large ? ANSWER_CHOICES_ROW_HEIGHT_LARGE : ANSWER_CHOICES_ROW_HEIGHT;
    const auto count = static_cast<float>(ANSWER_CHOICES_COUNT);
    for (std::size_t i = 0; i < ANSWER_CHOICES_COUNT; ++i) {
        const QuestionTypeToggleParts& option = parts.answerChoices[i];
        auto& rect = engine::RectTransform::Of(option.toggle->gameObject());
        const auto index = static_cast<float>(i);
        if (large) {
            const float optionHeight = (height - TYPE_ROW_INSET * (count + 1.f)) / count;
            rect.SetAnchors({0.f, 0.f}, {1.f, 0.f});
            rect.SetPivot({0.5f, 0.f});
            rect.SetAnchoredPosition(
                {0.f, TYPE_ROW_INSET + index * (optionHeight + TYPE_ROW_INSET)});
            rect.SetSizeDelta({-2.f * TYPE_ROW_INSET, optionHeight});
            PlacePlainOptionLabel(option, Theme::CONTENT_WIDTH - 2.f * TYPE_ROW_INSET,
                                  optionHeight);
        } else {
            const float width = (Theme::CONTENT_WIDTH - TYPE_ROW_INSET * (count + 1.f)) / count;
            rect.SetAnchors({0.f, 0.f}, {0.f, 1.f});
            rect.SetPivot({0.f, 0.5f});
            rect.SetAnchoredPosition({TYPE_ROW_INSET + index * (width + TYPE_ROW_INSET), 0.f});
            rect.SetSizeDelta({width, -2.f * TYPE_ROW_INSET});
            PlacePlainOptionLabel(option, width, TYPE_LABEL_HEIGHT);
            engine::RectTransform& label = engine::RectTransform::Of(option.label->gameObject());
            label.SetAnchoredPosition({label.anchoredPosition().x,
                                       (height - 2.f * TYPE_ROW_INSET - TYPE_LABEL_HEIGHT) * 0.5f});
        }
    }
}

}  // namespace

SettingsSceneParts BuildSettingsLayout(engine::GameObject& canvas) {
    SettingsSceneParts parts;
    Look::MakeScreenBackground(canvas);
    parts.topBar = Look::MakeTopBar(canvas, "TopBar", "Settings", Look::Icon::Back);

    Column column(Theme::TOP_BAR_HEIGHT + Theme::SPACE_M);
    parts.language = MakeCounter(canvas, "LanguageCounter", "Language", "auto", column);
    parts.sound = Look::MakeToggleRow(canvas, "SoundToggle", "Sound", false);
    column.Place(*parts.sound.rect, SETTING_ROW);
    parts.reduceMotion = Look::MakeToggleRow(canvas, "ReduceMotionToggle", "Reduce motion", false);
    column.Place(*parts.reduceMotion.rect, SETTING_ROW);
    parts.largeText = Look::MakeToggleRow(canvas, "LargeTextToggle", "Large text", false);
    column.Place(*parts.largeText.rect, SETTING_ROW, 0.f);
    column.Skip(SECTION_GAP - Theme::SPACE_S);
    parts.rulesCaption = &MakeCaption(canvas, "RulesCaption", "Game Settings", column);
    parts.timer = MakeCounter(canvas, "TimerCounter", "Seconds per question", "30", column);
    parts.questions = MakeCounter(canvas, "QuestionsCounter", "Questions", "10", column);
    parts.answers = MakeCounter(canvas, "AnswersCounter", "Answers", "4", column, 0.f);
    column.Skip(SECTION_GAP - Theme::SPACE_S);
    parts.questionTypeCaption =
        &MakeCaption(canvas, "QuestionTypeCaption", "Question type", column);
    parts.questionTypeRow =
        &MakeChoiceRow(canvas, "QuestionTypePanel", QUESTION_TYPES, TYPE_ROW_HEIGHT, column,
                       parts.questionTypeGroup, parts.questionTypes);
    parts.answerChoicesCaption =
        &MakeCaption(canvas, "AnswerChoicesCaption", "Answer choices", column);
    parts.answerChoicesRow =
        &MakeChoiceRow(canvas, "AnswerChoicesPanel", ANSWER_CHOICES,
                       Span(ANSWER_CHOICES_ROW_HEIGHT, ANSWER_CHOICES_ROW_HEIGHT_LARGE), column,
                       parts.answerChoicesGroup, parts.answerChoices);

    parts.privacyButton = Look::MakeButton(
        canvas, "PrivacyButton", "Privacy Policy Settings", Look::ButtonStyle::Secondary,
        {Theme::CONTENT_WIDTH, Theme::BUTTON_HEIGHT}, Look::Icon::Shield);
    column.Place(*parts.privacyButton.rect, Theme::BUTTON_HEIGHT);
    Look::TextSizeLayout::Add(canvas, [parts, column](bool large) {
        column.Arrange(large);
        ArrangeAnswerChoices(parts, large);
    });

    parts.saveButton =
        Look::MakeButton(canvas, "SaveButton", "OK", Look::ButtonStyle::Primary,
                         {Theme::CONTENT_WIDTH, Theme::BUTTON_HEIGHT}, Look::Icon::Check);
    parts.saveButton.rect->Place(BOTTOM_CENTER, {Theme::CONTENT_WIDTH, Theme::BUTTON_HEIGHT},
                                 {0.f, -Theme::SCREEN_MARGIN});
    return parts;
}

}  // namespace Kestrova
