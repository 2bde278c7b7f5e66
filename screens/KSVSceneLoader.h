#pragma once
// Loads whole sets of screen scenes side by side behind a loading display, and switches the
// visible screen among the loaded ones with one step of back history. Lives in the first scene,
// which no load ever unloads (every load keeps the scenes of the loader's build index).
//
// A load: the active screen is hidden, the loader's scene becomes active with the splash (first
// load) or the loading panel shown, every other scene is unloaded, the set's scenes load one
// after the other (each asked for a frame after the one before, without waiting for it) while
// the label shows "<loading text> <percent>%", and the first scene of the set is shown. A load
// asked for while one runs is refused (logged): two interleaved loads would unload each other's
// scenes; so is a switch, which would show a screen beside the loaded one.
// When the first scene of a set cannot be shown (not registered, failed to build), the fallback
// set (the menus) is loaded instead, or, when that is the set that failed, the program quits:
// a blank screen would leave the player nowhere to go.
//
// The game-over dialog reaches the summary through the hook this loader installs; the summary
// screen takes the finished game through SetSummaryReceiver. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "screens/SceneConfig.h"

namespace engine {
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace engine

class TranslationApplyScript;

namespace Kestrova {

class KSVGameState;

class KSVSceneLoader final : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.KSVSceneLoader";
    static constexpr std::string_view ObjectName = "KSVSceneLoader";
    static constexpr std::string_view SetSceneActive = "SetSceneActive";
    static constexpr std::string_view LOADING_KEY = "loading";
    static constexpr std::string_view SUMMARY_SCENE = "SummaryScene";

    // Readies the advertising manager's promotion after start-up (creating the manager); false
    // when no manager could be had. Installed by the advertising manager.
    using PromoHook = std::function<bool()>;
    // Takes the finished game on the summary screen once it is shown.
    using SummaryReceiver = std::function<void(std::shared_ptr<const KSVGameState>)>;
    static void SetPromoHook(PromoHook hook);
    static void SetSummaryReceiver(SummaryReceiver receiver);

    // The loader of the scene object "KSVSceneLoader"; null when there is none.
    static KSVSceneLoader* FindInstance();

    KSVSceneLoader();

    // Loads the set (unloading all other screens) and shows its first scene, then calls the
    // completion handler. An empty set fails with "Empty sceneConfigs".
    void LoadScenes(std::vector<SceneConfig> scenesConfigs);
    void LoadScenes(std::vector<SceneConfig> scenesConfigs,
                    std::function<void()> completionHandler);
    // The start-up load: the splash stays up to the end, then the advertising manager's
    // promotion is readied and the first scene shown.
    void LoadScenesWithPromo(std::vector<SceneConfig> scenesConfigs);

    // Shows a loaded scene in place of the active one; the scene left becomes the back target
    // unless either is on lastSceneIgnoreList. A scene that is not loaded, or a switch while a
    // load runs, is logged and ignored.
    void SwitchToScene(std::string_view sceneName);
    // Back to lastUsedScene when that is not the active scene already.
    void SwitchToLastScene();
    bool IsSceneLoaded(std::string_view sceneName) const;
    bool IsSceneActive(std::string_view sceneName) const;
    // Reads the loading text again and relabels through the translator.
    void OnLanguageChange();

    bool isLoading() const { return loading_; }

    // --- Fields, set with the first scene ---
    std::vector<std::string> initialScenesNames;
    std::vector<std::string> lastSceneIgnoreList;
    // Loaded when a set's first scene cannot be shown; empty: quit instead.
    std::vector<std::string> fallbackScenesNames;
    engine::GameObject* splashPanel = nullptr;
    engine::Text* splashLoadingText = nullptr;
    engine::GameObject* loadingPanel = nullptr;
    engine::Text* loadingText = nullptr;
    // Bars that follow the progress beside the labels; either may be absent.
    engine::Image* splashProgressBar = nullptr;
    engine::Image* loadingProgressBar = nullptr;
    bool useSplashLoadingScene = true;
    std::string lastUsedScene;
    std::string loadingTranslation = "Loading";
    TranslationApplyScript* translator = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StartLoading(std::vector<SceneConfig> scenesConfigs, bool activateFirst,
                      std::function<void()> completionHandler);
    engine::Routine LoadingSequence(std::vector<SceneConfig> scenesConfigs, bool activateFirst,
                                    std::function<void()> completionHandler);
    // Hands a loaded scene the object its config carries.
    static void PlaceParam(const SceneConfig& config);
    // False (logged) when the scene is not loaded.
    bool ActivateFirstScene(std::string_view sceneName);
    // After the first scene of a set could not be shown: the fallback set, or quit.
    void FallBackFrom(std::string_view failedScene);
    void TryToShowPromo();
    void ShowLoadingDisplay(bool shown);
    void WriteProgress(float progress);
    void ReadLoadingTranslation();
    bool IsIgnoredForHistory(std::string_view sceneName) const;
    static void SendSetSceneActive(engine::Scene& scene, bool active);

    bool loading_ = false;
};

}  // namespace Kestrova
