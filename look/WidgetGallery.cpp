/*
 * Builds a scene that shows the look's widgets, icons and two dialogs on five pages under one
 * canvas. Registration stores a builder for the scene; when it runs, it fetches the texts for the
 * language, lays out the bar and the pages, then hands the page pointers and the questions row to
 * a WidgetGalleryController. The page builders place widgets by a running y, measured downward
 * from the top of the page, which each caption or widget advances. The controller is added once
 * its references are filled, the dialog buttons are wired to it after that, and the language hint
 * goes to the labels last.
 */
#include "look/WidgetGallery.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "look/Elements.h"
#include "look/WidgetGalleryController.h"
#include "look/WidgetGalleryTexts.h"
#include "look/WidgetsBars.h"
#include "look/WidgetsPanels.h"
#include "look/WidgetsRows.h"

namespace Kestrova::Look {

namespace {

using engine::GameObject;
using engine::Vector2;

using namespace engine::anchors;
// Where the first caption starts on the first three pages, and where the dimmed question card
// starts on the dialog pages.
constexpr float CONTENT_TOP = 176.f;
constexpr float CAPTION_HEIGHT = 56.f;
constexpr float GAP = Theme::SPACE_M;
constexpr float PAGE_CONTROL_BOTTOM = 56.f;
constexpr float ICON_CELL = 196.f;
constexpr float ICON_CELL_HEIGHT = 176.f;
constexpr float GALLERY_ICON = 72.f;
constexpr float APP_ICON = 240.f;
constexpr float PORTRAIT = 300.f;
constexpr float ROUND_LINE = 60.f;
constexpr float ENCYCLOPAEDIA_WIDTH = 560.f;
// The height of the round dialog's content, summed in the order BuildRoundContent stacks it:
// portrait, gap, verdict, small gap, two text lines (2 x 60), gap, button. Change both together,
// because the dialog is sized from this sum before the content is built.
constexpr float ROUND_CONTENT = PORTRAIT + Theme::SPACE_M + VERDICT_HEIGHT + Theme::SPACE_XS +
                                2.f * ROUND_LINE + Theme::SPACE_M + Theme::BUTTON_HEIGHT_SMALL;
constexpr int ICON_COLUMNS = 5;
constexpr std::string_view PORTRAIT_FOLDER = "Game/Tessarin/310x310";

// The widget makers are given std::string, to which a string_view does not convert implicitly. The
// copy also allows joins such as "Icon_" + S(...).
std::string S(std::string_view text) {
    return std::string(text);
}

// y is the distance from the parent's top to the top of the widget; x shifts it from the centre
// line, negative to the left.
void PlaceTop(engine::RectTransform& rect, Vector2 size, float y, float x = 0.f) {
    rect.Place(TOP_CENTER, size, {x, y});
}

// Returns the y at which the next widget starts: a caption at 176 gives 176 + 56 + SPACE_S.
float Caption(GameObject& page, std::string_view text, float y) {
    engine::Text& caption = MakeLabel(page, "Caption", S(text), TextRole::Caption, Theme::CAPTION,
                                      engine::HorizontalAlign::Left);
    PlaceTop(engine::RectTransform::Of(caption.gameObject()),
             {Theme::CONTENT_WIDTH, CAPTION_HEIGHT}, y);
    return y + CAPTION_HEIGHT + Theme::SPACE_S;
}

// y always holds the top of the next free line. Each block adds its own height plus GAP, or
// SPACE_L before a new caption.
void BuildButtonsPage(GameObject& page, const GalleryTexts& texts) {
    float y = Caption(page, texts.pages[0], CONTENT_TOP);
    ButtonParts play = MakeButton(page, "PlayButton", S(texts.play), ButtonStyle::Primary,
                                  {Theme::CONTENT_WIDTH, Theme::BUTTON_HEIGHT}, Icon::Play);
    // MakeButton leaves the button centred in its parent, so it still has to be placed. The size
    // is repeated unchanged, because the corner radius and label margins were worked out from the
    // size given at creation.
    PlaceTop(*play.rect, {Theme::CONTENT_WIDTH, Theme::BUTTON_HEIGHT}, y);
    y += Theme::BUTTON_HEIGHT + GAP;
    ButtonParts settings =
        MakeButton(page, "SettingsButton", S(texts.settings), ButtonStyle::Secondary,
                   {Theme::CONTENT_WIDTH, Theme::BUTTON_HEIGHT}, Icon::Settings);
    PlaceTop(*settings.rect, {Theme::CONTENT_WIDTH, Theme::BUTTON_HEIGHT}, y);
    y += Theme::BUTTON_HEIGHT + GAP;
    // Two buttons and one GAP fill the content width. With a width of 900 and a gap of 20, each
    // half is 440 wide and its centre sits 230 from the middle, so the left one spans -450 to -10
    // and the right one 10 to 450.
    const Vector2 half{(Theme::CONTENT_WIDTH - GAP) * 0.5f, Theme::BUTTON_HEIGHT};
    const float halfOffset = (half.x + GAP) * 0.5f;
    ButtonParts newGame = MakeSecondaryButton(page, "NewGameButton", S(texts.newGame), half);
    PlaceTop(*newGame.rect, half, y, -halfOffset);
    ButtonParts unavailable =
        MakePrimaryButton(page, "UnavailableButton", S(texts.unavailable), half);
    PlaceTop(*unavailable.rect, half, y, halfOffset);
    unavailable.button->SetInteractable(false);
    y += Theme::BUTTON_HEIGHT + Theme::SPACE_L;

    y = Caption(page, texts.iconButtons, y);
    const Icon icons[] = {Icon::Menu, Icon::Back, Icon::Info, Icon::Hint, Icon::Statistics};
    // Five buttons have four steps between them. Taking one button's width off first makes the
    // last one end exactly at the right edge of the content.
    const float step = (Theme::CONTENT_WIDTH - Theme::ICON_BUTTON_SIZE) / 4.f;
    for (int i = 0; i < 5; ++i) {
        // The last icon, Statistics, takes the Plain style so that both icon button styles appear
        // in the row.
        ButtonParts button =
            MakeIconButton(page, "IconButton_" + S(ToString(icons[i])), icons[i],
                           i == 4 ? IconButtonStyle::Plain : IconButtonStyle::Filled);
        button.rect->Place(TOP_LEFT, {Theme::ICON_BUTTON_SIZE, Theme::ICON_BUTTON_SIZE},
                           {Theme::SCREEN_MARGIN + step * static_cast<float>(i), y});
    }
    y += Theme::ICON_BUTTON_SIZE + Theme::SPACE_L;

    y = Caption(page, texts.answersCaption, y);
    const AnswerState states[] = {AnswerState::Normal, AnswerState::Picked, AnswerState::Right,
                                  AnswerState::Wrong};
    // states and texts.answers are read with the same index, so both need at least four entries.
    // The Removed state is not among those shown.
    for (int i = 0; i < 4; ++i) {
        AnswerButtonParts answer =
            MakeAnswerButton(page, "Answer_" + S(ToString(states[i])), S(texts.answers[i]));
        PlaceTop(*answer.button.rect, {Theme::CONTENT_WIDTH, Theme::BUTTON_HEIGHT}, y);
        SetAnswerState(answer, states[i]);
        y += Theme::BUTTON_HEIGHT + GAP;
    }
}

// Stacks the rows as BuildButtonsPage stacks buttons, and returns the parts of the questions row
// because the controller needs them to step its value.
CounterRowParts BuildRowsPage(GameObject& page, const GalleryTexts& texts) {
    float y = Caption(page, texts.pages[1], CONTENT_TOP);
    CounterRowParts time =
        MakeCounterRow(page, "TimeRow", S(texts.timePerQuestion), S(texts.timeValue));
    PlaceTop(*time.rect, {Theme::CONTENT_WIDTH, Theme::ROW_HEIGHT}, y);
    y += Theme::ROW_HEIGHT + GAP;
    CounterRowParts questions = MakeCounterRow(page, "QuestionsRow", S(texts.questions), "10");
    PlaceTop(*questions.rect, {Theme::CONTENT_WIDTH, Theme::ROW_HEIGHT}, y);
    y += Theme::ROW_HEIGHT + GAP;
    ToggleRowParts sound = MakeToggleRow(page, "SoundRow", S(texts.sound), true);
    PlaceTop(*sound.rect, {Theme::CONTENT_WIDTH, Theme::ROW_HEIGHT}, y);
    y += Theme::ROW_HEIGHT + GAP;
    ToggleRowParts ads = MakeToggleRow(page, "AdsRow", S(texts.personalisedAds), false);
    PlaceTop(*ads.rect, {Theme::CONTENT_WIDTH, Theme::ROW_HEIGHT}, y);
    y += Theme::ROW_HEIGHT + Theme::SPACE_L;

    y = Caption(page, texts.listsCaption, y);
    const Icon pictures[] = {Icon::Crown, Icon::Laurel, Icon::Shield};
    for (int i = 0; i < 3; ++i) {
        ListRowParts row = MakeListRow(page, "Level_" + std::to_string(i + 1),
                                       std::to_string(i + 1), Icons::Sprite(pictures[i]),
                                       S(texts.levelTitles[i]), S(texts.levelLines[i]));
        PlaceTop(*row.rect, {Theme::CONTENT_WIDTH, Theme::LIST_ROW_HEIGHT}, y);
        // The pictures are gold here, the shield too, whereas IconTint gives the shield another
        // colour on the icons page.
        row.picture->SetColor(Theme::GOLD);
        // The first row stays open, the other two are locked; the second is also passed "150".
        if (i > 0) {
            SetListRowLocked(row, true, i == 1 ? "150" : "");
        }
        y += Theme::LIST_ROW_HEIGHT + GAP;
    }
    return questions;
}

// Tints for the icons page. An icon without a case of its own, including one added later, gets the
// plain text colour.
engine::Color IconTint(Icon icon) {
    switch (icon) {
        case Icon::Diamond:
            return Theme::DIAMOND;
        case Icon::Crown:
        case Icon::Laurel:
        case Icon::StarFilled:
            return Theme::GOLD;
        case Icon::Check:
            return Theme::RIGHT;
        case Icon::Cross:
        case Icon::Shield:
            return Theme::WRONG_TEXT;
        default:
            return Theme::TEXT;
    }
}

// Lays the icons out in a grid of ICON_COLUMNS, filled row by row, with the app icon alone beneath
// it.
void BuildIconsPage(GameObject& page, const GalleryTexts& texts) {
    const float y0 = Caption(page, texts.pages[2], CONTENT_TOP);
    int index = 0;
    for (Icon icon : Icons::All()) {
        // The app icon is drawn larger below the grid. Skipping it before index is raised leaves
        // no hole in the grid.
        if (icon == Icon::AppIcon) {
            continue;
        }
        // The eighth icon has index 7, so it lands in column 2 of row 1, both counted from zero.
        const int column = index % ICON_COLUMNS;
        const int row = index / ICON_COLUMNS;
        GameObject& cell = page.CreateChild("Icon_" + S(ToString(icon)));
        engine::RectTransform::Of(cell).Place(
            TOP_LEFT, {ICON_CELL, ICON_CELL_HEIGHT},
            {Theme::SCREEN_MARGIN + ICON_CELL * static_cast<float>(column),
             y0 + ICON_CELL_HEIGHT * static_cast<float>(row)});
        // Within the 176 high cell the icon takes 24 to 96 and the name 112 to 160, which leaves
        // 16 between them and 16 below.
        engine::Image& image = MakeIcon(cell, "Image", icon, GALLERY_ICON, IconTint(icon));
        engine::RectTransform::Of(image.gameObject())
            .Place(TOP_CENTER, {GALLERY_ICON, GALLERY_ICON}, {0.f, 24.f});
        engine::Text& name =
            MakeLabel(cell, "Name", S(ToString(icon)), TextRole::Caption, Theme::CAPTION);
        // Lets a long icon name shrink down to size 20 to fit the narrow cell.
        name.SetMinSize(20);
        engine::RectTransform::Of(name.gameObject())
            .Place(TOP_CENTER, {ICON_CELL - Theme::SPACE_XS, 48.f}, {0.f, 112.f});
        ++index;
    }
    // Rounds up to whole rows, so a partly filled last row counts: 10 icons give 14 / 5 = 2 rows,
    // 11 give 15 / 5 = 3.
    const float rows = static_cast<float>((index + ICON_COLUMNS - 1) / ICON_COLUMNS);
    engine::Image& app =
        MakeIcon(page, "Icon_AppIcon", Icon::AppIcon, APP_ICON, engine::Color::WHITE);
    PlaceTop(engine::RectTransform::Of(app.gameObject()), {APP_ICON, APP_ICON},
             y0 + rows * ICON_CELL_HEIGHT + Theme::SPACE_M);
}

// What the dialog pages dim: a question card and answers, as on the game screen.
void BuildDimmedScreen(GameObject& page, const GalleryTexts& texts) {
    PanelParts card = MakePanel(page, "QuestionCard", {680.f, 680.f});
    PlaceTop(*card.rect, {680.f, 680.f}, CONTENT_TOP);
    MakeIcon(*card.root, "Portrait", Icon::Gallery, 240.f, Theme::CAPTION);
    float y = CONTENT_TOP + 680.f + Theme::SPACE_L;
    for (int i = 0; i < 4; ++i) {
        // No state is set here: MakeAnswerButton already leaves each answer in the Normal state.
        AnswerButtonParts answer =
            MakeAnswerButton(page, "Answer_" + std::to_string(i), S(texts.answers[i]));
        PlaceTop(*answer.button.rect, {Theme::CONTENT_WIDTH, Theme::BUTTON_HEIGHT}, y);
        y += Theme::BUTTON_HEIGHT + GAP;
    }
}

// The first portrait of the packaged pack, if there is one.
engine::Sprite FirstPortrait() {
    const auto folder = engine::Application::assetsFolder() / PORTRAIT_FOLDER;
    // With an error code, opening a missing or unreadable folder gives an end iterator instead of
    // throwing. The loop then has nothing to visit and the result is an empty sprite.
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const auto ext = entry.path().extension();
        // The comparison is case-sensitive, so a file ending in ".PNG" is passed over.
        if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") {
            files.push_back(entry.path());
        }
    }
    if (files.empty()) {
        return {};
    }
    // Directory order is unspecified; taking the smallest path gives the same portrait on each run
    // over the same files.
    return engine::Sprite::FromFile(*std::min_element(files.begin(), files.end()));
}

// Fills the round dialog's content from the top down. The heights and gaps used here must add up
// to ROUND_CONTENT.
void BuildRoundContent(GameObject& content, const GalleryTexts& texts) {
    GameObject& frame = content.CreateChild("Portrait");
    engine::RectTransform::Of(frame).Place(TOP_CENTER, {PORTRAIT, PORTRAIT});
    AddSurface(frame, Theme::CARD, Theme::RADIUS_SMALL);
    const engine::Sprite portrait = FirstPortrait();
    // Without a portrait the frame shows a gallery icon at half the frame's size, so the dialog
    // keeps its layout.
    if (portrait.IsEmpty()) {
        MakeIcon(frame, "Placeholder", Icon::Gallery, PORTRAIT * 0.5f, Theme::CAPTION);
    } else {
        auto& picture = MakeNode(frame, "Picture").AddComponent<engine::Image>();
        picture.SetSprite(portrait);
        picture.SetPreserveAspect(true);
    }
    float y = PORTRAIT + Theme::SPACE_M;
    GameObject& verdictLine = content.CreateChild("VerdictLine");
    engine::RectTransform::Of(verdictLine)
        .Place(TOP_CENTER, {Theme::CONTENT_WIDTH - 160.f, VERDICT_HEIGHT}, {0.f, y});
    MakeVerdict(verdictLine, "Verdict", true, S(texts.correct));
    y += VERDICT_HEIGHT + Theme::SPACE_XS;
    const std::pair<std::string_view, engine::Color> lines[] = {{texts.points, Theme::TEXT},
                                                                {texts.diamonds, Theme::DIAMOND}};
    for (const auto& [text, color] : lines) {
        engine::Text& line = MakeLabel(content, "Line", S(text), TextRole::Body, color);
        engine::RectTransform::Of(line.gameObject())
            .Place(TOP_CENTER, {Theme::CONTENT_WIDTH - 160.f, ROUND_LINE}, {0.f, y});
        y += ROUND_LINE;
    }
    ButtonParts encyclopaedia =
        MakeButton(content, "EncyclopaediaButton", S(texts.encyclopaedia), ButtonStyle::Secondary,
                   {ENCYCLOPAEDIA_WIDTH, Theme::BUTTON_HEIGHT_SMALL}, Icon::Info);
    // Fixed to the bottom edge instead of to y. The SPACE_M above it comes from ROUND_CONTENT, so
    // a sum that is too small would push the button into the text lines.
    encyclopaedia.rect->Place(BOTTOM_CENTER, {ENCYCLOPAEDIA_WIDTH, Theme::BUTTON_HEIGHT_SMALL});
}

}  // namespace

// The lambda owns a std::string copy of the code, because the characters behind the view may be
// gone by the time the scene is built.
void RegisterWidgetGallery(std::string_view languageCode) {
    engine::SceneManager::RegisterScene(std::string(WIDGET_GALLERY_SCENE),
                                        [code = std::string(languageCode)](engine::Scene& scene) {
                                            BuildWidgetGallery(scene, code);
                                        });
}

void BuildWidgetGallery(engine::Scene& scene, std::string_view languageCode) {
    const GalleryTexts& texts = GalleryTextsFor(languageCode);
    GameObject& canvas = MakeScreenCanvas(scene, "GalleryCanvas");
    MakeScreenBackground(canvas);

    TopBarParts bar = MakeTopBar(canvas, "TopBar", S(texts.title));
    MakeDiamondChip(*bar.trailing, "DiamondChip", "30");
    // The chip now fills the trailing slot, so the title has to give up that width.
    ReserveTrailingSlot(bar);

    WidgetGalleryController::Refs refs;
    GameObject& buttons = MakeNode(canvas, "Page_0");
    BuildButtonsPage(buttons, texts);
    GameObject& rows = MakeNode(canvas, "Page_1");
    refs.questions = BuildRowsPage(rows, texts);
    GameObject& icons = MakeNode(canvas, "Page_2");
    BuildIconsPage(icons, texts);
    // A page's position in this list is the index ShowPage takes and must match the number in its
    // object name. The dialog pages are appended later as 3 and 4.
    refs.pages = {&buttons, &rows, &icons};

    refs.pageControl = MakePageControl(canvas, "PageControl");
    refs.pageControl.rect->Place(BOTTOM_CENTER, {PAGE_CONTROL_WIDTH, Theme::ICON_BUTTON_SIZE},
                                 {0.f, -PAGE_CONTROL_BOTTOM});

    // The dialog pages cover everything, the page control too: their buttons turn the pages.
    GameObject& leavePage = MakeNode(canvas, "Page_3");
    BuildDimmedScreen(leavePage, texts);
    DialogParts leave =
        MakeDialog(leavePage, "LeaveDialog",
                   {S(texts.leaveTitle), S(texts.leaveBody), S(texts.leave), S(texts.stay)});
    GameObject& roundPage = MakeNode(canvas, "Page_4");
    BuildDimmedScreen(roundPage, texts);
    DialogLayout roundLayout;
    // This dialog has no body text, so the body takes no height and the custom content gets its
    // own.
    roundLayout.bodyHeightPx = 0.f;
    roundLayout.contentHeightPx = ROUND_CONTENT;
    DialogParts round =
        MakeDialog(roundPage, "RoundDialog", {S(texts.answers[0]), "", S(texts.nextQuestion), ""},
                   roundLayout);
    BuildRoundContent(*round.content, texts);
    refs.pages.push_back(&leavePage);
    refs.pages.push_back(&roundPage);

    // The controller keeps its own copy of refs, so everything in it has to be filled in by now;
    // later changes to the local would not reach it.
    auto& controller = canvas.AddComponent<WidgetGalleryController>(refs);
    // Stay goes back to the icons page, leave goes on to the round dialog, and its next button
    // returns to the first page. Capturing the controller by reference works because it sits on
    // the canvas that also holds these buttons.
    leave.cancel->button->onClick().AddListener([&controller] { controller.ShowPage(2); });
    leave.confirm.button->onClick().AddListener([&controller] { controller.ShowPage(4); });
    round.confirm.button->onClick().AddListener([&controller] { controller.ShowPage(0); });

    // Runs last so that the labels of all five pages and the bar exist. A label created after this
    // loop would miss the language hint.
    const engine::TextLanguage hint = engine::TextLanguageForCode(languageCode);
    for (engine::Text* label : canvas.GetComponentsInChildren<engine::Text>(true)) {
        label->SetLanguage(hint);
    }
}

}  // namespace Kestrova::Look
