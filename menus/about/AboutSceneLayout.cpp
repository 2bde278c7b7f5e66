#include "menus/about/AboutSceneLayout.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "look/Elements.h"
#include "look/GrowingLabel.h"
#include "look/Theme.h"
#include "menus/StoreLinks.h"

namespace Kestrova {

namespace {

using engine::Vector2;
using Look::Theme;

using namespace engine::anchors;

constexpr const char* STUDIO_NAME = "Bramwit Games";

constexpr float EMBLEM_SIZE = 200.f;
constexpr float EMBLEM_TOP = Theme::TOP_BAR_HEIGHT + Theme::SPACE_L;
constexpr float TITLE_TOP = EMBLEM_TOP + EMBLEM_SIZE + Theme::SPACE_S;
constexpr float TITLE_HEIGHT = 110.f;
constexpr int TITLE_SIZE_PX = 88;
constexpr float STORY_TOP = TITLE_TOP + TITLE_HEIGHT;
constexpr float STORY_HEIGHT = 120.f;

constexpr float PANEL_INSET = Theme::SPACE_S;
constexpr float TEXT_INSET = 40.f;
constexpr float ROW_HEIGHT = 84.f;
constexpr float LABEL_SHARE = 0.58f;  // of the row's width, the rest for the value
constexpr float TECH_TOP = STORY_TOP + STORY_HEIGHT + Theme::SPACE_L;
constexpr float TECH_HEIGHT = 2.f * PANEL_INSET + 4.f * ROW_HEIGHT;
constexpr float CREDITS_TOP = TECH_TOP + TECH_HEIGHT + Theme::SPACE_L;
constexpr float LICENCE_HEIGHT = 130.f;
constexpr float SOURCE_WIDTH = 520.f;
constexpr float CREDITS_HEIGHT = 2.f * PANEL_INSET + 2.f * ROW_HEIGHT + LICENCE_HEIGHT +
                                 Theme::BUTTON_HEIGHT_SMALL + Theme::SPACE_S;
constexpr float FEEDBACK_TOP = CREDITS_TOP + CREDITS_HEIGHT + Theme::SPACE_XL;
constexpr float FEEDBACK_HEIGHT = 80.f;
constexpr float MAIL_TOP = FEEDBACK_TOP + FEEDBACK_HEIGHT + Theme::SPACE_S;
constexpr float MAIL_WIDTH = 640.f;

void PlaceTop(engine::GameObject& object, Vector2 size, float top) {
    engine::RectTransform::Of(object).Place(TOP_CENTER, size, {0.f, top});
}

engine::GameObject& MakeInfoPanel(engine::GameObject& canvas, std::string name, float top,
                                  float height) {
    engine::GameObject& panel = canvas.CreateChild(std::move(name));
    PlaceTop(panel, {Theme::CONTENT_WIDTH, height}, top);
    Look::AddSurface(panel, Theme::PANEL, Theme::RADIUS_MEDIUM, &Theme::CARD_SHADOW)
        .SetRaycastTarget(false);
    return panel;
}

// A full-width text of a panel, `top` below the panel's top.
engine::Text& MakePanelText(engine::GameObject& panel, std::string name, std::string text,
                            Look::TextRole role, engine::Color color, float top, float height,
                            engine::HorizontalAlign align = engine::HorizontalAlign::Left) {
    engine::Text& label =
        Look::MakeLabel(panel, std::move(name), std::move(text), role, color, align);
    engine::RectTransform::Of(label.gameObject())
        .Place(TOP_CENTER, {Theme::CONTENT_WIDTH - 2.f * TEXT_INSET, height}, {0.f, top});
    return label;
}

AboutInfoRowParts MakeInfoRow(engine::GameObject& panel, std::string name, float top,
                              std::string label, std::string value) {
    engine::GameObject& row = Look::MakeNode(panel, std::move(name));
    PlaceTop(row, {Theme::CONTENT_WIDTH - 2.f * TEXT_INSET, ROW_HEIGHT}, top);
    const float width = Theme::CONTENT_WIDTH - 2.f * TEXT_INSET;
    const float labelWidth = width * LABEL_SHARE;
    AboutInfoRowParts parts;
    parts.label = &Look::MakeLabel(row, "Label", std::move(label), Look::TextRole::Body,
                                   Theme::CAPTION, engine::HorizontalAlign::Left);
    engine::RectTransform::Of(parts.label->gameObject()).Place(TOP_LEFT, {labelWidth, ROW_HEIGHT});
    parts.value = &Look::MakeLabel(row, "Value", std::move(value), Look::TextRole::Body,
                                   Theme::TEXT, engine::HorizontalAlign::Right);
    parts.value->SetBold(true);
    parts.value->SetWrap(false);
    engine::RectTransform::Of(parts.value->gameObject())
        .Place(TOP_RIGHT, {width - labelWidth - Theme::SPACE_M, ROW_HEIGHT});
    return parts;
}

void BuildHero(engine::GameObject& canvas, AboutSceneParts& parts) {
    engine::Image& emblem =
        Look::MakeIcon(canvas, "Emblem", Look::Icon::AppIcon, EMBLEM_SIZE, engine::Color::WHITE);
    PlaceTop(emblem.gameObject(), {EMBLEM_SIZE, EMBLEM_SIZE}, EMBLEM_TOP);
    parts.title = &Look::MakeLabel(canvas, "Title", "Kestrova", Look::TextRole::Title, Theme::GOLD);
    parts.title->SetFontSize(TITLE_SIZE_PX);
    Look::GrowingLabel::Set(*parts.title, TITLE_SIZE_PX);
    parts.title->SetWrap(false);
    PlaceTop(parts.title->gameObject(), {Theme::CONTENT_WIDTH, TITLE_HEIGHT}, TITLE_TOP);
    parts.story = &Look::MakeLabel(
        canvas, "Story",
        "Portraits and names of famous people from history: how many can you recognise?",
        Look::TextRole::Body, Theme::CAPTION);
    PlaceTop(parts.story->gameObject(), {Theme::CONTENT_WIDTH, STORY_HEIGHT}, STORY_TOP);
}

void BuildTechnicalPanel(engine::GameObject& canvas, AboutSceneParts& parts) {
    engine::GameObject& panel = MakeInfoPanel(canvas, "TechnicalPanel", TECH_TOP, TECH_HEIGHT);
    parts.technicalHeading =
        &MakePanelText(panel, "Heading", "Technical information", Look::TextRole::Body, Theme::GOLD,
                       PANEL_INSET, ROW_HEIGHT);
    parts.technicalHeading->SetBold(true);
    parts.gameVersion =
        MakeInfoRow(panel, "GameVersion", PANEL_INSET + ROW_HEIGHT, "Game version:", "1.0.0");
    parts.adVersion = MakeInfoRow(panel, "AdVersion", PANEL_INSET + 2.f * ROW_HEIGHT,
                                  "Ad component version:", "6.0.2- R");
    parts.dataVersion = MakeInfoRow(panel, "DataVersion", PANEL_INSET + 3.f * ROW_HEIGHT,
                                    "Quiz data version:", "1.2");
}

void BuildCreditsPanel(engine::GameObject& canvas, AboutSceneParts& parts) {
    engine::GameObject& panel = MakeInfoPanel(canvas, "CreditsPanel", CREDITS_TOP, CREDITS_HEIGHT);
    parts.developedBy = MakeInfoRow(panel, "DevelopedBy", PANEL_INSET, "Developed by", STUDIO_NAME);
    parts.logoAuthor =
        MakeInfoRow(panel, "LogoAuthor", PANEL_INSET + ROW_HEIGHT, "Logo author:", STUDIO_NAME);
    parts.licence = &MakePanelText(panel, "Licence",
                                   "The portraits come from public collections. Author, source "
                                   "and licence of each one are shown in the gallery.",
                                   Look::TextRole::Caption, Theme::CAPTION,
                                   PANEL_INSET + 2.f * ROW_HEIGHT, LICENCE_HEIGHT);
    parts.logoSourceButton = Look::MakeSecondaryButton(panel, "LogoSourceButton", "Logo source",
                                                       {SOURCE_WIDTH, Theme::BUTTON_HEIGHT_SMALL});
    PlaceTop(*parts.logoSourceButton.root, {SOURCE_WIDTH, Theme::BUTTON_HEIGHT_SMALL},
             PANEL_INSET + 2.f * ROW_HEIGHT + LICENCE_HEIGHT);
    parts.logoSourceButton.root->SetActive(!LOGO_SOURCE_PAGE_URL.empty());
}

void BuildFeedback(engine::GameObject& canvas, AboutSceneParts& parts) {
    parts.feedback = &Look::MakeLabel(canvas, "Feedback", "Ideas or problems? Write to us!",
                                      Look::TextRole::Body, Theme::TEXT);
    PlaceTop(parts.feedback->gameObject(), {Theme::CONTENT_WIDTH, FEEDBACK_HEIGHT}, FEEDBACK_TOP);
    parts.mailButton = Look::MakeButton(canvas, "MailButton", "Email", Look::ButtonStyle::Primary,
                                        {MAIL_WIDTH, Theme::BUTTON_HEIGHT}, Look::Icon::Mail);
    PlaceTop(*parts.mailButton.root, {MAIL_WIDTH, Theme::BUTTON_HEIGHT}, MAIL_TOP);
}

}  // namespace

AboutSceneParts BuildAboutLayout(engine::GameObject& canvas) {
    AboutSceneParts parts;
    Look::MakeScreenBackground(canvas);
    parts.topBar = Look::MakeTopBar(canvas, "TopBar", "About", Look::Icon::Back);
    BuildHero(canvas, parts);
    BuildTechnicalPanel(canvas, parts);
    BuildCreditsPanel(canvas, parts);
    BuildFeedback(canvas, parts);
    return parts;
}

}  // namespace Kestrova
