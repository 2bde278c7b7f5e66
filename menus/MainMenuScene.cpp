/*
 * Builds the home screen's objects and wires them to the controller. BuildMainMenuScene makes the
 * canvas and, as a separate root, a host object with the translator and the controller, then
 * passes these to the builders. They place the widgets, register the labels' keys with the
 * translator and bind clicks to controller methods. On the way they fill the controller's widget
 * pointers and its callback for the variant row, so the controller must exist before they run.
 * Creation order matters too, since later children of the canvas lie over earlier ones.
 */
#include "menus/MainMenuScene.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/BakedLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "localisation/TranslationApplyScript.h"
#include "look/Elements.h"
#include "look/GrowingLabel.h"
#include "look/TextSizeLayout.h"
#include "look/Theme.h"
#include "look/WidgetsBars.h"
#include "look/WidgetsButtons.h"
#include "menus/ChallengeOpener.h"
#include "menus/KSVMainMenuSceneController.h"
#include "menus/LostProgressNotice.h"
#include "menus/NoPortraitsNotice.h"
#include "menus/StorageNotice.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/ScreenScene.h"

namespace Kestrova {

namespace {

using engine::Vector2;
using Look::Icon;
using Look::Theme;
using Controller = KSVMainMenuSceneController;

using namespace engine::anchors;
// Tops are distances from the upper edge of the reference canvas to the upper edge of the element.
// The hero's numbers are set by hand and must be kept from overlapping: the emblem ends at 190 +
// 260 = 450, the title runs from 470 to 620, the ornament from 630 to 666, and Play starts at 720.
constexpr float EMBLEM_SIZE = 260.f;
constexpr float EMBLEM_TOP = 190.f;
constexpr float TITLE_TOP = 470.f;
constexpr float TITLE_HEIGHT = 150.f;
constexpr int TITLE_SIZE_PX = 112;
constexpr float ORNAMENT_TOP = 630.f;
constexpr float ORNAMENT_LINE = 150.f;
constexpr float ORNAMENT_STAR = 36.f;
constexpr float PLAY_TOP = 720.f;
constexpr float PLAY_HEIGHT = 168.f;
constexpr int PLAY_SIZE_PX = 60;
// From here down each top is derived from the row above, so a taller Play button pushes the rest
// of the column down. Play ends at 720 + 168 = 888, and the levels button follows one SPACE_M
// later.
constexpr float LEVELS_TOP = PLAY_TOP + PLAY_HEIGHT + Theme::SPACE_M;
// Review and daily side by side (daily alone while there is nothing to review).
constexpr float VARIANTS_TOP = LEVELS_TOP + Theme::BUTTON_HEIGHT + Theme::SPACE_M;
// The badge's 100 units hold the 44-unit laurel, a SPACE_XS gap and the number of days, which gets
// what is left of the 56.
constexpr float STREAK_ICON = 44.f;
constexpr float STREAK_WIDTH = 100.f;
// The daily label keeps clear of the badge on the right as of the icon on the left.
constexpr float DAILY_LABEL_INSET = 108.f;
constexpr float TILES_TOP = VARIANTS_TOP + Theme::BUTTON_HEIGHT + Theme::SPACE_L;
constexpr float TILE_HEIGHT = 210.f;
constexpr float TILE_ICON = 76.f;
constexpr float TILE_ICON_TOP = 40.f;
constexpr float TILE_LABEL_TOP = 132.f;
// The large-text set moves the label up by 40 units: the icon then ends at 24 + 60 = 84 and the
// label starts at 92, against 40 + 76 = 116 and 132 at normal size. Change icon, top and label
// together, or the two will overlap.
constexpr float TILE_ICON_LARGE = 60.f;
constexpr float TILE_ICON_TOP_LARGE = 24.f;
constexpr float TILE_LABEL_TOP_LARGE = 92.f;
constexpr float MORE_GAMES_WIDTH = 600.f;
// Leaves room for exactly two rows of tiles with one gap between them. A third row in BuildActions
// needs a change here as well.
constexpr float MORE_GAMES_TOP = TILES_TOP + 2.f * TILE_HEIGHT + Theme::SPACE_M + Theme::SPACE_L;
// A soft gold light behind the emblem, as on a painting in a dark room.
constexpr float GLOW_SIZE = 940.f;
constexpr std::string_view GLOW_RESOURCE = "Backgrounds/menu_glow";

// Must not be 0, which AddKey takes to mean "no group".
constexpr std::int32_t TILE_SIZE_GROUP = 1;

// Queues a label for translation under its key. Labels with the same nonzero sizeGroup are entered
// as one group; the default 0 sets SizeIgnore instead, so the entry takes no part in the sizing by
// group.
void AddKey(TranslationApplyScript& translator, engine::Text* label, std::string key,
            std::int32_t sizeGroup = 0) {
    KeyText entry;
    entry.Key = std::move(key);
    entry.Target = label;
    entry.SizeGroup = sizeGroup;
    entry.SizeIgnore = sizeGroup == 0;
    translator.translationTargets.push_back(std::move(entry));
}

// `top` is on the 1920-tall reference canvas; a taller canvas keeps the whole column centred.
void PlaceTop(engine::GameObject& object, Vector2 size, float top, float x = 0.f) {
    // Place wants the offset between the object's centre and the canvas centre, with y growing
    // downwards. For the emblem (top 190, height 260) that is 190 + 130 - 960 = -640, so its
    // centre sits 640 above the middle. The size given here must be the real height, or the top
    // edge lands elsewhere.
    constexpr float middle = static_cast<float>(engine::Screen::REFERENCE_HEIGHT) * 0.5f;
    engine::RectTransform::Of(object).Place(CENTER, size, {x, top + size.y * 0.5f - middle});
}

// The glow is created before the emblem and the title so that it lies behind them.
void BuildHero(engine::GameObject& canvas, TranslationApplyScript& translator) {
    engine::GameObject& glow = Look::MakeNode(canvas, "Glow");
    // One gradient picture, decoded with the scene's other pictures and baked once per size:
    // drawn as it is, the large blended light would cost several milliseconds a frame.
    glow.AddComponent<engine::BakedLayer>().SetClearColor(Theme::GOLD.WithAlpha(0.f));
    // The light shares the emblem's centre at 190 + 130 = 320. Its top is therefore 320 - 470 =
    // -150, which lets it run past the upper edge of the reference canvas.
    const float glowCentre = EMBLEM_TOP + EMBLEM_SIZE * 0.5f;
    engine::GameObject& light = Look::MakeNode(glow, "Light");
    PlaceTop(light, {GLOW_SIZE, GLOW_SIZE}, glowCentre - GLOW_SIZE * 0.5f);
    auto& image = light.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::FromResource(GLOW_RESOURCE));
    image.SetColor(Theme::GOLD);
    // Decoration takes no part in hit testing, so this large square cannot catch taps meant for
    // the buttons it reaches under.
    image.SetRaycastTarget(false);
    // An image without a sprite is drawn as a plain coloured rectangle, which the ornament's lines
    // below rely on. If the picture is missing, the glow would be a solid gold square, so it is
    // switched off.
    image.SetEnabled(!image.sprite().IsEmpty());
    engine::Image& emblem =
        Look::MakeIcon(canvas, "Emblem", Icon::AppIcon, EMBLEM_SIZE, engine::Color::WHITE);
    PlaceTop(emblem.gameObject(), {EMBLEM_SIZE, EMBLEM_SIZE}, EMBLEM_TOP);

    engine::Text& title =
        Look::MakeLabel(canvas, "Title", "Kestrova", Look::TextRole::Title, Theme::GOLD);
    title.SetFontSize(TITLE_SIZE_PX);
    // The label's base size is given to the text and to GrowingLabel alike; keep both on the same
    // constant.
    Look::GrowingLabel::Set(title, TITLE_SIZE_PX);
    // A long translated name stays on one line, as TITLE_HEIGHT leaves no room for a second one at
    // this size.
    title.SetWrap(false);
    PlaceTop(title.gameObject(), {Theme::CONTENT_WIDTH, TITLE_HEIGHT}, TITLE_TOP);
    AddKey(translator, &title, "GAME_NAME_KEY");

    engine::GameObject& ornament = Look::MakeNode(canvas, "Ornament");
    // The width is 2 * 150 + 3 * 36 = 408: two lines, the star, and one star's width of air on
    // either side of it, split between the inner gap and the outer margin.
    PlaceTop(ornament, {2.f * ORNAMENT_LINE + 3.f * ORNAMENT_STAR, ORNAMENT_STAR}, ORNAMENT_TOP);
    for (float side : {-1.f, 1.f}) {
        engine::GameObject& line = Look::MakeNode(ornament, side < 0 ? "LineLeft" : "LineRight");
        // A line's centre is 75 + 36 = 111 from the middle, so it runs from 36 to 186. The star
        // reaches 18 to each side, which leaves a gap of 18 before the line starts.
        engine::RectTransform::Of(line).Place(Vector2::HALF, {ORNAMENT_LINE, Theme::OUTLINE_WIDTH},
                                              {side * (ORNAMENT_LINE * 0.5f + ORNAMENT_STAR), 0.f});
        auto& image = line.AddComponent<engine::Image>();
        image.SetColor(Theme::GOLD.WithAlpha(0.6f));
        image.SetRaycastTarget(false);
    }
    Look::MakeIcon(ornament, "Star", Icon::StarFilled, ORNAMENT_STAR, Theme::GOLD);
}

// A square-ish tile: the gold icon above its label.
Look::ButtonParts MakeTile(engine::GameObject& parent, std::string name, std::string text,
                           Icon icon, Vector2 size) {
    Look::ButtonParts tile = Look::MakeButton(parent, std::move(name), std::move(text),
                                              Look::ButtonStyle::Secondary, size, icon);
    tile.icon->SetColor(Theme::GOLD);
    engine::RectTransform& iconRect = engine::RectTransform::Of(tile.icon->gameObject());
    engine::RectTransform& labelRect = engine::RectTransform::Of(tile.label->gameObject());
    // Large text takes room from the icon: the label's line would not fit under the full one.
    Look::TextSizeLayout::Add(*tile.root, [&iconRect, &labelRect](bool large) {
        // The captured references bind to the rect components and not to the locals of MakeTile,
        // so this may run after MakeTile has returned, for as long as the tile's objects exist.
        // Both rects are set in full on each call, so switching back and forth leaves nothing
        // behind from the other size.
        const float icon = large ? TILE_ICON_LARGE : TILE_ICON;
        const float iconTop = large ? TILE_ICON_TOP_LARGE : TILE_ICON_TOP;
        iconRect.Place(TOP_CENTER, {icon, icon}, {0.f, iconTop});
        labelRect.Stretch(Theme::SPACE_M, large ? TILE_LABEL_TOP_LARGE : TILE_LABEL_TOP,
                          Theme::SPACE_M, large ? Theme::SPACE_S : Theme::SPACE_M);
    });
    return tile;
}

// The listener copies the method pointer but holds the controller by reference, so the controller
// must outlive the button's clicks. Both belong to the same scene.
void Bind(const Look::ButtonParts& parts, Controller& controller, void (Controller::*action)()) {
    parts.button->onClick().AddListener([&controller, action] { (controller.*action)(); });
}

// One entry of the tile table in BuildActions. The text is what the label is built with, the key
// what the translator looks up for it.
struct TileSpec {
    const char* name;
    const char* text;
    const char* key;
    Icon icon;
    void (Controller::*action)();
};

// The daily button's streak: a laurel and the days, at the button's right end.
void BuildStreakBadge(const Look::ButtonParts& daily, Controller& controller) {
    // As a child of the button, anchored to its right end, the badge follows when
    // arrangeVariantRow changes the button's width.
    engine::GameObject& badge = Look::MakeNode(*daily.root, "StreakBadge");
    engine::RectTransform::Of(badge).Place(RIGHT_MIDDLE, {STREAK_WIDTH, Theme::BUTTON_HEIGHT},
                                           {-Theme::SPACE_S, 0.f});
    engine::Image& laurel = Look::MakeIcon(badge, "Laurel", Icon::Laurel, STREAK_ICON, Theme::GOLD);
    engine::RectTransform::Of(laurel.gameObject())
        .Place(LEFT_MIDDLE, {STREAK_ICON, STREAK_ICON}, {0.f, 0.f});
    engine::Text& days = Look::MakeLabel(badge, "Days", "0", Look::TextRole::Body, Theme::GOLD,
                                         engine::HorizontalAlign::Left);
    days.SetWrap(false);
    engine::RectTransform::Of(days.gameObject())
        .Stretch(STREAK_ICON + Theme::SPACE_XS, 0.f, 0.f, 0.f);
    // The right inset equals the badge's width plus its margin, so a long label cannot run under
    // the days. It is set once and stays reserved while the badge is hidden.
    engine::RectTransform::Of(daily.label->gameObject())
        .Stretch(DAILY_LABEL_INSET, Theme::SPACE_S, STREAK_WIDTH + Theme::SPACE_S, Theme::SPACE_S);
    controller.dailyStreakBadge = &badge;
    controller.dailyStreakText = &days;
    // Hidden from the start, so the "0" above is not shown as a streak; the controller has the two
    // pointers it needs to fill and show the badge.
    badge.SetActive(false);
}

void BuildVariantRow(engine::GameObject& canvas, Controller& controller,
                     TranslationApplyScript& translator) {
    // Two halves and the gap fill the content width exactly. Were the content 900 wide and the gap
    // 20, half would be 440 and column 230: the right button then spans 10 to 450 from the middle,
    // and the left one mirrors it.
    const Vector2 half{(Theme::CONTENT_WIDTH - Theme::SPACE_M) * 0.5f, Theme::BUTTON_HEIGHT};
    const Vector2 full{Theme::CONTENT_WIDTH, Theme::BUTTON_HEIGHT};
    const float column = (half.x + Theme::SPACE_M) * 0.5f;
    Look::ButtonParts review = Look::MakeButton(canvas, "ReviewButton", "Review",
                                                Look::ButtonStyle::Secondary, half, Icon::Check);
    review.icon->SetColor(Theme::GOLD);
    PlaceTop(*review.root, half, VARIANTS_TOP, -column);
    AddKey(translator, review.label, "REVIEW_KEY");
    Bind(review, controller, &Controller::GoToReview);
    controller.reviewButton = review.root;

    Look::ButtonParts daily = Look::MakeButton(
        canvas, "DailyButton", "Daily", Look::ButtonStyle::Secondary, half, Icon::StarFilled);
    daily.icon->SetColor(Theme::GOLD);
    PlaceTop(*daily.root, half, VARIANTS_TOP, column);
    AddKey(translator, daily.label, "DAILY_KEY");
    Bind(daily, controller, &Controller::GoToDaily);
    BuildStreakBadge(daily, controller);
    engine::GameObject* dailyRoot = daily.root;
    // Captures copies and the button's pointer, since the locals are gone when the controller
    // calls it. It moves the daily button alone: hiding or showing reviewButton is left to the
    // caller, and the two must agree or the full-width button covers the review button. Until the
    // first call the row stands side by side.
    controller.arrangeVariantRow = [dailyRoot, half, full, column](bool reviewShown) {
        if (reviewShown) {
            PlaceTop(*dailyRoot, half, VARIANTS_TOP, column);
        } else {
            PlaceTop(*dailyRoot, full, VARIANTS_TOP);
        }
    };
}

void BuildActions(engine::GameObject& canvas, Controller& controller,
                  TranslationApplyScript& translator) {
    Look::ButtonParts play =
        Look::MakeButton(canvas, "PlayButton", "Play", Look::ButtonStyle::Primary,
                         {Theme::CONTENT_WIDTH, PLAY_HEIGHT}, Icon::Play);
    // Replaces the font size MakeButton gave the label, so it has to come after the button is
    // made.
    play.label->SetFontSize(PLAY_SIZE_PX);
    Look::GrowingLabel::Set(*play.label, PLAY_SIZE_PX);
    PlaceTop(*play.root, {Theme::CONTENT_WIDTH, PLAY_HEIGHT}, PLAY_TOP);
    AddKey(translator, play.label, "PLAY_KEY");
    Bind(play, controller, &Controller::GoToGameScene);

    Look::ButtonParts levels =
        Look::MakeButton(canvas, "LevelsButton", "Levels", Look::ButtonStyle::Secondary,
                         {Theme::CONTENT_WIDTH, Theme::BUTTON_HEIGHT}, Icon::Levels);
    levels.icon->SetColor(Theme::GOLD);
    PlaceTop(*levels.root, {Theme::CONTENT_WIDTH, Theme::BUTTON_HEIGHT}, LEVELS_TOP);
    AddKey(translator, levels.label, "PLAY_LEVELS");
    Bind(levels, controller, &Controller::GoToCategoryScene);

    BuildVariantRow(canvas, controller, translator);

    // The order here is the order on screen, left to right and then down.
    const TileSpec tiles[] = {
        {"GalleryButton", "Gallery", "GALLERY_UNLOCKED", Icon::Gallery,
         &Controller::GoToGalleryScene},
        {"StatisticsButton", "Statistics", "STATS_KEY", Icon::Statistics,
         &Controller::GoToStatsScene},
        {"LeaderboardsButton", "Leaderboards", "HIGHSCORES_KEY", Icon::Leaderboard,
         &Controller::GoToLeaderBoards},
        {"AboutButton", "About", "ABOUT_KEY", Icon::Info, &Controller::GoToAboutScene},
    };
    const Vector2 tileSize{(Theme::CONTENT_WIDTH - Theme::SPACE_M) * 0.5f, TILE_HEIGHT};
    const float column = (tileSize.x + Theme::SPACE_M) * 0.5f;
    for (std::size_t i = 0; i < std::size(tiles); ++i) {
        const TileSpec& spec = tiles[i];
        Look::ButtonParts tile = MakeTile(canvas, spec.name, spec.text, spec.icon, tileSize);
        // Integer division gives the row and the remainder the column: entries 0 and 1 share row
        // 0, entries 2 and 3 lie TILE_HEIGHT + SPACE_M lower. Entry 3, About, thus ends up at the
        // lower right.
        const float row = static_cast<float>(i / 2) * (TILE_HEIGHT + Theme::SPACE_M);
        PlaceTop(*tile.root, tileSize, TILES_TOP + row, i % 2 == 0 ? -column : column);
        AddKey(translator, tile.label, spec.key, TILE_SIZE_GROUP);
        Bind(tile, controller, spec.action);
    }

    Look::ButtonParts moreGames = Look::MakeSecondaryButton(
        canvas, "MoreGamesButton", "More Games", {MORE_GAMES_WIDTH, Theme::BUTTON_HEIGHT_SMALL});
    PlaceTop(*moreGames.root, {MORE_GAMES_WIDTH, Theme::BUTTON_HEIGHT_SMALL}, MORE_GAMES_TOP);
    AddKey(translator, moreGames.label, "MORE_GAMES__KEY");
    controller.moreGamesButton = moreGames.button;  // bound when the controller wakes
}

// The bar's title stays empty, as the hero already shows the game's name. The chip's value label
// goes to the controller, which can then replace the "30" it is built with.
void BuildTopBar(engine::GameObject& canvas, Controller& controller) {
    Look::TopBarParts bar = Look::MakeTopBar(canvas, "TopBar", "", Icon::Settings);
    Bind(bar.leading, controller, &Controller::GoToSettingsScene);
    Look::ChipParts chip = Look::MakeDiamondChip(*bar.trailing, "DiamondChip", "30");
    Look::ReserveTrailingSlot(bar);
    controller.diamondsText = chip.value;
}

// Looks the controller up at the time of the call, so it can be installed before a menu exists.
// False tells the caller that no menu was there and no game was started.
bool StartFreeGameThroughTheMenu() {
    Controller* menu = Controller::FindInstance();
    if (menu == nullptr) {
        return false;
    }
    menu->LoadGameScene();
    return true;
}

}  // namespace

// Must run before the scene is first loaded by its name. It builds nothing itself; it hands over
// two functions to be called later.
void RegisterMainMenuScene() {
    RegisterScreenScene(std::string(Controller::SceneName), BuildMainMenuScene);
    KSVSceneLoadingHelper::SetMainMenuGameStarter(StartFreeGameThroughTheMenu);
}

// Accepts the canvas as a root object or below one and returns the first match. The result is also
// null when the scene has the right name but its canvas is not built yet.
engine::GameObject* FindMainMenuCanvas(const engine::Scene& scene) {
    if (scene.name() != Controller::SceneName) {
        return nullptr;
    }
    for (engine::GameObject* root : scene.rootObjects()) {
        if (root->name() == MAIN_MENU_CANVAS_NAME) {
            return root;
        }
        if (engine::GameObject* canvas = root->FindChild(MAIN_MENU_CANVAS_NAME)) {
            return canvas;
        }
    }
    return nullptr;
}

void BuildMainMenuScene(engine::Scene& scene) {
    engine::GameObject& canvas = Look::MakeScreenCanvas(scene, std::string(MAIN_MENU_CANVAS_NAME));
    Look::MakeScreenBackground(canvas);

    // The host is a root of its own beside the canvas, so hiding the canvas does not switch off
    // the controller or the translator.
    engine::GameObject& host = scene.CreateRoot(std::string(MAIN_MENU_CONTROLLER_OBJECT_NAME));
    auto& translator = host.AddComponent<TranslationApplyScript>();
    auto& controller = host.AddComponent<Controller>();
    // Set before the builders run, together with dialogParent, so the controller is complete by
    // the time its buttons can be used.
    controller.translator = &translator;
    controller.dialogParent = &canvas;

    BuildHero(canvas, translator);
    BuildActions(canvas, controller, translator);
    BuildTopBar(canvas, controller);
    // Last, so their dialogs lie over everything.
    canvas.AddComponent<NoPortraitsNotice>();
    canvas.AddComponent<LostProgressNotice>();
    canvas.AddComponent<ChallengeOpener>();
    canvas.AddComponent<StorageNotice>();
}

}  // namespace Kestrova
