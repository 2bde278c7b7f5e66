/*
 * Loads a set of scenes side by side behind a loading display and afterwards switches between them
 * without reloading. StartLoading admits one load at a time, and LoadingSequence carries it out
 * over several frames, with the loader's own scene active meanwhile. When the first scene cannot
 * be activated, FallBackFrom loads a substitute set or quits. SwitchToScene moves the active scene
 * and tells both screens through a SetSceneActive message, and it is refused while loading_ is
 * set.
 */
#include "screens/KSVSceneLoader.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dialogs/KSVGameOverDialogWindow.h"
#include "localisation/LanguageManager.h"
#include "localisation/TranslationApplyScript.h"

namespace Kestrova {

namespace {

using engine::Debug;
using engine::Format;

// Callbacks supplied from outside. They are kept apart from the component, so they can be set
// before a loader exists and stay set after one is destroyed.
struct LoaderHooks {
    KSVSceneLoader::PromoHook promo;
    KSVSceneLoader::SummaryReceiver summary;
};

LoaderHooks& Hooks() {
    static LoaderHooks hooks;
    return hooks;
}

// The game-over dialog's way to the summary: shown through the loader, then handed the game.
bool SwitchToSummary(std::shared_ptr<const KSVGameState> gameState) {
    KSVSceneLoader* loader = KSVSceneLoader::FindInstance();
    // False means nothing was switched and the game was not handed over.
    if (loader == nullptr || !loader->IsSceneLoaded(KSVSceneLoader::SUMMARY_SCENE)) {
        return false;
    }
    loader->SwitchToScene(KSVSceneLoader::SUMMARY_SCENE);
    if (const auto& receiver = Hooks().summary) {
        receiver(std::move(gameState));
    } else {
        Debug::LogWarning(Format("{0}: no summary screen takes the finished game",
                                 KSVSceneLoader::loggerClassName));
    }
    return true;
}

}  // namespace

void KSVSceneLoader::SetPromoHook(PromoHook hook) {
    Hooks().promo = std::move(hook);
}

void KSVSceneLoader::SetSummaryReceiver(SummaryReceiver receiver) {
    Hooks().summary = std::move(receiver);
}

// Searches by object name, so the loader's object has to keep the name ObjectName; an object of
// that name without the component also gives null.
KSVSceneLoader* KSVSceneLoader::FindInstance() {
    engine::GameObject* object = engine::FindObjectByName(ObjectName);
    return object != nullptr ? object->GetComponent<KSVSceneLoader>() : nullptr;
}

KSVSceneLoader::KSVSceneLoader() {
    RegisterMessage("OnLanguageChange", std::function<void()>([this] { OnLanguageChange(); }));
}

// The game-over dialog reaches the summary through this hook; OnDestroy takes it back.
void KSVSceneLoader::Awake() {
    Dialogs::KSVGameOverDialogWindow::SetSummaryHook(SwitchToSummary);
}

void KSVSceneLoader::OnDestroy() {
    Dialogs::KSVGameOverDialogWindow::SetSummaryHook({});
}

void KSVSceneLoader::OnEnable() {
    ReadLoadingTranslation();
}

// The first load of the program uses the splash panel. An empty initialScenesNames ends in
// StartLoading's error message with nothing loaded.
void KSVSceneLoader::Start() {
    std::vector<SceneConfig> scenes;
    for (const std::string& name : initialScenesNames) {
        scenes.push_back({name, {}});
    }
    useSplashLoadingScene = true;
    ReadLoadingTranslation();
    LoadScenesWithPromo(std::move(scenes));
}

void KSVSceneLoader::LoadScenes(std::vector<SceneConfig> scenesConfigs) {
    StartLoading(std::move(scenesConfigs), true, {});
}

void KSVSceneLoader::LoadScenes(std::vector<SceneConfig> scenesConfigs,
                                std::function<void()> completionHandler) {
    StartLoading(std::move(scenesConfigs), true, std::move(completionHandler));
}

// Leaves activation to the completion handler, so the promotion is tried while the loading display
// is still up. The splash flag is cleared before that, so later loads, including a fallback, use
// the ordinary panel.
void KSVSceneLoader::LoadScenesWithPromo(std::vector<SceneConfig> scenesConfigs) {
    // Guards the front() call below; StartLoading only logs the error here.
    if (scenesConfigs.empty()) {
        StartLoading({}, false, {});
        return;
    }
    // Copied before the vector is moved into StartLoading, because the handler needs the name
    // later.
    std::string first = scenesConfigs.front().Name;
    StartLoading(std::move(scenesConfigs), false, [this, first = std::move(first)] {
        useSplashLoadingScene = false;
        TryToShowPromo();
        if (!ActivateFirstScene(first)) {
            FallBackFrom(first);
        }
    });
}

// Both refusals drop the completion handler without calling it.
void KSVSceneLoader::StartLoading(std::vector<SceneConfig> scenesConfigs, bool activateFirst,
                                  std::function<void()> completionHandler) {
    if (scenesConfigs.empty()) {
        Debug::LogError("Empty sceneConfigs");
        return;
    }
    if (loading_) {
        Debug::LogWarning(Format("{0}: LoadScenes: a load is running; the load of '{1}' is refused",
                                 loggerClassName, scenesConfigs.front().Name));
        return;
    }
    // Set before the routine starts, so another request made from then on is refused.
    loading_ = true;
    StartRoutine(
        LoadingSequence(std::move(scenesConfigs), activateFirst, std::move(completionHandler)));
}

// The parameters are taken by value because the routine outlives the call: they have to stay valid
// across each co_await.
engine::Routine KSVSceneLoader::LoadingSequence(std::vector<SceneConfig> scenesConfigs,
                                                bool activateFirst,
                                                std::function<void()> completionHandler) {
    // The old screen is told it is inactive while it is still loaded and able to react.
    if (engine::Scene* active = engine::SceneManager::GetActiveScene()) {
        SendSetSceneActive(*active, false);
    }
    engine::Scene& own = *gameObject().scene();
    engine::SceneManager::SetActiveScene(own);
    ShowLoadingDisplay(true);
    // Carried objects wait in the loader's scene, which is not unloaded; left where they are, they
    // would go down with the scenes unloaded below. PlaceParam moves them on.
    for (const SceneConfig& config : scenesConfigs) {
        if (engine::GameObject* param = config.Param.Get()) {
            engine::SceneManager::MoveGameObjectToScene(*param, own);
        }
    }
    // Names are gathered first, since unloading could change the scene list during the walk.
    // Unloading goes by name, so a scene is taken only if its name leads back to that same scene;
    // the loader's own scene and any with the same build index stay.
    std::vector<std::string> unloads;
    for (std::size_t i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::Scene& scene = engine::SceneManager::GetSceneAt(i);
        if (&scene != &own && scene.buildIndex() != own.buildIndex() &&
            engine::SceneManager::GetSceneByName(scene.name()) == &scene) {
            unloads.push_back(scene.name());
        }
    }
    for (const std::string& name : unloads) {
        engine::SceneManager::UnloadSceneAsync(name);
    }

    // One load is asked for each frame without waiting for the one before, so a scene's
    // pictures decode while the next is built; they finish in request order. The display
    // shows the share of the whole set done, which rises over the frames the loads take.
    const auto count = static_cast<float>(scenesConfigs.size());
    std::vector<std::shared_ptr<engine::AsyncOperation>> operations;
    std::size_t placed = 0;  // loads whose scene has its carried object
    bool waited = false;
    while (placed < scenesConfigs.size()) {
        if (operations.size() < scenesConfigs.size()) {
            operations.push_back(engine::SceneManager::LoadSceneAsync(
                scenesConfigs[operations.size()].Name, engine::LoadSceneMode::Additive));
        }
        // Stops at the first unfinished load, so a later scene that is ready early waits its turn
        // and objects are placed in request order.
        for (; placed < operations.size() && operations[placed]->isDone(); ++placed) {
            PlaceParam(scenesConfigs[placed]);
        }
        if (placed == scenesConfigs.size()) {
            break;
        }
        // Divides by the size of the whole set, counting loads not yet requested as 0. With four
        // scenes, one at 1.0 and one at 0.5, the display shows 1.5 / 4 = 0.375, or 37%.
        float progressSum = 0.f;
        for (const auto& operation : operations) {
            progressSum += operation->progress();
        }
        WriteProgress(std::clamp(progressSum / count, 0.f, 1.f));
        waited = true;
        co_await engine::NextFrame{};
    }
    if (waited) {
        WriteProgress(1.f);  // a load that ends at once leaves the label alone
    }
    if (activateFirst && !ActivateFirstScene(scenesConfigs.front().Name)) {
        // Cleared before falling back, because StartLoading refuses while it is set.
        loading_ = false;
        FallBackFrom(scenesConfigs.front().Name);  // what was to follow the load is dropped
        co_return;
    }
    // Cleared before the handler runs, so the handler may switch scenes or start another load.
    loading_ = false;
    if (completionHandler) {
        completionHandler();
    }
}

// If the scene did not load, the object stays in the loader's scene.
void KSVSceneLoader::PlaceParam(const SceneConfig& config) {
    engine::GameObject* param = config.Param.Get();
    engine::Scene* loaded = engine::SceneManager::GetSceneByName(config.Name);
    if (param != nullptr && loaded != nullptr) {
        engine::SceneManager::MoveGameObjectToScene(*param, *loaded);
    }
}

// On failure the loading display stays up and no screen is told it is active. The callers then go
// to FallBackFrom, which either loads again behind the display or takes it down and quits.
bool KSVSceneLoader::ActivateFirstScene(std::string_view sceneName) {
    Debug::Log("ActivateFirstScene");
    engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneName);
    if (scene == nullptr || !engine::SceneManager::SetActiveScene(*scene)) {
        Debug::LogError(
            Format("{0}: ActivateFirstScene: '{1}' is not loaded", loggerClassName, sceneName));
        return false;
    }
    ShowLoadingDisplay(false);
    SendSetSceneActive(*scene, true);
    return true;
}

// Comparing with the first fallback name prevents an endless retry. If A fails and the list starts
// with B, B is loaded; if B fails too, it matches the front of the list and the program quits.
void KSVSceneLoader::FallBackFrom(std::string_view failedScene) {
    if (fallbackScenesNames.empty() || fallbackScenesNames.front() == failedScene) {
        Debug::LogError(
            Format("{0}: '{1}' cannot be shown and there is no screen to fall back "
                   "to; quitting",
                   loggerClassName, failedScene));
        ShowLoadingDisplay(false);
        engine::Application::Quit();
        return;
    }
    Debug::LogError(Format("{0}: '{1}' cannot be shown; loading '{2}' instead", loggerClassName,
                           failedScene, fallbackScenesNames.front()));
    std::vector<SceneConfig> scenes;
    for (const std::string& name : fallbackScenesNames) {
        scenes.push_back({name, {}});
    }
    StartLoading(std::move(scenes), true, {});
}

// A missing hook or one that returns false is only logged; the caller carries on to the first
// scene either way.
void KSVSceneLoader::TryToShowPromo() {
    const auto& promo = Hooks().promo;
    if (!promo || !promo()) {
        Debug::LogWarning("TryToShowPromo: the advert manager instance of the promotion is null");
    }
}

// All refusals come before the first change, so a refused switch leaves the active scene and the
// back target as they were.
void KSVSceneLoader::SwitchToScene(std::string_view sceneName) {
    if (loading_) {
        // The loader's own scene is active while the set loads: storing it as the back target
        // and showing a screen now would leave two screens up once the load ends.
        Debug::LogWarning(
            Format("{0}: SwitchToScene: a load is running; the switch to '{1}' is "
                   "refused",
                   loggerClassName, sceneName));
        return;
    }
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (active != nullptr && active->name() == sceneName) {
        return;
    }
    engine::Scene* target = engine::SceneManager::GetSceneByName(sceneName);
    if (target == nullptr) {
        Debug::LogWarning(
            Format("{0}: SwitchToScene: '{1}' is not loaded", loggerClassName, sceneName));
        return;
    }
    if (active != nullptr) {
        // Both ends have to be off the ignore list. With S on it, going from A to S and then from
        // S to B leaves lastUsedScene untouched.
        if (!IsIgnoredForHistory(active->name()) && !IsIgnoredForHistory(sceneName)) {
            lastUsedScene = active->name();
        }
        SendSetSceneActive(*active, false);
    }
    // The old screen has been told it is inactive by now, so the two are not active together.
    engine::SceneManager::SetActiveScene(*target);
    SendSetSceneActive(*target, true);
}

// Going back is an ordinary switch and stores the scene being left. With A and B both off the
// ignore list, repeated calls alternate between them.
void KSVSceneLoader::SwitchToLastScene() {
    if (lastUsedScene.empty()) {
        Debug::LogWarning(
            Format("{0}: SwitchToLastScene: no screen to go back to", loggerClassName));
        return;
    }
    if (!IsSceneActive(lastUsedScene)) {
        // A copy: the switch stores the scene being left in lastUsedScene.
        const std::string target = lastUsedScene;
        SwitchToScene(target);
    }
}

bool KSVSceneLoader::IsSceneLoaded(std::string_view sceneName) const {
    const engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneName);
    // A scene can be listed while its load is still running, so being found by name is not enough.
    return scene != nullptr && scene->isLoaded();
}

bool KSVSceneLoader::IsSceneActive(std::string_view sceneName) const {
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active != nullptr && active->name() == sceneName;
}

// The new word appears on the loading label with the next WriteProgress call; the translator,
// where there is one, refreshes its own fields here.
void KSVSceneLoader::OnLanguageChange() {
    ReadLoadingTranslation();
    if (translator != nullptr) {
        translator->UpdateNoTranslationsFields();
        translator->ApplyTranslations();
    }
}

// Switches the children and not the loader's own object, which stays active while the display is
// hidden. The splash flag picks which of the two panels is used.
void KSVSceneLoader::ShowLoadingDisplay(bool shown) {
    engine::GameObject& root = gameObject();
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        root.GetChild(i).SetActive(shown);
    }
    if (splashPanel != nullptr) {
        splashPanel->SetActive(useSplashLoadingScene);
    }
    if (loadingPanel != nullptr) {
        loadingPanel->SetActive(!useSplashLoadingScene);
    }
}

void KSVSceneLoader::WriteProgress(float progress) {
    // The cast cuts off the fraction, so 0.756 shows as 75%, while the bar gets the exact value.
    const int percent = static_cast<int>(progress * 100.f);
    if (engine::Text* label = useSplashLoadingScene ? splashLoadingText : loadingText) {
        label->SetText(Format("{0} {1}%", loadingTranslation, percent));
    }
    if (engine::Image* bar = useSplashLoadingScene ? splashProgressBar : loadingProgressBar) {
        bar->SetFillAmount(progress);
    }
}

void KSVSceneLoader::ReadLoadingTranslation() {
    if (const LanguageManager* language = LanguageManager::Instance()) {
        // The current text is passed as the default, so a missing translation keeps the word
        // already in use. Without a language manager the text also stays unchanged.
        loadingTranslation = language->GetLangStringWithDefault(LOADING_KEY, loadingTranslation);
    }
}

bool KSVSceneLoader::IsIgnoredForHistory(std::string_view sceneName) const {
    return std::find(lastSceneIgnoreList.begin(), lastSceneIgnoreList.end(), sceneName) !=
           lastSceneIgnoreList.end();
}

// A switch neither loads nor unloads anything, so apart from the change of active scene this
// message is what tells a screen to come up or step back. Each root object passes it on under the
// name held in SetSceneActive.
void KSVSceneLoader::SendSetSceneActive(engine::Scene& scene, bool active) {
    for (engine::GameObject* root : scene.rootObjects()) {
        root->BroadcastMessage(SetSceneActive, active);
    }
}

}  // namespace Kestrova
