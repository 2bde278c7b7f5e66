/*
 * Builds the scene that stays under all others: the managers, the scene loader and a canvas with
 * two progress displays. The setup lists travel from DefaultLoadingSceneSetup through the
 * registered builder into the loader's fields. The panel builders then store pointers to their
 * widgets in the loader, which shows, hides and fills them during loads. Those pointers are not
 * owned; the canvas hangs under the loader's object, so the widgets and the loader share one
 * lifetime.
 */
#include "screens/LoadingScene.h"

#include <string>
#include <utility>

#include "core/PrefsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageManager.h"
#include "localisation/TranslationApplyScript.h"
#include "look/Elements.h"
#include "look/GrowingLabel.h"
#include "look/Theme.h"
#include "look/WidgetsPanels.h"
#include "progress/GalleryAchievementManager.h"
#include "progress/LevelAchievementManager.h"
#include "progress/StatsManager.h"
#include "screens/KSVSceneLoader.h"
#include "screens/KSVSceneLoadingHelper.h"

namespace Kestrova {

namespace {

using engine::Vector2;
using Look::Theme;

constexpr int LOADING_CANVAS_ORDER = 100;  // above every screen
using namespace engine::anchors;
constexpr float EMBLEM_SIZE = 360.f;
constexpr float EMBLEM_TOP = 520.f;
// 520 + 360 + 56 = 936, so the title starts 56 below the emblem and ends at 1076, well above the
// bar at 1560.
constexpr float TITLE_TOP = EMBLEM_TOP + EMBLEM_SIZE + 56.f;
constexpr float TITLE_HEIGHT = 140.f;
constexpr int TITLE_SIZE_PX = 104;
constexpr float BAR_WIDTH = 560.f;
constexpr float BAR_HEIGHT = 12.f;
constexpr float SPLASH_BAR_TOP = 1560.f;
constexpr float PROGRESS_TEXT_HEIGHT = 60.f;
constexpr Vector2 LOADING_CARD{640.f, 240.f};
constexpr engine::Color LOADING_SHADE = Theme::BACKGROUND.WithAlpha(0.94f);

// A thin rounded track with a gold fill that grows from the left.
engine::Image& MakeProgressBar(engine::GameObject& parent, float top, float widthPx) {
    engine::GameObject& track = Look::MakeNode(parent, "ProgressTrack");
    engine::RectTransform::Of(track).Place(TOP_CENTER, {widthPx, BAR_HEIGHT}, {0.f, top});
    auto& trackImage = track.AddComponent<engine::Image>();
    // Half the height as radius, 6 for a bar of 12, gives fully round ends.
    trackImage.SetSprite(engine::Sprite::RoundedRect(BAR_HEIGHT * 0.5f));
    trackImage.SetColor(Theme::TRACK_OFF);
    engine::GameObject& fill = Look::MakeNode(track, "Fill");
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.SetSprite(engine::Sprite::RoundedRect(BAR_HEIGHT * 0.5f));
    fillImage.SetColor(Theme::GOLD);
    fillImage.SetRaycastTarget(false);
    fillImage.SetFillAmount(0.f);
    // Returns the fill and not the track, since the fill amount is what the loader changes as a
    // load advances.
    return fillImage;
}

// The text starts empty because the loader writes it, for example "Loading 40%".
engine::Text& MakeProgressText(engine::GameObject& parent, float top, Look::TextRole role) {
    engine::Text& label = Look::MakeLabel(parent, "ProgressText", "", role, Theme::CAPTION);
    engine::RectTransform::Of(label.gameObject())
        .Place(TOP_CENTER, {Theme::CONTENT_WIDTH, PROGRESS_TEXT_HEIGHT}, {0.f, top});
    return label;
}

// The start-up splash: the emblem and the game's name over the night background, the progress
// low on the screen.
void BuildSplashPanel(engine::GameObject& canvas, KSVSceneLoader& loader,
                      TranslationApplyScript& translator) {
    engine::GameObject& panel = Look::MakeNode(canvas, "SplashPanel");
    Look::MakeScreenBackground(panel);
    engine::Image& emblem =
        Look::MakeIcon(panel, "Emblem", Look::Icon::AppIcon, EMBLEM_SIZE, engine::Color::WHITE);
    engine::RectTransform::Of(emblem.gameObject())
        .Place(TOP_CENTER, {EMBLEM_SIZE, EMBLEM_SIZE}, {0.f, EMBLEM_TOP});
    engine::Text& title =
        Look::MakeLabel(panel, "Title", "Kestrova", Look::TextRole::Title, Theme::GOLD);
    title.SetFontSize(TITLE_SIZE_PX);
    Look::GrowingLabel::Set(title, TITLE_SIZE_PX);
    engine::RectTransform::Of(title.gameObject())
        .Place(TOP_CENTER, {Theme::CONTENT_WIDTH, TITLE_HEIGHT}, {0.f, TITLE_TOP});
    // The literal title shows until the translator applies this key. The translator keeps a plain
    // pointer to the label, which sits under the same host object.
    KeyText titleKey;
    titleKey.Key = "GAME_NAME_KEY";
    titleKey.Target = &title;
    titleKey.SizeIgnore = true;
    translator.translationTargets.push_back(std::move(titleKey));

    loader.splashPanel = &panel;
    loader.splashProgressBar = &MakeProgressBar(panel, SPLASH_BAR_TOP, BAR_WIDTH);
    // The offset counts from the top of the bar, not its bottom, so SPACE_M has to exceed the
    // bar's height of 12 to keep the text clear of it.
    loader.splashLoadingText =
        &MakeProgressText(panel, SPLASH_BAR_TOP + Theme::SPACE_M, Look::TextRole::Caption);
}

// Every later load: the screens are dimmed away and a small card shows the progress.
void BuildLoadingPanel(engine::GameObject& canvas, KSVSceneLoader& loader) {
    engine::GameObject& panel = Look::MakeNode(canvas, "LoadingPanel");
    panel.AddComponent<engine::Image>().SetColor(LOADING_SHADE);  // also swallows taps
    Look::PanelParts card = Look::MakePanel(panel, "Card", LOADING_CARD);
    loader.loadingPanel = &panel;
    // Inside the card of height 240 the text spans 64 to 124 and the bar 160 to 172, which leaves
    // 68 below the bar.
    loader.loadingText = &MakeProgressText(*card.root, 64.f, Look::TextRole::Body);
    loader.loadingText->SetColor(Theme::TEXT);
    loader.loadingProgressBar =
        &MakeProgressBar(*card.root, 160.f, LOADING_CARD.x - 2.f * Theme::SPACE_XL);
    // Starts hidden because the first load uses the splash, which is left active; the loader shows
    // this panel for later loads.
    panel.SetActive(false);
}

}  // namespace

LoadingSceneSetup DefaultLoadingSceneSetup() {
    LoadingSceneSetup setup;
    for (std::string_view name : KSVSceneLoadingHelper::MenuSceneNames()) {
        setup.initialScenesNames.emplace_back(name);
    }
    // The main menu is the first name of this list, so it is the screen shown both at start and
    // after a fallback.
    setup.fallbackScenesNames = setup.initialScenesNames;
    // A switch to or from a listed scene leaves the back target alone: going from the settings to
    // the privacy screen and back changes it neither time.
    setup.lastSceneIgnoreList = {std::string(KSVSceneLoadingHelper::PRIVACY_POLICY_SCENE),
                                 std::string(KSVSceneLoadingHelper::GAME_SCENE)};
    return setup;
}

std::vector<std::filesystem::path> SplashPictureFiles() {
    std::vector<std::filesystem::path> files;
    // Only sprites backed by a file have something to decode, so the result holds two paths at
    // most and may be empty.
    for (const engine::Sprite& sprite :
         {Look::ScreenBackgroundSprite(), Look::Icons::Sprite(Look::Icon::AppIcon)}) {
        if (sprite.kind == engine::Sprite::Kind::Picture && !sprite.path.empty()) {
            files.push_back(sprite.path);
        }
    }
    return files;
}

// The builder may run long after this call, so it takes the setup over and owns it.
void RegisterLoadingScene(LoadingSceneSetup setup) {
    engine::SceneManager::RegisterScene(
        std::string(LOADING_SCENE_NAME),
        [setup = std::move(setup)](engine::Scene& scene) { BuildLoadingScene(scene, setup); });
}

void BuildLoadingScene(engine::Scene& scene, const LoadingSceneSetup& setup) {
    // The managers first: they wake in this order, settings before the language.
    scene.CreateRoot(std::string(PrefsManager::OBJECT_NAME)).AddComponent<PrefsManager>();
    scene.CreateRoot(std::string(LanguageManager::OBJECT_NAME)).AddComponent<LanguageManager>();
    scene.CreateRoot(std::string(StatsManager::OBJECT_NAME)).AddComponent<StatsManager>();
    scene.CreateRoot("LevelAchievementManager").AddComponent<LevelAchievementManager>();
    scene.CreateRoot("GalleryAchievementManager").AddComponent<GalleryAchievementManager>();
    // May come before the loader exists: when it wakes it only installs hooks, and it looks the
    // loader up at each operation.
    scene.CreateRoot(std::string(KSVSceneLoadingHelper::OBJECT_NAME))
        .AddComponent<KSVSceneLoadingHelper>();

    // The object must carry exactly this name, because KSVSceneLoader::FindInstance finds the
    // loader by it.
    engine::GameObject& host = scene.CreateRoot(std::string(KSVSceneLoader::ObjectName));
    // The translator before the loader: on a language change it switches the language first.
    auto& translator = host.AddComponent<TranslationApplyScript>();
    auto& loader = host.AddComponent<KSVSceneLoader>();
    // These fields and the widget pointers below must be set before the loader wakes and starts,
    // which happens only once the scene has been built.
    loader.initialScenesNames = setup.initialScenesNames;
    loader.lastSceneIgnoreList = setup.lastSceneIgnoreList;
    loader.fallbackScenesNames = setup.fallbackScenesNames;
    loader.translator = &translator;

    engine::GameObject& canvas =
        Look::MakeScreenCanvas(scene, "LoadingCanvas", LOADING_CANVAS_ORDER);
    // The canvas is made as a root object and then moved under the host, so that the displays stay
    // and go with the loader.
    canvas.SetParent(&host);
    BuildSplashPanel(canvas, loader, translator);
    BuildLoadingPanel(canvas, loader);
}

}  // namespace Kestrova
