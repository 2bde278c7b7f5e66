/*
 * Builds the about screen in two passes: one creates the objects, the other gives them their
 * places. The Build functions create the hero, two panels and the feedback part under the scroll
 * content, filling AboutSceneParts for the caller and AboutRects for the placing. Arrange then
 * stacks those rectangles from the top down, using one of two sets of heights, and ends by setting
 * the content's height. The builders must all have run before Arrange can, because it dereferences
 * each pointer in AboutRects without a null check.
 */
#include "menus/about/AboutSceneLayout.h"

#include <array>
#include <span>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "look/Elements.h"
#include "look/GrowingLabel.h"
#include "look/TextSizeLayout.h"
#include "look/Theme.h"
#include "menus/StoreLinks.h"
#include "screens/summary/SummaryScrollView.h"

namespace Kestrova {

namespace {

using engine::Vector2;
using Look::Theme;

using namespace engine::anchors;

constexpr const char* STUDIO_NAME = "Bramwit Games";

constexpr float EMBLEM_SIZE = 200.f;
constexpr int TITLE_SIZE_PX = 88;
constexpr float PANEL_INSET = Theme::SPACE_S;
constexpr float TEXT_INSET = 40.f;
// The inset counts twice because PlaceTop centres what it places: 40 units stay free on the left
// and 40 on the right of a panel as wide as the content.
constexpr float TEXT_WIDTH = Theme::CONTENT_WIDTH - 2.f * TEXT_INSET;
// For example, a text width of 1000 would give the label 580 and leave the value 420 less SPACE_M.
constexpr float LABEL_SHARE = 0.58f;  // of a row's width beside its value, the rest for the value
constexpr float SOURCE_WIDTH = 520.f;
constexpr float MAIL_WIDTH = 640.f;
constexpr float SCROLLBAR_WIDTH = 8.f;
constexpr float SCROLLBAR_INSET = 18.f;
constexpr float CANVAS_WIDTH = 1080.f;

// The heights of the screen's parts. With large text the texts get taller boxes and each row
// puts its value under its label, so the screen scrolls where it no longer fits.
struct AboutMetrics {
    float titleHeight;
    float storyHeight;
    float headingHeight;
    // Covers the whole row, so with the value under the label each of the two lines gets half of
    // it.
    float rowHeight;
    bool valueUnderLabel;
    float licenceHeight;
    float sourceHeight;
    float feedbackHeight;
    float bottomRoom;  // below the mail button, so that it scrolls clear of the advert banner
};

// Both sets are filled by position, so a field added to or moved within AboutMetrics must be
// changed at the same place in NORMAL and LARGE. Neighbouring floats that swap places still
// compile.
constexpr AboutMetrics NORMAL{
    110.f, 120.f, 84.f, 84.f, false, 130.f, Theme::BUTTON_HEIGHT_SMALL, 80.f, Theme::SPACE_M};
constexpr AboutMetrics LARGE{140.f, 160.f, 100.f, 150.f, true, 200.f, 120.f, 150.f, 180.f};

// The screen's rectangles, placed anew when the text size changes.
struct InfoRowRects {
    // The row is placed within its panel, the label and value within the row, so moving the row
    // carries both along.
    engine::RectTransform* row = nullptr;
    engine::RectTransform* label = nullptr;
    engine::RectTransform* value = nullptr;
};

// Holds plain pointers to rectangles owned by the scene's objects; copying it copies no rectangle.
struct AboutRects {
    engine::RectTransform* content = nullptr;
    engine::RectTransform* emblem = nullptr;
    engine::RectTransform* title = nullptr;
    engine::RectTransform* story = nullptr;
    engine::RectTransform* technicalPanel = nullptr;
    engine::RectTransform* heading = nullptr;
    std::array<InfoRowRects, 3> technicalRows;
    engine::RectTransform* creditsPanel = nullptr;
    std::array<InfoRowRects, 2> creditRows;
    engine::RectTransform* licence = nullptr;
    engine::RectTransform* source = nullptr;
    engine::RectTransform* feedback = nullptr;
    engine::RectTransform* mail = nullptr;
};

engine::RectTransform& RectOf(const engine::Component& component) {
    return engine::RectTransform::Of(component.gameObject());
}

// Centres the rectangle horizontally in its parent, with its upper edge `top` units below the
// parent's upper edge.
void PlaceTop(engine::RectTransform& rect, Vector2 size, float top) {
    rect.Place(TOP_CENTER, size, {0.f, top});
}

engine::GameObject& MakeInfoPanel(engine::GameObject& content, std::string name) {
    engine::GameObject& panel = content.CreateChild(std::move(name));
    Look::AddSurface(panel, Theme::PANEL, Theme::RADIUS_MEDIUM, &Theme::CARD_SHADOW)
        .SetRaycastTarget(false);
    return panel;
}

// Creates the row without placing it. The returned parts let the caller change the texts later,
// while `rects` receives the three rectangles that PlaceRows needs.
AboutInfoRowParts MakeInfoRow(engine::GameObject& panel, std::string name, std::string label,
                              std::string value, InfoRowRects& rects) {
    engine::GameObject& row = Look::MakeNode(panel, std::move(name));
    AboutInfoRowParts parts;
    parts.label = &Look::MakeLabel(row, "Label", std::move(label), Look::TextRole::Body,
                                   Theme::CAPTION, engine::HorizontalAlign::Left);
    parts.value = &Look::MakeLabel(row, "Value", std::move(value), Look::TextRole::Body,
                                   Theme::TEXT, engine::HorizontalAlign::Right);
    parts.value->SetBold(true);
    // Keeps a value on one line, as its box is only one line high.
    parts.value->SetWrap(false);
    rects = {&engine::RectTransform::Of(row), &RectOf(*parts.label), &RectOf(*parts.value)};
    return parts;
}

// Places a panel's rows from `top` down; returns the top below the last.
float PlaceRows(std::span<const InfoRowRects> rows, float top, const AboutMetrics& metrics) {
    // Side by side, the two widths and a gap of SPACE_M add up to TEXT_WIDTH. Stacked, label and
    // value each take the full width.
    const float labelWidth = metrics.valueUnderLabel ? TEXT_WIDTH : TEXT_WIDTH * LABEL_SHARE;
    const float valueWidth =
        metrics.valueUnderLabel ? TEXT_WIDTH : TEXT_WIDTH - labelWidth - Theme::SPACE_M;
    const float lineHeight = metrics.valueUnderLabel ? metrics.rowHeight * 0.5f : metrics.rowHeight;
    for (const InfoRowRects& row : rows) {
        PlaceTop(*row.row, {TEXT_WIDTH, metrics.rowHeight}, top);
        row.label->Place(TOP_LEFT, {labelWidth, lineHeight});
        // With LARGE the row is 150 high, so the label fills the upper 75 and the value starts at
        // 75. With NORMAL both start at 0 and are 84 high.
        row.value->Place(TOP_RIGHT, {valueWidth, lineHeight},
                         {0.f, metrics.valueUnderLabel ? lineHeight : 0.f});
        top += metrics.rowHeight;
    }
    return top;
}

// Keeps two running offsets: `top` within the scroll content and `inPanel` within the current
// panel. A panel's height is known only once its children are stacked, so the children are placed
// before the panel itself.
void Arrange(const AboutRects& rects, const AboutMetrics& metrics) {
    float top = Theme::SPACE_L;
    PlaceTop(*rects.emblem, {EMBLEM_SIZE, EMBLEM_SIZE}, top);
    top += EMBLEM_SIZE + Theme::SPACE_S;
    PlaceTop(*rects.title, {Theme::CONTENT_WIDTH, metrics.titleHeight}, top);
    top += metrics.titleHeight;
    PlaceTop(*rects.story, {Theme::CONTENT_WIDTH, metrics.storyHeight}, top);
    top += metrics.storyHeight + Theme::SPACE_L;

    float inPanel = PANEL_INSET;
    PlaceTop(*rects.heading, {TEXT_WIDTH, metrics.headingHeight}, inPanel);
    inPanel = PlaceRows(rects.technicalRows, inPanel + metrics.headingHeight, metrics);
    // With NORMAL this is a heading of 84 and three rows of 84, 336 in all, plus the inset above
    // and below. With LARGE it is 100 and three times 150, so 550 plus the insets.
    const float technicalHeight = inPanel + PANEL_INSET;
    PlaceTop(*rects.technicalPanel, {Theme::CONTENT_WIDTH, technicalHeight}, top);
    top += technicalHeight + Theme::SPACE_L;

    // Starts again at the inset, since these rows are measured from the credits panel's own upper
    // edge. There is no heading here.
    inPanel = PlaceRows(rects.creditRows, PANEL_INSET, metrics);
    PlaceTop(*rects.licence, {TEXT_WIDTH, metrics.licenceHeight}, inPanel);
    inPanel += metrics.licenceHeight;
    PlaceTop(*rects.source, {SOURCE_WIDTH, metrics.sourceHeight}, inPanel);
    const float creditsHeight = inPanel + metrics.sourceHeight + Theme::SPACE_S + PANEL_INSET;
    PlaceTop(*rects.creditsPanel, {Theme::CONTENT_WIDTH, creditsHeight}, top);
    top += creditsHeight + Theme::SPACE_XL;

    PlaceTop(*rects.feedback, {Theme::CONTENT_WIDTH, metrics.feedbackHeight}, top);
    top += metrics.feedbackHeight + Theme::SPACE_S;
    PlaceTop(*rects.mail, {MAIL_WIDTH, Theme::BUTTON_HEIGHT}, top);
    top += Theme::BUTTON_HEIGHT + metrics.bottomRoom;
    // Comes last because `top` now includes everything stacked above plus the bottom room. A part
    // added to the screen must advance `top`, or the content ends too early to scroll to its end.
    rects.content->SetSize({CANVAS_WIDTH, top});
}

void BuildHero(engine::GameObject& content, AboutSceneParts& parts, AboutRects& rects) {
    engine::Image& emblem =
        Look::MakeIcon(content, "Emblem", Look::Icon::AppIcon, EMBLEM_SIZE, engine::Color::WHITE);
    rects.emblem = &RectOf(emblem);
    parts.title =
        &Look::MakeLabel(content, "Title", "Kestrova", Look::TextRole::Title, Theme::GOLD);
    parts.title->SetFontSize(TITLE_SIZE_PX);
    // Takes the same base size as SetFontSize; both read TITLE_SIZE_PX so that they cannot drift
    // apart.
    Look::GrowingLabel::Set(*parts.title, TITLE_SIZE_PX);
    parts.title->SetWrap(false);
    rects.title = &RectOf(*parts.title);
    parts.story = &Look::MakeLabel(
        content, "Story",
        "Portraits and names of famous people from history: how many can you recognise?",
        Look::TextRole::Body, Theme::CAPTION);
    rects.story = &RectOf(*parts.story);
}

void BuildTechnicalPanel(engine::GameObject& content, AboutSceneParts& parts, AboutRects& rects) {
    engine::GameObject& panel = MakeInfoPanel(content, "TechnicalPanel");
    rects.technicalPanel = &engine::RectTransform::Of(panel);
    parts.technicalHeading =
        &Look::MakeLabel(panel, "Heading", "Technical information", Look::TextRole::Body,
                         Theme::GOLD, engine::HorizontalAlign::Left);
    parts.technicalHeading->SetBold(true);
    rects.heading = &RectOf(*parts.technicalHeading);
    // The index into technicalRows sets a row's place from the top, not the order of these calls.
    parts.gameVersion =
        MakeInfoRow(panel, "GameVersion", "Game version:", "1.0.0", rects.technicalRows[0]);
    parts.adVersion = MakeInfoRow(panel, "AdVersion", "Ad component version:", "6.0.2- R",
                                  rects.technicalRows[1]);
    parts.dataVersion =
        MakeInfoRow(panel, "DataVersion", "Quiz data version:", "1.2", rects.technicalRows[2]);
}

void BuildCreditsPanel(engine::GameObject& content, AboutSceneParts& parts, AboutRects& rects) {
    engine::GameObject& panel = MakeInfoPanel(content, "CreditsPanel");
    rects.creditsPanel = &engine::RectTransform::Of(panel);
    parts.developedBy =
        MakeInfoRow(panel, "DevelopedBy", "Developed by", STUDIO_NAME, rects.creditRows[0]);
    parts.logoAuthor =
        MakeInfoRow(panel, "LogoAuthor", "Logo author:", STUDIO_NAME, rects.creditRows[1]);
    parts.licence =
        &Look::MakeLabel(panel, "Licence",
                         "The portraits come from public collections. Author, source "
                         "and licence of each one are shown in the gallery.",
                         Look::TextRole::Caption, Theme::CAPTION, engine::HorizontalAlign::Left);
    rects.licence = &RectOf(*parts.licence);
    // The height given here is only a starting value; Arrange sets the one for the current text
    // size.
    parts.logoSourceButton = Look::MakeSecondaryButton(panel, "LogoSourceButton", "Logo source",
                                                       {SOURCE_WIDTH, NORMAL.sourceHeight});
    rects.source = parts.logoSourceButton.rect;
    // Hidden when there is no page to open. Arrange does not look at this, so the panel keeps the
    // same height either way.
    parts.logoSourceButton.root->SetActive(!LOGO_SOURCE_PAGE_URL.empty());
}

void BuildFeedback(engine::GameObject& content, AboutSceneParts& parts, AboutRects& rects) {
    parts.feedback = &Look::MakeLabel(content, "Feedback", "Ideas or problems? Write to us!",
                                      Look::TextRole::Body, Theme::TEXT);
    rects.feedback = &RectOf(*parts.feedback);
    parts.mailButton = Look::MakeButton(content, "MailButton", "Email", Look::ButtonStyle::Primary,
                                        {MAIL_WIDTH, Theme::BUTTON_HEIGHT}, Look::Icon::Mail);
    rects.mail = parts.mailButton.rect;
}

}  // namespace

AboutSceneParts BuildAboutLayout(engine::GameObject& canvas) {
    AboutSceneParts parts;
    Look::MakeScreenBackground(canvas);
    parts.topBar = Look::MakeTopBar(canvas, "TopBar", "About", Look::Icon::Back);
    // The content starts with a height of 0 and gets its real one from Arrange.
    const SummaryScrollView scroll =
        MakeSummaryScrollView(canvas, "Scroll", Theme::TOP_BAR_HEIGHT, 0.f, {CANVAS_WIDTH, 0.f},
                              SCROLLBAR_WIDTH, SCROLLBAR_INSET);
    engine::GameObject& content = scroll.content->gameObject();
    AboutRects rects;
    rects.content = scroll.content;
    BuildHero(content, parts, rects);
    BuildTechnicalPanel(content, parts, rects);
    BuildCreditsPanel(content, parts, rects);
    BuildFeedback(content, parts, rects);
    Look::TextSizeLayout::Add(canvas,
                              [rects](bool large) { Arrange(rects, large ? LARGE : NORMAL); });
    return parts;
}

}  // namespace Kestrova
