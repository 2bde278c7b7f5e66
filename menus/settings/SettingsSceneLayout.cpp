#include "menus/settings/SettingsSceneLayout.h"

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
#include "look/Theme.h"

namespace Kestrova {

namespace {

using engine::Vector2;
using Look::Theme;

using namespace engine::anchors;

constexpr float CAPTION_HEIGHT = 64.f;
constexpr float VALUE_PADDING = 12.f;
constexpr float ROW_GAP = 32.f;
constexpr float SECTION_GAP = Theme::SPACE_XL;

constexpr float TYPE_ROW_HEIGHT = 240.f;
constexpr float TYPE_CHECK_SIZE = 52.f;  // the selected option's badge, in its top right corner
constexpr float TYPE_CHECK_INSET = 14.f;
constexpr float TYPE_ROW_INSET = Theme::SPACE_S;
constexpr float TYPE_ICON_SIZE = 64.f;
constexpr float TYPE_LABEL_HEIGHT = 72.f;
constexpr float TYPE_LABEL_INSET = Theme::SPACE_M;

struct QuestionTypeLook {
    const char* name;
    const char* text;
    Look::Icon icon;
};

constexpr std::array<QuestionTypeLook, QUESTION_TYPE_COUNT> QUESTION_TYPES{{
    {"TextToggle", "Names", Look::Icon::Menu},
    {"ImagesToggle", "Portraits", Look::Icon::Gallery},
    {"MixedToggle", "Mixed", Look::Icon::Question},
}};

// Lays widgets out from the top down, each centred and full content width.
class Column {
public:
    explicit Column(float top) : y(top) {}
    void Place(engine::RectTransform& rect, float height, float gapAfter = ROW_GAP) {
        rect.Place(TOP_CENTER, {Theme::CONTENT_WIDTH, height}, {0.f, y});
        y += height + gapAfter;
    }
    void Skip(float height) { y += height; }

private:
    float y;
};

engine::Text& MakeCaption(engine::GameObject& canvas, std::string name, std::string text,
                          Column& column) {
    engine::Text& caption =
        Look::MakeLabel(canvas, std::move(name), std::move(text), Look::TextRole::Caption,
                        Theme::CAPTION, engine::HorizontalAlign::Left);
    caption.SetWrap(false);
    caption.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Bottom);
    column.Place(engine::RectTransform::Of(caption.gameObject()), CAPTION_HEIGHT, Theme::SPACE_S);
    return caption;
}

Look::CounterRowParts MakeCounter(engine::GameObject& canvas, std::string name, std::string label,
                                  std::string value, Column& column, float gapAfter = ROW_GAP) {
    Look::CounterRowParts row =
        Look::MakeCounterRow(canvas, std::move(name), std::move(label), std::move(value));
    column.Place(*row.rect, Theme::ROW_HEIGHT, gapAfter);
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
        icon->SetColor(color.WithAlpha(icon->color().a));
        label->SetColor(color);
        check->SetActive(on);
    };
    show(parts.toggle->isOn());
    parts.toggle->onValueChanged().AddListener(show);
}

QuestionTypeToggleParts MakeQuestionTypeToggle(engine::GameObject& row,
                                               const QuestionTypeLook& look,
                                               engine::ToggleGroup& group, float left,
                                               float width) {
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
    engine::RectTransform::Of(check).Place(TOP_RIGHT, {TYPE_CHECK_SIZE, TYPE_CHECK_SIZE},
                                           {-TYPE_CHECK_INSET, TYPE_CHECK_INSET});
    Look::AddSurface(check, Theme::GOLD, TYPE_CHECK_SIZE * 0.5f).SetRaycastTarget(false);
    Look::MakeIcon(check, "Mark", Look::Icon::Check, TYPE_CHECK_SIZE * 0.7f, Theme::ON_PRIMARY)
        .SetRaycastTarget(false);
    parts.check = &check;

    const float height = TYPE_ROW_HEIGHT - 2.f * TYPE_ROW_INSET;
    const float contentTop = (height - TYPE_ICON_SIZE - TYPE_LABEL_HEIGHT) * 0.5f;
    parts.icon = &Look::MakeIcon(root, "Icon", look.icon, TYPE_ICON_SIZE);
    engine::RectTransform::Of(parts.icon->gameObject())
        .Place(TOP_CENTER, {TYPE_ICON_SIZE, TYPE_ICON_SIZE}, {0.f, contentTop});
    parts.label = &Look::MakeLabel(root, "Label", look.text, Look::TextRole::Button);
    engine::RectTransform::Of(parts.label->gameObject())
        .Place(TOP_CENTER, {width - 2.f * TYPE_LABEL_INSET, TYPE_LABEL_HEIGHT},
               {0.f, contentTop + TYPE_ICON_SIZE});

    parts.toggle->SetGroup(&group);
    return parts;
}

void MakeQuestionTypeRow(engine::GameObject& canvas, SettingsSceneParts& parts, Column& column) {
    engine::GameObject& row = canvas.CreateChild("QuestionTypePanel");
    column.Place(engine::RectTransform::Of(row), TYPE_ROW_HEIGHT, SECTION_GAP);
    Look::AddSurface(row, Theme::PANEL, Theme::RADIUS_MEDIUM).SetRaycastTarget(false);
    parts.questionTypeRow = &row;
    parts.questionTypeGroup = &row.AddComponent<engine::ToggleGroup>();

    const float width =
        (Theme::CONTENT_WIDTH - TYPE_ROW_INSET * static_cast<float>(QUESTION_TYPE_COUNT + 1)) /
        static_cast<float>(QUESTION_TYPE_COUNT);
    for (std::size_t i = 0; i < QUESTION_TYPE_COUNT; ++i) {
        const float left = TYPE_ROW_INSET + static_cast<float>(i) * (width + TYPE_ROW_INSET);
        parts.questionTypes[i] =
            MakeQuestionTypeToggle(row, QUESTION_TYPES[i], *parts.questionTypeGroup, left, width);
    }
    // The first one is on until the controller sets the stored type.
    parts.questionTypes[0].toggle->SetIsOnWithoutNotify(true);
    for (const QuestionTypeToggleParts& type : parts.questionTypes) {
        FollowToggle(type);
    }
}

}  // namespace

SettingsSceneParts BuildSettingsLayout(engine::GameObject& canvas) {
    SettingsSceneParts parts;
    Look::MakeScreenBackground(canvas);
    parts.topBar = Look::MakeTopBar(canvas, "TopBar", "Settings", Look::Icon::Back);

    Column column(Theme::TOP_BAR_HEIGHT + Theme::SPACE_L);
    parts.language = MakeCounter(canvas, "LanguageCounter", "Language", "auto", column, 0.f);
    column.Skip(SECTION_GAP - Theme::SPACE_S);
    parts.rulesCaption = &MakeCaption(canvas, "RulesCaption", "Game Settings", column);
    parts.timer = MakeCounter(canvas, "TimerCounter", "Seconds per question", "30", column);
    parts.questions = MakeCounter(canvas, "QuestionsCounter", "Questions", "10", column);
    parts.answers = MakeCounter(canvas, "AnswersCounter", "Answers", "4", column, 0.f);
    column.Skip(SECTION_GAP - Theme::SPACE_S);
    parts.questionTypeCaption =
        &MakeCaption(canvas, "QuestionTypeCaption", "Question type", column);
    MakeQuestionTypeRow(canvas, parts, column);

    parts.privacyButton = Look::MakeButton(
        canvas, "PrivacyButton", "Privacy Policy Settings", Look::ButtonStyle::Secondary,
        {Theme::CONTENT_WIDTH, Theme::BUTTON_HEIGHT}, Look::Icon::Shield);
    column.Place(*parts.privacyButton.rect, Theme::BUTTON_HEIGHT);

    parts.saveButton =
        Look::MakeButton(canvas, "SaveButton", "OK", Look::ButtonStyle::Primary,
                         {Theme::CONTENT_WIDTH, Theme::BUTTON_HEIGHT}, Look::Icon::Check);
    parts.saveButton.rect->Place(BOTTOM_CENTER, {Theme::CONTENT_WIDTH, Theme::BUTTON_HEIGHT},
                                 {0.f, -Theme::SCREEN_MARGIN});
    return parts;
}

}  // namespace Kestrova
